// The selection window's input rules without the window: what a pair of typed bounds means
// in the grid's units, what is left out and why, and the scope the window offers and opens on.

#include <QTest>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "catalogue/delivered.h"
#include "quantities.h"
#include "selectioninput.h"

// Tests the selection window's input rules without building the window. The cases cover how typed
// bounds become grid-unit limits, and the reasons attached to boxes that are rejected. They also
// cover joining left-out notes into one sentence, wrapping tips at 24 characters, and building the
// scope tree from the delivered catalogue and choosing the category it opens on. `data_` is the
// only shared state. It is loaded once in `initTestCase`, and both scope tests build their queries
// over its store.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The shown text of this standard should open the scope on category index 2.
const char *const kBeamsB = "Двутавры нормальные (Б) по ГОСТ 26020-83";
// A standard that has no rows, so the scope opens on every standard instead of one category.
const char *const kThinChannels = "Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76";

} // namespace

class SelectionInputTest : public QObject {
    Q_OBJECT

    catalogue::CatalogueDataSet data_;

private slots:
    // Runs once before every slot, so the scope tests can read a loaded store.
    void initTestCase() { data_.open(catalogue::deliveredBlock()); }

    void typedBoundsMeanGridUnits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        // An empty optional means no limit, either because the box was blank or because it was
        // rejected.
        QTest::addColumn<std::optional<double>>("low"); // grid units
        QTest::addColumn<std::optional<double>>("high");
        QTest::addColumn<QString>("minWhy");
        QTest::addColumn<QString>("maxWhy");
        QTest::addColumn<QStringList>("leftOut");
        const std::optional<double> none;
        // An empty reason means the box was accepted or blank.
        const QString ok;
        // A box holding only spaces counts as blank and gets no reason.
        QTest::newRow("both empty") << "Wx"
                                    << ""
                                    << "  " << none << none << ok << ok << QStringList();
        QTest::newRow("a modulus as typed") << "Wx"
                                            << "500"
                                            << "" << std::optional(500.0) << none << ok << ok << QStringList();
        // Surrounding spaces and a decimal comma are accepted, and a height typed in mm is divided
        // by 10: 400,5 becomes 40.05.
        QTest::newRow("a height in mm is cm in the grid")
            << "H"
            << ""
            << " 400,5 " << none << std::optional(40.05) << ok << ok << QStringList();
        // A dot and a comma both parse, and equal bounds are kept rather than treated as crossed.
        QTest::newRow("equal bounds") << "P"
                                      << "36.5"
                                      << "36,5" << std::optional(36.5) << std::optional(36.5) << ok << ok
                                      << QStringList();
        // The letter O makes "5OO" unreadable, so only that box is dropped while the max of 900
        // survives. The note carries the box side after the label.
        QTest::newRow("not a number leaves that box out")
            << "Wx"
            << "5OO"
            << "900" << none << std::optional(900.0) << "не число" << ok << QStringList{"Wx, от: не число"};
        // The note is labelled "h" although the field is "H", so the label comes from the quantity
        // rather than from the typed key.
        QTest::newRow("negative") << "H"
                                  << ""
                                  << "-10" << none << none << ok << "отрицательное значение"
                                  << QStringList{"h, до: отрицательное значение"};
        // "inf" is rejected like any other text.
        QTest::newRow("both wrong") << "A"
                                    << "x"
                                    << "inf" << none << none << "не число"
                                    << "не число" << QStringList{"A, от: не число", "A, до: не число"};
        // 500 above 400 drops both limits and gives both boxes the same reason, but it produces a
        // single note without a box side.
        QTest::newRow("crossed bounds leave the quantity out")
            << "H"
            << "500"
            << "400" << none << none << "нижняя граница больше верхней"
            << "нижняя граница больше верхней" << QStringList{"h: нижняя граница больше верхней"};
    }

    void typedBoundsMeanGridUnits()
    {
        QFETCH(QString, field);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(std::optional<double>, low);
        QFETCH(std::optional<double>, high);
        QFETCH(QString, minWhy);
        QFETCH(QString, maxWhy);
        QFETCH(QStringList, leftOut);
        // `QVERIFY` stops the test before a null quantity is dereferenced.
        const selection::Quantity *q = selection::quantityOf(field.toStdString());
        QVERIFY(q);
        const selection::BoundReading r = selection::readBound(*q, min, max);
        // Presence is compared first, so the value checks below only dereference matching
        // optionals.
        QCOMPARE(r.bound.min.has_value(), low.has_value());
        QCOMPARE(r.bound.max.has_value(), high.has_value());
        if (low)
            QCOMPARE(*r.bound.min, *low);
        if (high)
            QCOMPARE(*r.bound.max, *high);
        QCOMPARE(r.minWhy, minWhy);
        QCOMPARE(r.maxWhy, maxWhy);
        QCOMPARE(r.leftOut, leftOut);
    }

    void leftOutIsOneSentence()
    {
        // An empty list yields an empty string, with no prefix or full stop.
        QCOMPARE(selection::leftOutText({}), QString());
        QCOMPARE(selection::leftOutText({"Wx, от: не число", "h: нижняя граница больше верхней"}),
                 QStringLiteral("Не учтено: Wx, от: не число; h: нижняя граница больше верхней."));
        QCOMPARE(selection::checkLeftOut({}), QString());
        // Notes are joined with ", " inside parentheses after the check's label, while
        // `leftOutText` joins with "; ".
        QCOMPARE(selection::checkLeftOut({{design::Input::N, "N: не задано"}, {design::Input::Ly, "ly: не число"}}),
                 QStringLiteral("проверка по СП 16.13330 (N: не задано, ly: не число)"));
    }

    void tipsAreWrappedAtSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("short lines stay")
            << QStringLiteral("Прочность: 0,5\nφ = 0,7") << QStringLiteral("Прочность: 0,5\nφ = 0,7");
        // "Не проверяется: местная" is 23 characters and adding the next word passes 24, so the
        // line breaks there and continues with a two-space indent.
        QTest::newRow("a long line breaks at the last space that fits")
            << QStringLiteral("Не проверяется: местная устойчивость стенки")
            << QStringLiteral("Не проверяется: местная\n  устойчивость стенки");
        // Existing line breaks are kept, and each line is measured on its own: "четыре пять шесть
        // семь" is 22, and adding " восемь" passes 24.
        QTest::newRow("each line on its own") << QStringLiteral("раз два три\nчетыре пять шесть семь восемь")
                                              << QStringLiteral("раз два три\nчетыре пять шесть семь\n  восемь");
        // A word wider than the limit gets a line to itself and is never split.
        QTest::newRow("a word longer than the width stays whole")
            << QStringLiteral("а сверхдлинноесловобезпробелов б")
            << QStringLiteral("а\n  сверхдлинноесловобезпробелов\n  б");
    }

    void tipsAreWrappedAtSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, wrapped);
        QCOMPARE(selection::wrapTip(text, 24), wrapped);
    }

    // The scope is the main window's tree; a standard without rows is in it with none.
    void scopeIsTheTreeWithItsRows()
    {
        const catalogue::RequirementQuery query(data_.store());
        const std::vector<selection::ScopeCategory> scope = selection::scopeTree(query);
        QCOMPARE(scope.size(), std::size_t(9));
        std::size_t rows = 0, empty = 0;
        for (const selection::ScopeCategory &category : scope)
            for (const selection::ScopeLeaf &leaf : category.leaves) {
                rows += leaf.rows;
                empty += leaf.rows == 0;
                // Each leaf's type must be the cp1251 form of its UTF-8 text, so the two cannot
                // drift apart.
                QCOMPARE(leaf.type, catalogue::utf8ToCp1251(leaf.text));
            }
        // The leaves' row counts together equal the store's row count.
        QCOMPARE(rows, query.store().rowCount());
        QCOMPARE(empty, std::size_t(2));
    }

    void scopeOpensOnTheShownCategory_data()
    {
        QTest::addColumn<QString>("shown"); // UTF-8
        // -1 stands for no opening category.
        QTest::addColumn<int>("category");  // -1: every standard
        QTest::newRow("a beam standard") << kBeamsB << 2;
        QTest::newRow("nothing shown yet") << "" << -1;
        // A category's own label matches nothing, and only a standard's text selects a category.
        QTest::newRow("a category's text") << "Двутавры" << -1;
        QTest::newRow("a standard without rows") << kThinChannels << -1;
        QTest::newRow("no standard at all") << "ГОСТ 0-00" << -1;
    }

    void scopeOpensOnTheShownCategory()
    {
        QFETCH(QString, shown);
        QFETCH(int, category);
        const catalogue::RequirementQuery query(data_.store());
        const auto scope = selection::scopeTree(query);
        const std::optional<std::size_t> opening =
            selection::openingCategory(scope, catalogue::utf8ToCp1251(shown.toStdString()));
        QCOMPARE(opening ? int(*opening) : -1, category);
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(SelectionInputTest)
#include "tst_selectioninput.moc"
