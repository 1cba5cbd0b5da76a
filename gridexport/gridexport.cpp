/*
 * Turns a Table of captions and stored cell texts into tab-separated text, HTML and CSV, and
 * writes bytes to disk through QSaveFile. Every export goes through copiedCells, which trims the
 * captions and passes each cell through cellText, so the exporters differ only in how they join
 * and escape cells. The byte overload of writeFile wraps the callback overload, which alone
 * decides between commit and cancel. csvFileName builds a name with safeName, which ends with the
 * device-name check.
 */
#include "gridexport.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace gridexport {

namespace {

bool isPlainDecimal(const QString &text)
{
    // Anchored: an optional minus, digits, then optionally a dot with at least one digit after it;
    // "12.", ".5", "1e5" and "1,5" do not match and keep their text.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// Every row's cells as copied, with the captions as the first row.
QList<QStringList> copiedCells(const Table &table, const QString &decimal)
{
    QList<QStringList> lines;
    lines.reserve(table.rows.size() + 1);
    QStringList captions;
    for (const QString &caption : table.captions)
        captions << caption.trimmed();
    lines << captions;
    for (const QStringList &row : table.rows) {
        QStringList cells;
        // Runs over the caption count, not the row's length: value() gives an empty text or false
        // past a list's end, so every line has exactly one cell per caption and a longer row's
        // extra cells are dropped.
        for (qsizetype column = 0; column < table.captions.size(); ++column)
            cells << cellText(row.value(column), table.numeric.value(column), decimal);
        lines << cells;
    }
    return lines;
}

QString csvField(const QString &text, QChar separator)
{
    // Text needing no quotes is returned unchanged; with separator ';' the text 1,5 stays bare,
    // while a"b becomes "a""b".
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool isDeviceName(const QString &name)
{
    // Matches a reserved name alone or with any extension in any case, such as "nul.txt" or
    // "Com3"; "COM0" and "CON1" do not match.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}

QString safeName(const QString &title)
{
    QString name;
    for (QChar c : title) {
        // Other whitespace becomes a plain space so that simplified() can fold it with the rest.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\\/:*?\"<>|").contains(c))
            name += u'_';
        else
            name += c.isSpace() ? QChar(u' ') : c;
    }
    name = name.simplified();
    name.truncate(120);
    // Truncating may leave a trailing space or dot, so trimming comes after the cut; " ..a b.. "
    // ends as "a b".
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u' '))
        name.remove(0, 1);
    // Checked after trimming, so " con." first becomes "con" and then "con_".
    if (isDeviceName(name))
        name += u'_';
    return name;
}

} // namespace

QString cellText(const QString &stored, bool numeric, const QString &decimal)
{
    QString text = stored.trimmed();
    // With decimal "," the text "-12.5" becomes "-12,5"; a non-numeric column or "1.2.3" keeps its
    // dots.
    if (numeric && isPlainDecimal(text))
        text.replace(u'.', decimal);
    return text;
}

QString toTabSeparated(const Table &table, const QString &decimal)
{
    QString text;
    // Iterates by value so each line's copy can be rewritten in place.
    for (QStringList cells : copiedCells(table, decimal)) {
        for (QString &cell : cells)
            for (QChar &c : cell)
                if (c == u'\t' || c == u'\r' || c == u'\n')
                    c = u' ';
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

QString toHtml(const Table &table, const QString &decimal)
{
    const QList<QStringList> lines = copiedCells(table, decimal);
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QString cell = line == 0 ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const QString &text : lines[line])
            html += QStringLiteral("<%1>%2</%1>").arg(cell, text.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

CsvDialect csvDialect(const QLocale &locale)
{
    if (locale.decimalPoint() == QStringLiteral(","))
        return {u';', QStringLiteral(",")};
    return {u',', QStringLiteral(".")};
}

QByteArray toCsv(const Table &table, const CsvDialect &dialect)
{
    QString text;
    for (const QStringList &cells : copiedCells(table, dialect.decimal)) {
        QStringList fields;
        for (const QString &cell : cells)
            fields << csvField(cell, dialect.separator);
        text += fields.join(dialect.separator) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    // Success only when the whole array was written; a short or failed write returns the device's
    // reason.
    return writeFile(
        path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size() ? QString() : file.errorString(); });
}

QString writeFile(const QString &path, const std::function<QString(QIODevice &file)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString reason = write(file);
    // The device's own error overrides whatever the callback returned, even an empty text.
    if (file.error() != QFileDevice::NoError)
        reason = file.errorString(); // the system's reason says more

    if (!reason.isEmpty()) {
        // Cancelling drops the temporary file, and commit is reached only when no reason was
        // found.
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString csvFileName(const QString &title, const QString &fallback)
{
    QString name = safeName(title);
    // The fallback goes through safeName too; when both come out empty the name is just ".csv".
    if (name.isEmpty())
        name = safeName(fallback);
    return name + QStringLiteral(".csv");
}

} // namespace gridexport
