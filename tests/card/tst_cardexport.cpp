// The drawing as PNG and SVG, the printed sheet as PDF: written whole or not at all, the
// reason given when not; and the standard scales the sheet is drawn at.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cardexport.h"
#include "windowdriver.h"

namespace {

// The 20Б1 beam with its dimensions marked known. Every test starts from it, and
// aFailedSaveLeavesNothing copies it and breaks one field at a time.
const card::ProfileData beam{sections::Kind::IBeamParallel,
                             {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}},
                             QStringLiteral("20Б1"),
                             QStringLiteral("ГОСТ 26020-83"),
                             QStringLiteral("Размеры по ГОСТ 26020-83"),
                             true};

// Returns the whole file, or an empty array when it cannot be opened, so a file that was never
// written fails the startsWith and contains checks that follow.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CardExportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::failOnWarnings(); }

    // Each row gives a fit, the standard scale it must round to and that scale's text. 0.99 falls
    // to 1:2 rather than rounding up to 1:1. 0.45 gives 0.4, written 1:2,5 with a decimal comma.
    // 50 stops at 10:1, and 0.0001 stops at 1:500.
    void standardScales_data()
    {
        QTest::addColumn<double>("fit");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("exactly 1:1") << 1.0 << 1.0 << "1:1";
        QTest::newRow("a bit under 1:1") << 0.99 << 0.5 << "1:2";
        QTest::newRow("1:2.5") << 0.45 << 0.4 << "1:2,5";
        QTest::newRow("enlarged") << 3.0 << 2.5 << "2,5:1";
        QTest::newRow("largest") << 50.0 << 10.0 << "10:1";
        QTest::newRow("below the smallest") << 0.0001 << 1 / 500.0 << "1:500";
    }

    void standardScales()
    {
        QFETCH(double, fit);
        QFETCH(double, scale);
        QFETCH(QString, text);
        // The text is made from the scale that the same fit chose, so a wrong scale and a wrong
        // text are told apart by the two comparisons.
        QCOMPARE(card::standardScale(fit), scale);
        QCOMPARE(card::scaleText(card::standardScale(fit)), text);
    }

    void drawingIsSavedAsPngOrSvg()
    {
        QTemporaryDir dir;
        const card::ProfileDrawing drawing(beam.kind, beam.dimensions);
        // The upper-case extension must still give an SVG, as the checks on svg's contents show.
        const QString png = dir.filePath("beam.png"), svg = dir.filePath("beam.SVG");
        QCOMPARE(card::saveDrawing(drawing, "20Б1", png), QString());
        QCOMPARE(card::saveDrawing(drawing, "20Б1", svg), QString());
        // A PNG file begins with the byte 0x89 followed by "PNG".
        QVERIFY(contents(png).startsWith("\x89PNG"));
        const QByteArray text = contents(svg);
        QVERIFY(text.contains("<svg") && text.contains("</svg>"));
        QVERIFY(text.contains("<title>20Б1</title>"));
        // Exactly the two files asked for; anything written on the way must be gone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary left
    }

    void sheetIsOnePdfPage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("20Б1.pdf");
        QCOMPARE(card::saveSheetPdf(beam, path), QString());
        const QByteArray pdf = contents(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        // "/Count 1" in the page tree means a single page.
        QVERIFY(pdf.contains("/Count 1"));
    }

    // A folder that is not there: the reason comes back and nothing is written.
    void aFailedSaveLeavesNothing()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing/beam");
        QVERIFY(
            !card::saveDrawing(card::ProfileDrawing(beam.kind, beam.dimensions), "20Б1", missing + ".png").isEmpty());
        QVERIFY(!card::saveSheetPdf(beam, missing + ".pdf").isEmpty());
        // Dimensions not known and a 150 flange on a 200 high beam both refuse the sheet, each
        // with a reason.
        card::ProfileData unknown = beam;
        unknown.dimensionsKnown = false;
        QVERIFY(!card::saveSheetPdf(unknown, dir.filePath("unknown.pdf")).isEmpty());
        unknown = beam;
        unknown.dimensions["t"] = 150;
        QVERIFY(!card::saveSheetPdf(unknown, dir.filePath("impossible.pdf")).isEmpty());
        // Nothing at all in the folder: neither the missing subfolder nor a partial file.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_MAIN(CardExportTest)
#include "tst_cardexport.moc"
