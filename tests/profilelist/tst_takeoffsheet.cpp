// The take-off's sheets laid out in the metrics of the device they are printed on: every
// text of every cell fits its cell, at the PDF's resolution and at a printer's, in either
// decimal separator, over several sheets.

#include <memory>

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QTest>

#include "listfixture.h"
#include "listtables.h"
#include "positionsmodel.h"
#include "takeoffsheet.h"
#include "totalsmodel.h"
#include "windowdriver.h"

// Each row builds its take-off afresh from the fixture block, so no state passes between rows.
class TestTakeOffSheet : public QObject {
    Q_OBJECT

    // The take-off of the fixture's profiles, many times over, and a row of the widest texts
    // a take-off has: a long section's text, a designation of three numbers, a large mass.
    static ListTable takeOff(int copies)
    {
        // The facts are made from the store alone, without extended values.
        auto store = std::make_shared<const catalogue::Catalogue>(listfixture::standardBlock());
        PositionsModel positions(std::make_shared<const profilelist::ProfileFacts>(store));
        TotalsModel totals(&positions);
        // Each copy adds the fixture's rows 0 to 3, at 12 m on even copies and 5.85 m on odd ones,
        // with copy + 1 pieces each. 60 copies give 240 positions.
        for (int copy = 0; copy < copies; ++copy)
            for (std::size_t row : {0, 1, 2, 3})
                positions.append(row, copy % 2 ? 5.85 : 12.0, copy + 1);
        ListTable table = takeOffTable(positions, totals);
        // Row 1 takes the widest texts. The table's columns sit one to the right of the model's,
        // hence the 1 +.
        QStringList &widest = table.rows[1];
        widest[1 + PositionsModel::Section] =
            "Гнутые замкнутые сварные профили прямоугольного сечения по ГОСТ 30245-2003";
        widest[1 + PositionsModel::Designation] = "100x100x8";
        widest[1 + PositionsModel::Mass] = "1234567.89";
        widest[1 + PositionsModel::Surface] = "≥ 12345.67";
        return table;
    }

private slots:
    void init() { testsupport::failOnWarnings(); }

    void everyTextFitsItsCell_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("copies");
        // Short lists in C and Russian formatting, long lists at a PDF's and a printer's
        // resolution, and a short list at a screen's.
        QTest::newRow("PDF, one sheet") << 300 << "C" << 1;
        QTest::newRow("PDF, Russian, one sheet") << 300 << "ru_RU" << 1;
        QTest::newRow("PDF, Russian, several sheets") << 300 << "ru_RU" << 60;
        QTest::newRow("printer, several sheets") << 1200 << "ru_RU" << 60;
        QTest::newRow("screen resolution") << 72 << "C" << 2;
    }
    void everyTextFitsItsCell()
    {
        QFETCH(int, dpi);
        QFETCH(QString, locale);
        QFETCH(int, copies);
        const ListTable table = takeOff(copies);
        QBuffer bytes;
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QPdfWriter pdf(&bytes);
        // Only the paper size is set; the sheets are laid out inside it.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(dpi);
        const QLocale written(locale);
        const TakeOffSheets sheets = layOutTakeOffSheets(pdf, "Ведомость профилей", table, written);

        const QRectF page(0, 0, pdf.width(), pdf.height());
        // Every sheet begins with the captions as its first framed texts, one per column.
        const int columns = int(table.captions.size());
        const double pixel = 1.0; // the room a glyph's rounding may take
        QStringList printed;      // the table's cells in the order laid out, captions once
        for (std::size_t s = 0; s < sheets.sheets.size(); ++s) {
            int framed = 0;
            for (const TakeOffSheets::Text &text : sheets.sheets[s]) {
                // The counter grows after the check, so the texts counted 0 to columns − 1 are the
                // captions. They are recorded on the first sheet only.
                if (text.framed && (s == 0 || framed >= columns)) // the captions repeat on every sheet
                    printed << text.text;
                framed += text.framed;
                const QString where = QString("sheet %1: «%2»").arg(s + 1).arg(text.text);
                QVERIFY2(page.contains(text.box), qPrintable(where));
                if (text.text.isEmpty())
                    continue;
                const QFontMetricsF metrics(sheets.fonts[text.face], &pdf);
                const QRectF needed = metrics.boundingRect(text.room, text.flags, text.text);
                QVERIFY2(text.room.adjusted(-pixel, -pixel, pixel, pixel).contains(needed),
                         qPrintable(where
                                    + QString(" needs %1 × %2, has %3 × %4")
                                          .arg(needed.width())
                                          .arg(needed.height())
                                          .arg(text.room.width())
                                          .arg(text.room.height())));
            }
        }
        // 60 copies must spread over more than two sheets.
        QVERIFY(copies < 60 || sheets.sheets.size() > 2);

        // The captions come once, then each row with its numeric columns from 1 on in the locale's
        // separator; column 0 is never changed.
        QStringList expected = table.captions;
        for (QStringList row : table.rows) {
            for (int c = 1; c < columns; ++c)
                if (table.numeric[c])
                    row[c] = withDecimal(row[c], written.decimalPoint());
            expected << row;
        }
        QCOMPARE(printed, expected);
        QVERIFY(printed.contains("100x100x8"));
        // The large mass appears with the locale's separator, which shows that the widest row went
        // through.
        QVERIFY(printed.contains(locale == "C" ? "1234567.89" : "1234567,89"));
        QVERIFY(paintTakeOffSheets(pdf, "Ведомость профилей", table, written));
        QVERIFY(bytes.data().startsWith("%PDF-"));
    }

    // A dot between digits becomes the given separator. "v.2" and "1.", which have no digit on one
    // side, keep their dot. With "." as the separator every text comes back unchanged.
    void numbersTakeTheLocalesSeparator()
    {
        const struct {
            const char *text, *comma;
        } cases[] = {
            {"21.00", "21,00"}, {"3460.0  +88.0 %", "3460,0  +88,0 %"}, {"≥ 1.25", "≥ 1,25"}, {"—", "—"},
            {"0.021", "0,021"}, {"ГОСТ 8239-89", "ГОСТ 8239-89"},       {"v.2", "v.2"},       {"1.", "1."},
            {"", ""},
        };
        for (const auto &c : cases) {
            QCOMPARE(withDecimal(c.text, ","), QString(c.comma));
            QCOMPARE(withDecimal(c.text, "."), QString(c.text));
        }
    }
};

QTEST_MAIN(TestTakeOffSheet)
#include "tst_takeoffsheet.moc"
