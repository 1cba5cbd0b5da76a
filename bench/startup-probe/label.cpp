// The floor for any window that shows text: the bare window with one line of the legend.
// Its first paint also sets up the font database and renders glyphs, as the program's does.
#include <QApplication>
#include <QLabel>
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
    auto *label = new QLabel(QStringLiteral("P - масса одного метра погонного"), &window);
    label->move(744, 8);
    window.show();
    return QApplication::exec();
}
