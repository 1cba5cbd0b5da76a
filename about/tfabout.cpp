#include "tfabout.h"

TFAbout::TFAbout(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(480, 180);
}
