/*
 * Turns a ListTable into tab-separated text, an HTML table or CSV bytes, and writes bytes to a
 * file through QSaveFile. All three formats first pass the table through cells(). It puts the
 * captions as the first line and fits each row to the captions' width. In numeric columns it also
 * swaps the dot of plain numbers for the requested decimal mark. Each format then applies its own
 * escaping; writeFile stands apart and reports failure as a message string.
 */
#include "listexport.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace listexport {
namespace {

QList<QStringList> cells(const ListTable &table, const QString &decimal)
{
    // Matches only whole plain numbers such as "-12.5" or "3"; texts like "≥ 1.25" keep their
    // dots.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    QList<QStringList> lines{table.captions};
    for (const QStringList &row : table.rows) {
        QStringList line;
        for (qsizetype column = 0; column < table.captions.size(); ++column) {
            // value() yields an empty string past the row's end, so a short row is padded; cells
            // beyond the captions are dropped.
            QString text = row.value(column).trimmed();
            if (table.numeric.value(column) && number.match(text).hasMatch())
                text.replace(u'.', decimal);
            line << text;
        }
        lines << line;
    }
    return lines;
}

} // namespace

QString toTabSeparated(const ListTable &table)
{
    QString text;
    for (QStringList line : cells(table, QStringLiteral("."))) {
        for (QString &cell : line)
            cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        text += line.join(u'\t') + u'\n';
    }
    return text;
}

QString toHtml(const ListTable &table)
{
    const QList<QStringList> lines = cells(table, QStringLiteral("."));
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QString tag = line == 0 ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const QString &text : lines[line])
            html += QStringLiteral("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

QByteArray toCsv(const ListTable &table, const QLocale &locale)
{
    // With a comma decimal the separator turns to ";", so "12,5" stays one field.
    const bool comma = locale.decimalPoint() == QStringLiteral(",");
    const QChar separator = comma ? u';' : u',';
    QString text;
    for (const QStringList &line : cells(table, comma ? QStringLiteral(",") : QStringLiteral("."))) {
        QStringList fields;
        for (QString field : line) {
            // A field holding the separator, a quote or a line break is quoted with inner quotes
            // doubled: a"b becomes "a""b".
            if (field.contains(separator) || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n'))
                field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
            fields << field;
        }
        text += fields.join(separator) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        // Discards the unfinished save so the existing file stays untouched.
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace listexport
