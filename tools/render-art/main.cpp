// render-art: every drawing and icon of resources/ at 1x and 2x on the panel grey, in one
// contact sheet for checking the artwork by eye (scripts/render-art runs it).
//   render-art RESOURCES_DIR OUT.png
//   render-art --one FILE.svg ZOOM OUT.png     one drawing at 1x, enlarged ZOOM times

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtCore/QDir>
#include <cstdio>

static QImage render(const QString &file, double scale)
{
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
        std::fprintf(stderr, "invalid: %s\n", qPrintable(file));
        return {};
    }
    const QSize size = svg.defaultSize() * scale;
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&img);
    svg.render(&p);
    return img;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "--one") {
        QImage img = render(args[2], 1.0);
        const int zoom = args[3].toInt();
        img = img.scaled(img.size() * zoom); // nearest neighbour: shows the 1x pixels
        return img.save(args[4]) ? 0 : 1;
    }
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: render-art RESOURCES_DIR OUT.png | render-art --one FILE.svg ZOOM OUT.png\n");
        return 2;
    }
    const QString res = args[1];
    const QString out = args[2];
    const QStringList pictures = {"ImDvutavr", "ImTavr",    "ImShveller", "ImNUgolok", "ImRUgolok",
                                  "ImRect",    "ImKvadrat", "ImKrug",     "ImC",       "ImZ"};
    const int gap = 12;
    const int iconsY = gap + 205 + gap + 2 * (410 + gap);
    const int logoY = iconsY + 48 + gap;
    QImage sheet(5 * (342 + gap) + gap, logoY + 240 + gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < pictures.size(); ++i) {
        const QString file = res + "/pictures/" + pictures[i] + ".svg";
        p.drawImage(gap + i * 176, gap, render(file, 1.0));
        p.drawImage(gap + (i % 5) * (342 + gap), gap + 205 + gap + (i / 5) * (410 + gap), render(file, 2.0));
    }
    // Icons at 1x, 2x and 1x enlarged four times to show the pixels.
    int x = gap;
    for (int i = 0; i < 9; ++i) {
        const QString icon = res + QString("/icons/tree-%1.svg").arg(i);
        p.drawImage(x, iconsY, render(icon, 1.0));
        p.drawImage(x + 16, iconsY, render(icon, 2.0));
        p.drawImage(x + 44, iconsY, render(icon, 1.0).scaled(48, 48));
        x += 104;
    }
    p.drawImage(gap, logoY, render(res + "/logo.svg", 1.0));
    p.drawImage(gap + 120 + gap, logoY, render(res + "/logo.svg", 2.0));
    x = gap + 360 + 2 * gap;
    for (double s : {0.5, 1.0, 2.0, 4.0}) {
        p.drawImage(x, logoY, render(res + "/balkosbor.svg", s));
        x += 32 * s + gap;
    }
    p.drawImage(x, logoY, render(res + "/balkosbor.svg", 0.5).scaled(64, 64));
    p.drawImage(x + 64 + gap, logoY, render(res + "/balkosbor.svg", 1.0).scaled(128, 128));
    p.end();
    return sheet.save(out) ? 0 : 1;
}
