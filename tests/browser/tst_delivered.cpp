// The main window on the delivered catalogue: the tree's standards against the catalogue's
// sections, and the standards whose rows are known by heart.

#include <map>
#include <memory>
#include <set>

#include <QFile>
#include <QTest>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "mainwindowdriver.h"

namespace {

QString u(std::string_view cp1251)
{
    // The catalogue's raw bytes are Windows-1251; Qt gets them via UTF-8.
    return QString::fromStdString(catalogue::cp1251ToUtf8(cp1251));
}

// The section texts of the catalogue's contents, each with whether the contents hold a
// table of its rows (a section without one is delivered empty).
std::map<QString, bool> contentsSections()
{
    std::map<QString, bool> sections;
    QFile file(QStringLiteral(CATALOGUE_CONTENTS_DIR "/sections.csv"));
    // An unreadable file gives an empty map, which fails the 46-section check below.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    file.readLine(); // column names: no,section_text,kind,file, then texts that may hold commas
    while (!file.atEnd()) {
        // The split on commas is naive, so only columns 1 and 3 are read; lines with fewer than
        // four columns, such as a blank last line, are skipped.
        const QStringList columns = QString::fromUtf8(file.readLine()).trimmed().split(',');
        if (columns.size() >= 4)
            sections[columns[1]] = !columns[3].isEmpty();
    }
    return sections;
}

} // namespace

class DeliveredTest : public QObject, private WindowDriver {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    QStringList leaves() const
    {
        // Collects the texts of the top-level items' children, category by category.
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            for (int j = 0; j < tree()->topLevelItem(i)->childCount(); ++j)
                texts << tree()->topLevelItem(i)->child(j)->text(0);
        return texts;
    }

private slots:
    void init()
    {
        testsupport::failOnWarnings();
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        // Hands the form to the driver whose `tree()`, `grid()`, `data()` and `cell()` the tests
        // read.
        setForm(form_.get());
        QVERIFY(testsupport::showActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void startsWithEveryRow()
    {
        QVERIFY(data().totalCount() > 0);
        // With no standard chosen, every row of the catalogue is shown.
        QCOMPARE(data().recordCount(), data().totalCount());
        QCOMPARE(std::size_t(grid()->model()->rowCount()), data().totalCount());
        QCOMPARE(data().current(), std::size_t(0));
        // The first shown row holds Num 1.
        QCOMPARE(data().fieldNumber("Num"), 1.0);
    }

    void treeLeavesAreTheCatalogueSections()
    {
        const QStringList tree = leaves();
        QCOMPARE(tree.size(), 46);
        // The set's size equals the list's, so no two leaves share a text.
        QCOMPARE(QSet<QString>(tree.begin(), tree.end()).size(), 46);

        // Every section of the catalogue is a leaf, byte for byte once converted back.
        const int typeField = data().fieldIndex("Type");
        std::map<std::string, int> rowsByType;
        for (std::size_t row = 0; row < data().recordCount(); ++row)
            ++rowsByType[std::string(data().text(row, std::size_t(typeField)))];
        std::set<std::string> leafBytes;
        for (const QString &leaf : tree) {
            const std::string bytes = catalogue::utf8ToCp1251(leaf.toStdString());
            // `npos` means every character of the leaf has a Windows-1251 byte.
            QCOMPARE(catalogue::firstUnconvertible(leaf.toStdString()), std::string_view::npos);
            // Converting the bytes back must give the leaf's text unchanged.
            QCOMPARE(u(bytes), leaf);
            leafBytes.insert(bytes);
        }
        for (const auto &[type, rows] : rowsByType)
            QVERIFY2(leafBytes.contains(type), qPrintable(u(type)));

        // The leaves are the contents' sections; a leaf shows no rows exactly when the
        // contents have no table for its section.
        const std::map<QString, bool> sections = contentsSections();
        QCOMPARE(sections.size(), std::size_t(46));
        for (const QString &leaf : tree) {
            const auto section = sections.find(leaf);
            QVERIFY2(section != sections.end(), qPrintable(leaf));
            const bool hasRows = rowsByType.contains(catalogue::utf8ToCp1251(leaf.toStdString()));
            // A leaf has rows in the data exactly when the contents file gives a table for it, so
            // sections without a table are delivered empty.
            QVERIFY2(hasRows == section->second, qPrintable(leaf));
        }
    }

    void clickingAStandardShowsItsRows_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("width");
        // Each row gives a standard, its row count, its first and last Marka, the one picture
        // shown and the caption of the B column.
        QTest::newRow("column I-beams") << "Двутавры колонные по ГОСТ 26020-83" << 18 << "20К1"
                                        << "40К5"
                                        << "ImDvutavr"
                                        << "b, см";
        QTest::newRow("the standard ending in *")
            << "Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*" << 5 << "18М"
            << "45М"
            << "ImDvutavr"
            << "b, см";
        QTest::newRow("welded tubes") << "Трубы электросварные по ГОСТ 10704-91" << 803 << "10x1.0"
                                      << "1420x20.0"
                                      << "ImKrug"
                                      << "d, см";
    }

    void clickingAStandardShowsItsRows()
    {
        QFETCH(QString, standard);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, picture);
        QFETCH(QString, width);
        // Clicking the leaf must filter the data set and the grid to that standard's rows.
        clickNode(standard);
        QCOMPARE(data().recordCount(), std::size_t(rows));
        QCOMPARE(grid()->model()->rowCount(), rows);
        QCOMPARE(cell(0, "Marka"), first);
        QCOMPARE(cell(rows - 1, "Marka"), last);
        // The grid's current row goes back to the first row of the filtered set.
        QCOMPARE(grid()->currentIndex().row(), 0);
        // Exactly one picture, the standard's own, is visible.
        QCOMPARE(visiblePictures(), QStringList{picture});
        QCOMPARE(caption("B"), width);
    }
};

QTEST_MAIN(DeliveredTest)
#include "tst_delivered.moc"
