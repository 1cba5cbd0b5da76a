// The steel specification's sheets laid out in the metrics of the device they are printed
// on: the page the columns need, every text inside its cell (the group captions upwards) at
// the resolution of a screen, a PDF and a printer, over several sheets.

#include <memory>

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QTest>

#include "catalogue/delivered.h"
#include "positionsmodel.h"
#include "profilelist/extended.h"
#include "profilelist/listfile.h"
#include "specificationform.h"
#include "specificationsheet.h"
#include "windowdriver.h"

namespace {

// Builds the facts once, in a function-local static, from the delivered catalogue block with its
// extended values; every call hands back the same object, so each form and model in these tests
// shares one catalogue.
std::shared_ptr<const profilelist::ProfileFacts> delivered()
{
    static const auto facts = std::make_shared<const profilelist::ProfileFacts>(profilelist::factsWithExtendedValues(
        std::make_shared<const catalogue::Catalogue>(catalogue::deliveredBlock())));
    return facts;
}

// The specification tests' list, its positions spread over `groups` groups (0: as the file
// has them), and `sizes` more sizes of equal angles for a longer table.
SpecificationForm form(int groups, int sizes, bool surface)
{
    QFile file(QStringLiteral(SPECIFICATION_LIST));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const profilelist::ListFile list =
        profilelist::readListFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Each entry of the list file is resolved against the delivered facts; only the resolved
    // positions are kept, and the rest of the result is dropped.
    std::vector<profilelist::Placed> placed = profilelist::resolve(*delivered(), list.entries).positions;
    const char *names[] = {"Колонны", "Балки",           "Связи",    "Фермы",
                           "Прогоны", "Стойки фахверка", "Площадки", "Конструкции покрытия и перекрытия"};
    // Each extra size is appended as a Placed built from the loop index i, 5.85 and 1000 + i, so
    // no two extra positions are alike.
    for (int i = 0; i < sizes; ++i)
        placed.push_back({std::size_t(i), 5.85, 1000 + i});
    // With groups > 0, position i joins group i mod groups. The first eight indices take the names
    // above, and later ones are numbered from one. For groups 20, i = 25 gives index 5,
    // "Площадки", and i = 9 gives "Группа 10". With groups 0 the loop does not run and the file's
    // own groups stand.
    for (std::size_t i = 0; groups > 0 && i < placed.size(); ++i)
        placed[i].group = i % std::size_t(groups) < 8 ? names[i % std::size_t(groups)]
                                                      : "Группа " + std::to_string(i % std::size_t(groups) + 1);
    // The model is filled in one replaceAll and turned into the form; surface asks for the surface
    // column.
    PositionsModel positions(delivered());
    positions.replaceAll(placed);
    return specificationForm(positions, surface);
}

} // namespace

class TestSpecificationSheet : public QObject {
    Q_OBJECT

private slots:
    // Any Qt warning during a row fails that row.
    void init() { testsupport::failOnWarnings(); }

    // Six cases, each at a screen's, a PDF's and a printer's resolution. The page column holds a
    // QPageSize id as int so it can be compared with what specificationPage chose.
    void everyTextFitsItsCell_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<bool>("surface");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("page"); // QPageSize::PageSizeId
        QTest::addColumn<bool>("landscape");
        for (const int dpi : {72, 300, 1200}) {
            const QByteArray at = " at " + QByteArray::number(dpi);
            QTest::newRow("the list's three groups" + at)
                << 0 << 0 << false << dpi << "ru_RU" << int(QPageSize::A4) << false;
            QTest::newRow("one group" + at) << 1 << 0 << false << dpi << "C" << int(QPageSize::A4) << false;
            QTest::newRow("eight groups" + at) << 8 << 0 << false << dpi << "ru_RU" << int(QPageSize::A4) << true;
            QTest::newRow("eight groups and the surface" + at)
                << 8 << 0 << true << dpi << "C" << int(QPageSize::A3) << true;
            // Twenty groups with nine more sizes, expected to need landscape A3.
            QTest::newRow("twenty groups, narrowed" + at)
                << 20 << 9 << false << dpi << "ru_RU" << int(QPageSize::A3) << true;
            // 120 extra sizes over three groups must take more than two sheets.
            QTest::newRow("several sheets" + at) << 3 << 120 << true << dpi << "ru_RU" << int(QPageSize::A4) << true;
        }
    }
    void everyTextFitsItsCell()
    {
        QFETCH(int, groups);
        QFETCH(int, sizes);
        QFETCH(bool, surface);
        QFETCH(int, dpi);
        QFETCH(QString, locale);
        QFETCH(int, page);
        QFETCH(bool, landscape);
        const SpecificationForm table = form(groups, sizes, surface);
        // groups 0 keeps the file's grouping, which has three groups.
        QCOMPARE(table.groups.size(), groups == 0 ? 3 : groups);

        // The page comes from the form alone, before any device exists. The PDF writer then takes
        // that layout and the row's resolution, and the sheets are laid out in its metrics.
        const QPageLayout layout = specificationPage(table);
        QCOMPARE(int(layout.pageSize().id()), page);
        QCOMPARE(layout.orientation() == QPageLayout::Landscape, landscape);
        QBuffer bytes;
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QPdfWriter pdf(&bytes);
        pdf.setPageLayout(layout);
        pdf.setResolution(dpi);
        const QLocale written(locale);
        const SpecificationSheets sheets = layOutSpecificationSheets(pdf, table, written);
        // Only rows with at least 100 extra sizes check the sheet count.
        QVERIFY(sizes < 100 || sheets.sheets.size() > 2);

        // The paper is in the writer's device pixels, as the text boxes are.
        const QRectF paper(0, 0, pdf.width(), pdf.height());
        const double pixel = 1.0; // the room a glyph's rounding may take
        QStringList printed;      // the data cells in the order laid out
        // The first `header` framed texts of each sheet are captions: one per form column, plus
        // one for the groups' caption when there are groups.
        const int header = table.columnCount() + (table.groups.isEmpty() ? 0 : 1);
        for (std::size_t s = 0; s < sheets.sheets.size(); ++s) {
            int framed = 0;
            for (const SpecificationSheets::Text &text : sheets.sheets[s]) {
                // The increment is postfix, so with header 8 the framed texts counted 0 to 7 are
                // skipped and the ninth one on is recorded.
                if (text.framed && framed++ >= header)
                    printed << text.text;
                const QString where = QString("sheet %1: «%2»").arg(s + 1).arg(text.text);
                QVERIFY2(paper.contains(text.box), qPrintable(where));
                if (text.text.isEmpty())
                    continue;
                // The metrics are taken on the same writer, so the widths match those the layout
                // measured at this resolution.
                const QFontMetricsF metrics(sheets.fonts[text.face], &pdf);
                // An upward text is laid out along the room's height.
                const QRectF room = text.upwards ? QRectF(0, 0, text.room.height(), text.room.width()) : text.room;
                // The space the text needs with its cell's own flags, such as wrapping, inside the
                // room.
                const QRectF needed = metrics.boundingRect(room, text.flags, text.text);
                // One pixel of slack on each side allows for rounding.
                QVERIFY2(room.adjusted(-pixel, -pixel, pixel, pixel).contains(needed),
                         qPrintable(where
                                    + QString(" needs %1 × %2, has %3 × %4")
                                          .arg(needed.width())
                                          .arg(needed.height())
                                          .arg(room.width())
                                          .arg(room.height())));
            }
        }
        QStringList expected;
        // Each row is a copy, so the form stays as it was. From FirstGroup on, the mass cells take
        // the locale's decimal point, and the columns before them keep their text.
        for (QStringList row : table.rows) {
            for (int c = SpecificationForm::FirstGroup; c < row.size(); ++c)
                row[c] = withDecimal(row[c], written.decimalPoint());
            expected << row;
        }
        QCOMPARE(printed, expected);
        // The form's captions, the groups' among them, head every sheet.
        for (const auto &sheet : sheets.sheets) {
            // The first `header` framed texts of this sheet.
            QStringList captions;
            for (const SpecificationSheets::Text &text : sheet)
                if (text.framed && captions.size() < header)
                    captions << text.text;
            QVERIFY(captions.contains(SpecificationForm::groupsCaption()));
            for (const QString &group : table.groups)
                QVERIFY2(captions.contains(group), qPrintable(group));
        }
        // Painting must succeed as well, leaving PDF bytes in the buffer.
        QVERIFY(paintSpecificationSheets(pdf, table, written));
        QVERIFY(bytes.data().startsWith("%PDF-"));
    }

    // Practice's widths where the page has room for them: 40, 30, 30, 10, 15 a group, 25.
    void columnsHaveTheFormsWidths()
    {
        // The list as the file groups it, which gives three group columns.
        const SpecificationForm table = form(0, 0, false);
        QBuffer bytes;
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QPdfWriter pdf(&bytes);
        pdf.setPageLayout(specificationPage(table));
        // At 1200 dpi a millimetre is 1200 / 25.4 ≈ 47.24 pixels, fine enough for whole
        // millimetres.
        pdf.setResolution(1200);
        const SpecificationSheets sheets = layOutSpecificationSheets(pdf, table, QLocale::c());
        QList<double> widths;
        // The first row is found by its profile cell. Every framed cell with the same top belongs
        // to that row and is collected in layout order.
        for (const SpecificationSheets::Text &text : sheets.sheets.front())
            if (text.framed && text.text == table.rows.front().value(SpecificationForm::Profile)) {
                const double y = text.box.top();
                // The widths are rounded to whole millimetres: a cell 708.7 pixels wide gives
                // 708.7 / 47.24 ≈ 15.
                for (const SpecificationSheets::Text &cell : sheets.sheets.front())
                    if (cell.framed && cell.box.top() == y)
                        widths << std::round(cell.box.width() / (1200 / 25.4));
            }
        // Eight cells: four fixed ones, one of 15 mm for each of the three groups, and the last of
        // 25 mm.
        QCOMPARE(widths, (QList<double>{40, 30, 30, 10, 15, 15, 15, 25}));
    }
};

QTEST_MAIN(TestSpecificationSheet)
#include "tst_specificationsheet.moc"
