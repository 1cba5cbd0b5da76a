/*
 * Reports whether the program icon resource can be found from this file.
 */
#include <QtCore/QFile>

bool probeBSeesIcon()
{
    return QFile::exists(QStringLiteral(":/balkosbor.svg"));
}
