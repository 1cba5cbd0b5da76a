// The grid's model over a data set, checked by Qt's model tester while the data set is
// filtered, moved and closed under it.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "catalogue/cp1251.h"
#include "cataloguemodel.h"
#include "smallcatalogue.h"
#include "windowdriver.h"

class CatalogueModelTest : public QObject {
    Q_OBJECT

private:
    // Five rows from four standards, two of them of one standard, so a filter on that standard
    // leaves two rows.
    std::vector<std::byte> block_ =
        testsupport::catalogueBlock({{"Двутавры колонные по ГОСТ 26020-83", "20К1"},
                                     {"Двутавры колонные по ГОСТ 26020-83", "20К2"},
                                     {"Уголки равнополочные по ГОСТ 8509-93", "20x20x3"},
                                     {"Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*", "18М"},
                                     {"Тавры колонные по ТУ 14-2-685-86", "17.5КТ’2"}},
                                    testsupport::Unnamed::Labelled);

    // The filter compares Type with Windows-1251 text, so the UTF-8 literal is converted first.
    static std::string filterOn(const char *type) { return "Type = '" + catalogue::utf8ToCp1251(type) + "'"; }

private slots:
    void init() { testsupport::failOnWarnings(); }

    void staysConsistentAsTheDataSetChanges()
    {
        catalogue::CatalogueDataSet data;
        CatalogueModel model(data, gridColumnLayout());
        // Any inconsistency the tester finds in the model, while the data set changes below, fails
        // the current test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0); // not open yet
        // The column count is fixed by the layout, not by the data, so it is 17 even with nothing
        // open.
        QCOMPARE(model.columnCount(), 17);

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy current(&model, &CatalogueModel::currentRowChanged);
        data.open(block_);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(resets.size(), 1);
        // Opening makes row 0 current.
        QCOMPARE(current.takeLast().at(0).toInt(), 0);

        data.setFilter(filterOn("Двутавры колонные по ГОСТ 26020-83"));
        QCOMPARE(model.rowCount(), 2);
        // Within the two filtered rows, moving next makes the second one current: row 1 of the
        // model, not of the whole block.
        data.next();
        QCOMPARE(model.currentRow(), 1);
        QCOMPARE(current.takeLast().at(0).toInt(), 1);
        // Only the current row's vertical header is marked by `CurrentRowRole`.
        QVERIFY(model.headerData(1, Qt::Vertical, CatalogueModel::CurrentRowRole).toBool());
        QVERIFY(!model.headerData(0, Qt::Vertical, CatalogueModel::CurrentRowRole).toBool());

        // "Уголки" is compared as a whole Type, so no row matches and no row is current, reported
        // as -1.
        data.setFilter(filterOn("Уголки")); // a category: no rows
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.currentRow(), -1);
        QCOMPARE(current.takeLast().at(0).toInt(), -1);

        data.setFilter("");
        QCOMPARE(model.rowCount(), 5);
        data.close();
        QCOMPARE(model.rowCount(), 0);
        // One reset each for the open, the three filters and the close; moving to the next row is
        // not a reset.
        QCOMPARE(resets.size(), 5);
    }

    void showsTheStoredTexts()
    {
        catalogue::CatalogueDataSet data;
        data.open(block_);
        CatalogueModel model(data, gridColumnLayout());
        const int marka = model.columnOf("Marka");
        const int area = model.columnOf("A");
        QCOMPARE(model.index(0, marka).data().toString(), QStringLiteral("20К1"));
        QCOMPARE(model.index(4, marka).data().toString(), QStringLiteral("17.5КТ’2"));
        // The leading space of A's stored text is kept in what the model shows.
        QCOMPARE(model.index(4, area).data().toString(), QStringLiteral(" A:5"));
        QCOMPARE(model.columnOf("Type"), -1); // no column shows it
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        // The model is read-only: writing is refused and the cell keeps its text.
        QVERIFY(!model.setData(model.index(0, 0), "x"));
        QCOMPARE(model.index(0, marka).data().toString(), QStringLiteral("20К1"));
    }

    void captionsChangeOneColumnAtATime()
    {
        catalogue::CatalogueDataSet data;
        data.open(block_);
        CatalogueModel model(data, gridColumnLayout());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
        const int width = model.columnOf("B");
        QVERIFY(model.setHeaderData(width, Qt::Horizontal, QStringLiteral("d, см")));
        QCOMPARE(changed.size(), 1);
        // The signal names the one column both as its first and its last.
        QCOMPARE(changed[0].at(1).toInt(), width);
        QCOMPARE(changed[0].at(2).toInt(), width);
        QCOMPARE(model.headerData(width, Qt::Horizontal).toString(), QStringLiteral("d, см"));
        QVERIFY(model.setHeaderData(width, Qt::Horizontal, QStringLiteral("d, см")));
        // Setting the same caption again still returns true but sends no signal.
        QCOMPARE(changed.size(), 1); // unchanged: no signal
        QVERIFY(!model.setHeaderData(0, Qt::Vertical, QStringLiteral("x")));
        // Vertical captions and column 17, one past the last of the 17 columns, are refused.
        QVERIFY(!model.setHeaderData(17, Qt::Horizontal, QStringLiteral("x")));
    }
};

QTEST_MAIN(CatalogueModelTest)
#include "tst_cataloguemodel.moc"
