// Draws the About window into the PNG file named on the command line.
#include "tfabout.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: about-screenshot OUTPUT.png\n");
        return 2;
    }
    TFAbout about;
    about.show();
    QApplication::processEvents();
    if (!about.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "about-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
