// The floor: a plain Qt window of the main window's fixed size and nothing else.
#include <QApplication>
#include <QWidget>

#include "firstpaint.h"

const char *probedWindowClass()
{
    return "QWidget";
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(984, 521);
    window.show();
    return QApplication::exec();
}
