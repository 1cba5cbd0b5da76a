/*
 * Checks the SVG resources built into the program and the pixel icons made from them. Each row of
 * kDrawings feeds one run of drawing, which checks that the file exists and checks its size, its
 * viewBox, the letters written on it, its transparent corners and that it draws something.
 * renderedIcons describes each icon kept as pixels in icons.h, and renderedIcon draws that icon's
 * SVG itself and compares the result pixel for pixel at each listed size. noUnexpectedFiles
 * compares the files found under :/pictures and :/icons, plus the two root files, with kDrawings,
 * so kDrawings must list every such resource. The two probes are defined in other files and look
 * the resources up from there.
 */
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtTest/QtTest>

#include "icons.h"

#include <algorithm>
#include <functional>
#include <vector>

// Defined in probe_a.cpp and probe_b.cpp; resolved at link time.
bool probeASeesLogo();
bool probeBSeesIcon();

namespace {

// One expected SVG resource; size is checked against both the renderer's default size and its
// viewBox.
struct Drawing {
    const char *path;
    QSize size;
    // Letters written on the drawing, sorted; empty where the drawing carries none.
    const char *letters;
};

// Dimension letters as the legend names them, plus the axis names x and y.
const Drawing kDrawings[] = {
    {":/pictures/ImDvutavr.svg", {171, 205}, "bhrstxy"},
    {":/pictures/ImTavr.svg", {171, 205}, "bhrstxy"},
    {":/pictures/ImShveller.svg", {171, 205}, "bhrstxy"},
    {":/pictures/ImNUgolok.svg", {171, 205}, "bhrsxy"},
    {":/pictures/ImRUgolok.svg", {171, 205}, "bbrsxy"},
    {":/pictures/ImRect.svg", {171, 205}, "bhrsxy"},
    {":/pictures/ImKvadrat.svg", {171, 205}, "bbrsxy"},
    {":/pictures/ImKrug.svg", {171, 205}, "dxy"},
    {":/pictures/ImC.svg", {171, 205}, "bhrsxy"},
    {":/pictures/ImZ.svg", {170, 205}, "bhrsxy"},
    {":/icons/tree-0.svg", {12, 12}, ""},
    {":/icons/tree-1.svg", {12, 12}, ""},
    {":/icons/tree-2.svg", {12, 12}, ""},
    {":/icons/tree-3.svg", {12, 12}, ""},
    {":/icons/tree-4.svg", {12, 12}, ""},
    {":/icons/tree-5.svg", {12, 12}, ""},
    {":/icons/tree-6.svg", {12, 12}, ""},
    {":/icons/tree-7.svg", {12, 12}, ""},
    {":/icons/tree-8.svg", {12, 12}, ""},
    {":/logo.svg", {120, 120}, ""},
    {":/balkosbor.svg", {32, 32}, ""},
};

// The icons kept as pixels (icons.h): how to get one, its SVG and its sizes.
struct RenderedIcon {
    // Row label in the test data, e.g. "tree 3".
    QString name;
    // Called at test time to obtain the icon as shipped.
    std::function<QIcon()> icon;
    // Resource path of the SVG the icon must match.
    QString svg;
    // Square edge lengths in pixels, one data row each.
    std::vector<int> sizes;
};

// Rebuilt on every call; the test data stores only a position in this list, so every call must
// keep the same order: program first, then trees 0 to 8 at positions 1 to 9.
std::vector<RenderedIcon> renderedIcons()
{
    // The program icon is checked at five sizes and each tree icon at two, giving 5 + 9 × 2 = 23
    // renderedIcon rows.
    std::vector<RenderedIcon> out{{"program", icons::program, ":/balkosbor.svg", {16, 24, 32, 48, 64}}};
    // Trees 0 to 8 match tree-0.svg to tree-8.svg in kDrawings; index 9 is checked to give a null
    // icon.
    for (int i = 0; i < 9; ++i)
        out.push_back({QStringLiteral("tree %1").arg(i),
                       [i] { return icons::tree(i); },
                       QStringLiteral(":/icons/tree-%1.svg").arg(i),
                       {16, 32}});
    return out;
}

// Joins the trimmed text of every <text> element and sorts its characters, so the result does not
// depend on drawing order: texts "h", "b", "x" give "hbx" and then "bhx". An unreadable file or
// broken XML gives a non-empty marker, which never equals an expected string, including "".
QString lettersOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    QXmlStreamReader xml(&file);
    QString letters;
    while (!xml.atEnd()) {
        // name() is the local element name, so a namespace prefix on the element does not matter.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            letters += xml.readElementText().trimmed();
    }
    // atEnd() also becomes true when parsing stops on an error, so the error must be checked after
    // the loop.
    if (xml.hasError())
        return QStringLiteral("<xml error: %1>").arg(xml.errorString());
    std::sort(letters.begin(), letters.end());
    return letters;
}

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void reachableThroughStaticLibraries()
    {
        QVERIFY(probeASeesLogo());
        QVERIFY(probeBSeesIcon());
    }

    void drawing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("letters");
        // Each row is named by its resource path.
        for (const Drawing &d : kDrawings)
            QTest::newRow(d.path) << QString::fromLatin1(d.path) << d.size << QString::fromLatin1(d.letters);
    }

    void drawing()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QString, letters);

        QVERIFY2(QFile::exists(path), qPrintable(path));
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), size);
        // A viewBox equal to the size keeps one unit one pixel, so lines drawn on
        // the pixel grid stay sharp at 1x and 2x.
        QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
        // Sorted letters from the file, compared with the already sorted string in the table.
        QCOMPARE(lettersOf(path), letters);

        // The panel's or the tree's colour must show through around the drawing.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        // For a 171×205 drawing the corners are (0,0), (170,0), (0,204) and (170,204).
        for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                    QPoint(size.width() - 1, size.height() - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        // A fully transparent image of the same size and format; equality would mean rendering
        // painted no pixel.
        QImage empty(size, image.format());
        empty.fill(Qt::transparent);
        QVERIFY2(image != empty, "nothing drawn");
    }

    // Each icon is its own SVG at each of its sizes: not stale, not another icon's.
    void renderedIcon_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("size");
        const std::vector<RenderedIcon> all = renderedIcons();
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (const int size : all[i].sizes)
                QTest::addRow("%s at %d", qPrintable(all[i].name), size) << int(i) << size;
        }
    }

    void renderedIcon()
    {
        QFETCH(int, icon);
        QFETCH(int, size);
        // Rebuilt list indexed by the row's position; see renderedIcons.
        const RenderedIcon rendered = renderedIcons()[std::size_t(icon)];
        const QIcon shipped = rendered.icon();
        // Requires a pixmap stored at exactly this size, not one scaled from another.
        QVERIFY(shipped.availableSizes().contains(QSize(size, size)));
        QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        // The icon must have been rendered with the same antialiasing and target rectangle,
        // because QImage equality compares every pixel.
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(rendered.svg).render(&painter, QRectF(0, 0, size, size));
        painter.end();
        // Converted first, because QImage equality also compares formats.
        QCOMPARE(shipped.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    }

    // Only indices 0 to 8 have icons; both neighbours outside that range must give a null icon.
    void noIconOutsideTheTree() { QVERIFY(icons::tree(9).isNull() && icons::tree(-1).isNull()); }

    // Any extra, missing or duplicated resource file makes the sorted lists differ.
    void noUnexpectedFiles()
    {
        QStringList expected;
        for (const Drawing &d : kDrawings)
            expected << QString::fromLatin1(d.path);
        QStringList present;
        for (const QString &dir : {QStringLiteral(":/pictures"), QStringLiteral(":/icons")}) {
            // Without the Subdirectories flag only direct children are listed.
            QDirIterator it(dir, QDir::Files);
            while (it.hasNext())
                present << it.next();
        }
        // The root directory is not walked, so its two files are added by hand.
        present << QStringLiteral(":/logo.svg") << QStringLiteral(":/balkosbor.svg");
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
    }
};

// Generates main() for this test class; the .moc include is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
