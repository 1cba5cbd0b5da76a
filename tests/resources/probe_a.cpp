/*
 * Reports whether the logo resource can be found from this file.
 */
#include <QtCore/QFile>

bool probeASeesLogo()
{
    return QFile::exists(QStringLiteral(":/logo.svg"));
}
