// The drawing of a profile to scale, painted into images: what it covers, the common scale
// several drawings share, and what it does for no section.

#include <cmath>
#include <stdexcept>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "examples.h"
#include "profiledrawing.h"
#include "windowdriver.h"

Q_DECLARE_METATYPE(sections::Kind)
Q_DECLARE_METATYPE(sections::Dimensions)

namespace {

constexpr QRgb fill = qRgb(214, 227, 242);   // the outline's fill
constexpr QRgb gusset = qRgb(240, 234, 222); // the gusset's, between two profiles

QImage blank(QSize size = {600, 600})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The box of the pixels of one colour; empty when there is none.
QRect extentOf(const QImage &image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect inked(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class ProfileDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::failOnWarnings(); }

    void everyFamilyFitsItsTarget_data()
    {
        QTest::addColumn<sections::Kind>("kind");
        QTest::addColumn<sections::Dimensions>("dimensions");
        for (const Example &example : everyFamily())
            QTest::newRow(example.name) << example.kind << example.dimensions;
    }

    // Fitted, the outline and every annotation lie inside the target, and the outline fills
    // a good part of it.
    void everyFamilyFitsItsTarget()
    {
        QFETCH(sections::Kind, kind);
        QFETCH(sections::Dimensions, dimensions);
        const card::ProfileDrawing drawing(kind, dimensions);
        QVERIFY(!drawing.isEmpty());
        QImage image = blank();
        const QRect target(100, 100, 400, 400);
        {
            QPainter painter(&image);
            drawing.paint(painter, target);
        }
        const QRect ink = inked(image);
        QVERIFY2(
            target.adjusted(-2, -2, 2, 2).contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        const QRect outline = extentOf(image, fill);
        QVERIFY(std::max(outline.width(), outline.height()) > 150);
    }

    // One mmPerUnit draws every profile at the same scale: the profile-list case.
    void drawingsShareACommonScale()
    {
        const auto examples = everyFamily();
        const card::ProfileDrawing beam(examples[6].kind, examples[6].dimensions);  // 200 x 100
        const card::ProfileDrawing angle(examples[0].kind, examples[0].dimensions); // 100 x 100
        QCOMPARE(beam.outlineBounds().size(), QSizeF(100, 200));
        QCOMPARE(angle.outlineBounds().size(), QSizeF(100, 100));
        const card::DrawingOptions plain{false, false, false};
        for (const card::ProfileDrawing *drawing : {&beam, &angle}) {
            QImage image = blank();
            {
                QPainter painter(&image);
                drawing->paint(painter, QRectF(0, 0, 600, 600), 0.5, plain); // 2 px per mm
            }
            const QRect ink = inked(image);
            QVERIFY(std::abs(ink.width() - drawing->outlineBounds().width() * 2) <= 3);
            QVERIFY(std::abs(ink.height() - drawing->outlineBounds().height() * 2) <= 3);
            QVERIFY(std::abs(ink.center().x() - 300) <= 2); // centred
        }
    }

    // Texts keep their size, so the room they take does not grow with the profile.
    void annotationsNeedRoomOnlyWhereTheyAre()
    {
        const auto examples = everyFamily();
        const card::ProfileDrawing beam(examples[6].kind, examples[6].dimensions);
        QImage image = blank();
        QPainter painter(&image);
        const QMarginsF none = beam.annotationMargins(painter, {false, false, false});
        QCOMPARE(none, QMarginsF());
        const QMarginsF all = beam.annotationMargins(painter);
        QVERIFY(all.left() > 0 && all.top() > 0 && all.bottom() > 0); // h, b, the scale bar
        const double fitted = beam.fittingScale(painter, QRectF(0, 0, 400, 400));
        QVERIFY(fitted > 0.5 && fitted < 1.0); // 200 mm high in under 400 units with room around
    }

    void everyPairFitsItsTarget_data()
    {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<sections::Kind>("kind");
        QTest::addColumn<sections::Dimensions>("dimensions");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QSizeF>("size"); // of both outlines, mm
        QTest::addColumn<bool>("gusseted");
        using sections::Arrangement;
        const auto examples = everyFamily();
        const Example &equal = examples[0], &unequal = examples[1], &channel = examples[3];
        QTest::newRow("T") << int(Arrangement::Tee) << equal.kind << equal.dimensions << 10.0 << QSizeF(210, 100)
                           << true;
        QTest::newRow("T, long legs") << int(Arrangement::TeeLongLegs) << unequal.kind << unequal.dimensions << 10.0
                                      << QSizeF(136, 100) << true;
        QTest::newRow("T, short legs, no gap")
            << int(Arrangement::TeeShortLegs) << unequal.kind << unequal.dimensions << 0.0 << QSizeF(200, 63) << false;
        QTest::newRow("cross") << int(Arrangement::Cross) << equal.kind << equal.dimensions << 12.0 << QSizeF(212, 200)
                               << true;
        QTest::newRow("channels back to back")
            << int(Arrangement::ChannelsBack) << channel.kind << channel.dimensions << 10.0 << QSizeF(162, 200) << true;
        QTest::newRow("box") << int(Arrangement::ChannelsBox) << channel.kind << channel.dimensions << 240.0
                             << QSizeF(240, 200) << false;
    }

    // Both profiles stand the gap apart, the gusset fills it where there is one, and the
    // annotations fit as a single profile's do.
    void everyPairFitsItsTarget()
    {
        QFETCH(int, arrangement);
        QFETCH(sections::Kind, kind);
        QFETCH(sections::Dimensions, dimensions);
        QFETCH(double, gap);
        QFETCH(QSizeF, size);
        QFETCH(bool, gusseted);
        const card::ProfileDrawing drawing(
            sections::BuiltUp{sections::Arrangement(arrangement), kind, dimensions, gap});
        QVERIFY(std::abs(drawing.outlineBounds().width() - size.width()) < 1e-6);
        QVERIFY(std::abs(drawing.outlineBounds().height() - size.height()) < 1e-6);
        QImage image = blank();
        const QRect target(100, 100, 400, 400);
        {
            QPainter painter(&image);
            drawing.paint(painter, target);
        }
        QVERIFY(target.adjusted(-2, -2, 2, 2).contains(inked(image)));
        QVERIFY(!extentOf(image, fill).isEmpty());
        QCOMPARE(!extentOf(image, gusset).isEmpty(), gusseted);
    }

    void anImpossiblePairIsRefused()
    {
        const Example equal = everyFamily()[0];
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            card::ProfileDrawing(sections::BuiltUp{sections::Arrangement::Tee, equal.kind, equal.dimensions, 41}));
    }

    void noSectionPaintsNothing()
    {
        QImage image = blank();
        {
            QPainter painter(&image);
            card::ProfileDrawing().paint(painter, QRectF(0, 0, 600, 600));
            const auto examples = everyFamily();
            const card::ProfileDrawing beam(examples[6].kind, examples[6].dimensions);
            for (double scale : {0.0, -1.0, std::nan(""), double(INFINITY)})
                beam.paint(painter, QRectF(0, 0, 600, 600), scale);
        }
        QVERIFY(inked(image).isEmpty());
        QCOMPARE(card::ProfileDrawing().fittingScale(QPainter(), QRectF(0, 0, 100, 100)), 0.0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 card::ProfileDrawing(sections::Kind::IBeamParallel,
                                                      {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 120}, {"r", 12}}));
    }

    // The C section is drawn as the part is: one outline, both lips turned inwards.
    void cSectionIsOneOutlineWithItsLipsTurnedIn()
    {
        const card::ProfileDrawing c(sections::Kind::CSection, {{"h", 200}, {"b", 80}, {"c", 20}, {"s", 3}, {"R", 4}});
        QImage image = blank(QSize(200, 400));
        {
            QPainter painter(&image);
            c.paint(painter, QRectF(0, 0, 200, 400), 1.0 / 1.5, {false, false, false}); // 1.5 px per mm
        }
        const QRect ink = inked(image);
        // The lips hang down from the top flange's tip and up from the bottom one's: at the
        // tip's x, material 20 mm down from the top and none in the middle.
        const int tip = ink.right() - 2, top = ink.top();
        QCOMPARE(image.pixel(tip, top + 15), fill);
        QCOMPARE(image.pixel(tip, ink.center().y()), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(tip, ink.bottom() - 15), fill);
    }
};

QTEST_MAIN(ProfileDrawingTest)
#include "tst_profiledrawing.moc"
