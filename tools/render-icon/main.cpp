// Renders an SVG file to a square PNG, or to a Windows icon holding one PNG image per size,
// or SVG files to their pixels as a C++ initializer list (premultiplied ARGB32 values, each
// file at each size in turn, row after row), for a program to make its icons without
// decoding anything:
//   render-icon IN.svg OUT.png SIZE
//   render-icon IN.svg OUT.ico SIZE[,SIZE...]      (sizes 1..256)
//   render-icon IN.svg[,IN.svg...] OUT.inc SIZE[,SIZE...]
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}

void putLe16(QByteArray &out, int v)
{
    char b[2];
    qToLittleEndian<quint16>(quint16(v), b);
    out.append(b, 2);
}

void putLe32(QByteArray &out, qint64 v)
{
    char b[4];
    qToLittleEndian<quint32>(quint32(v), b);
    out.append(b, 4);
}

// ICONDIR, one ICONDIRENTRY per image, then the images as PNG (read by Windows Vista and later).
// A width or height of 256 is stored as 0.
QByteArray icoFile(const std::vector<QImage> &images)
{
    std::vector<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.push_back(png);
    }
    QByteArray out;
    putLe16(out, 0);
    putLe16(out, 1);
    putLe16(out, int(images.size()));
    qint64 offset = 6 + 16 * qint64(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int side = images[i].width() % 256;
        out.append(char(side)).append(char(side)).append(char(0)).append(char(0));
        putLe16(out, 1);
        putLe16(out, 32);
        putLe32(out, pngs[i].size());
        putLe32(out, offset);
        offset += pngs[i].size();
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}

QByteArray pixelList(const std::vector<QImage> &images)
{
    QByteArray out;
    for (const QImage &image : images) {
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += QByteArray::number(line[x], 16).prepend("0x") + (x + 1 < image.width() ? "," : ",\n");
        }
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon IN.svg OUT.png SIZE\n"
                             "       render-icon IN.svg OUT.ico SIZE[,SIZE...]\n"
                             "       render-icon IN.svg[,IN.svg...] OUT.inc SIZE[,SIZE...]\n");
        return 2;
    }
    // A build step has no display; rendering needs none. (A Windows build of Qt may lack the
    // offscreen plugin; the minimal one is always there.)
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "minimal");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);

    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool ico = out.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    const bool pixels = out.endsWith(QLatin1String(".inc"), Qt::CaseInsensitive);
    const int maxSize = ico || pixels ? 256 : 4096;
    const QStringList sizeTexts = QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','));
    std::vector<int> sizes;
    for (const QString &text : sizeTexts) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0 || size > maxSize || (!ico && !pixels && sizeTexts.size() > 1)) {
            std::fprintf(stderr, "render-icon: bad size '%s'\n", argv[3]);
            return 2;
        }
        sizes.push_back(size);
    }
    // Every input at every size, in turn; only the pixel list takes several inputs.
    const QString input = QString::fromLocal8Bit(argv[1]);
    std::vector<QImage> images;
    for (const QString &in : pixels ? input.split(QLatin1Char(',')) : QStringList{input}) {
        QSvgRenderer renderer(in);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render-icon: cannot read '%s'\n", qPrintable(in));
            return 1;
        }
        for (int size : sizes)
            images.push_back(render(renderer, size));
    }
    QByteArray bytes;
    if (ico) {
        bytes = icoFile(images);
    } else if (pixels) {
        bytes = pixelList(images);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        images.front().save(&buffer, "PNG");
    }
    QSaveFile file(out);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        std::fprintf(stderr, "render-icon: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
