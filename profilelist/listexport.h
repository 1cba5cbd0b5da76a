#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "listtables.h"

// Clipboard texts and CSV of the list's tables.
namespace listexport {

QString toTabSeparated(const ListTable &table);
QString toHtml(const ListTable &table);
// CSV in the dialect of the locale: ";" and decimal commas where the decimal is a comma.
QByteArray toCsv(const ListTable &table, const QLocale &locale);
// Writes all or nothing; the system's reason on failure, else empty.
QString writeFile(const QString &path, const QByteArray &bytes);

} // namespace listexport
