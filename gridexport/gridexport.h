#pragma once

#include <functional>

#include <QIODevice>

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The texts a copy or a saved table is made of, built from what the grid shows. Qt Core
// only: the window gathers the table, this turns it into clipboard text, HTML and CSV.
namespace gridexport {

// The grid as the user sees it: the visible columns in their visual order.
struct Table {
    QStringList captions;    // as shown, units included
    QList<bool> numeric;     // per column: its cells are numbers written with a dot
    QList<QStringList> rows; // the cells' stored texts; every row as long as captions
};

// A cell as it is copied or saved: trimmed of surrounding spaces (the catalogue stores
// some values with a leading one); in a numeric column a plain decimal number
// ("-12.5", "0.2848", "17532") gets `decimal` in place of its dot. Anything else, and
// every cell of a column that is not numeric, is only trimmed.
QString cellText(const QString &stored, bool numeric, const QString &decimal);

// Tab-separated: the caption line, then one line per row, each ended by "\n". A tab or
// line break inside a text becomes a space, so every line keeps its columns.
QString toTabSeparated(const Table &table, const QString &decimal);

// The same cells as an HTML table (captions in <th>), for pasting into spreadsheets and
// word processors.
QString toHtml(const Table &table, const QString &decimal);

// The CSV dialect of a locale: with a decimal comma, ";" between fields and decimal
// commas; otherwise "," and dots.
struct CsvDialect {
    QChar separator;
    QString decimal;
};
CsvDialect csvDialect(const QLocale &locale);

// A CSV file (RFC 4180): UTF-8 with a byte order mark, a header row of the captions,
// CRLF after every record. A field holding the separator, a quote, CR or LF is quoted,
// its quotes doubled.
QByteArray toCsv(const Table &table, const CsvDialect &dialect);

// Writes bytes to a file all or nothing: the file is made or replaced only once every
// byte is written (QSaveFile). Returns an empty text on success, else the system's
// reason (no permission, a missing folder, a full disk, a folder at the path); a failed
// write leaves the path as it was and no temporary file beside it.
QString writeFile(const QString &path, const QByteArray &bytes);

// The same for contents made straight into the open file (an image, a PDF): `write`
// returns an empty text, or why it could not make them, and the file is then not written.
QString writeFile(const QString &path, const std::function<QString(QIODevice &file)> &write);

// A file name for a table of the given title (a section's text), safe on Linux and
// Windows: the characters either refuses (\ / : * ? " < > | and control characters)
// become "_", runs of spaces become one, leading and trailing spaces and dots go, the
// name is cut to 120 characters, a name a device owns on Windows (CON, NUL, COM1 ...)
// gets a "_", and ".csv" is appended. A title left empty gives `fallback` instead.
QString csvFileName(const QString &title, const QString &fallback);

} // namespace gridexport
