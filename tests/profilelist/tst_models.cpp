// The profile list's models under QAbstractItemModelTester, on a small catalogue: the
// take-off's cells and edits, moves and removals, the comparison's base and percentages,
// the totals.

#include <cmath>
#include <memory>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "comparisonmodel.h"
#include "listfixture.h"
#include "positionsmodel.h"
#include "totalsmodel.h"

// init gives each slot fresh models. The comparison and totals models are built over the positions
// model's pointer and follow its changes. Each of the three models is watched by a
// QAbstractItemModelTester reporting through QtTest, so any inconsistent index or signal fails the
// running slot.
class TestModels : public QObject {
    Q_OBJECT

    std::unique_ptr<PositionsModel> positions_;
    std::unique_ptr<ComparisonModel> comparison_;
    std::unique_ptr<TotalsModel> totals_;
    // The testers point at the models, which is why cleanup destroys them first.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;

    QString cell(const QAbstractItemModel &model, int row, int column, int role = Qt::DisplayRole)
    {
        return model.index(row, column).data(role).toString();
    }
    // The catalogue row behind each position, in list order; removal and move checks compare
    // against it.
    QList<qulonglong> storedRows()
    {
        QList<qulonglong> rows;
        for (int row = 0; row < positions_->rowCount(); ++row)
            rows << positions_->index(row, 0).data(PositionsModel::StoredRowRole).toULongLong();
        return rows;
    }

private slots:
    void init()
    {
        auto store = std::make_shared<const catalogue::Catalogue>(listfixture::standardBlock());
        positions_ = std::make_unique<PositionsModel>(std::make_shared<const profilelist::ProfileFacts>(store));
        comparison_ = std::make_unique<ComparisonModel>(positions_.get());
        totals_ = std::make_unique<TotalsModel>(positions_.get());
        // The casts only give the initializer list a single element type.
        for (QAbstractItemModel *model : {(QAbstractItemModel *)positions_.get(),
                                          (QAbstractItemModel *)comparison_.get(), (QAbstractItemModel *)totals_.get()})
            testers_.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    void cleanup()
    {
        // Teardown runs in reverse order of dependence: testers before the models they watch, and
        // the comparison and totals models before positions_, whose raw pointer they hold.
        testers_.clear();
        totals_.reset();
        comparison_.reset();
        positions_.reset();
    }

    void takeOffAgainstAHandComputation()
    {
        // append returns whether the position was accepted. The one-argument form used below takes
        // 1 m and 1 piece, giving 21.00 × 1 × 1.
        QVERIFY(positions_->append(0, 6.0, 4));   // 21.00 × 6 × 4 = 504
        QVERIFY(positions_->append(2, 5.85, 10)); // 3.99 × 5.85 × 10 = 233.415
        QVERIFY(positions_->append(1, 12.0, 2));  // 27.30 × 12 × 2 = 655.2
        QVERIFY(positions_->append(0));           // 21.00 × 1 × 1 = 21
        QCOMPARE(cell(*positions_, 0, PositionsModel::Section), "Двутавры с уклоном полок по ГОСТ 8239-89");
        QCOMPARE(cell(*positions_, 1, PositionsModel::Designation), "57x3");
        // Mass per metre has three decimals and mass two, so 233.415 shows as "233.42". A dash
        // stands for a surface the catalogue row does not give.
        QCOMPARE(cell(*positions_, 1, PositionsModel::MassPerMetre), "3.990");
        QCOMPARE(cell(*positions_, 1, PositionsModel::Length), "5.85");
        QCOMPARE(cell(*positions_, 1, PositionsModel::Count), "10");
        QCOMPARE(cell(*positions_, 1, PositionsModel::Mass), "233.42");
        QCOMPARE(cell(*positions_, 1, PositionsModel::Surface), "—");
        // The vertical header numbers positions from 1.
        QCOMPARE(positions_->headerData(3, Qt::Vertical).toInt(), 4);

        // One row for each of the two sections, plus the Итого line.
        QCOMPARE(totals_->rowCount(), 3);
        QCOMPARE(cell(*totals_, 0, TotalsModel::Section), "Двутавры с уклоном полок по ГОСТ 8239-89");
        QCOMPARE(cell(*totals_, 0, TotalsModel::Positions), "3");
        QCOMPARE(cell(*totals_, 0, TotalsModel::Pieces), "7");
        // 504 + 655.2 + 21 = 1180.2 kg, shown as "1180.20" and as 1.180 t.
        QCOMPARE(cell(*totals_, 0, TotalsModel::MassKg), "1180.20");
        QCOMPARE(cell(*totals_, 0, TotalsModel::MassTonnes), "1.180");
        QCOMPARE(cell(*totals_, 1, TotalsModel::MassKg), "233.42");
        QCOMPARE(cell(*totals_, 2, TotalsModel::Section), "Итого");
        QCOMPARE(cell(*totals_, 2, TotalsModel::MassKg), "1413.62"); // 1413.615
        QCOMPARE(cell(*totals_, 2, TotalsModel::MassTonnes), "1.414");
        QCOMPARE(cell(*totals_, 2, TotalsModel::Surface), "—");

        // An edit follows into the totals; a position without a mass leaves the sum marked.
        QVERIFY(positions_->setData(positions_->index(3, PositionsModel::Count), QStringLiteral(" 3 ")));
        QCOMPARE(cell(*totals_, 2, TotalsModel::MassKg), "1455.62");
        // Row 3 has no mass. Its section adds a totals row, moving Итого to row 3, where the sum
        // gains a "≥ " prefix and a tooltip.
        QVERIFY(positions_->append(3, 2.0, 1));
        QCOMPARE(cell(*positions_, 4, PositionsModel::MassPerMetre), "—");
        QCOMPARE(cell(*positions_, 4, PositionsModel::Mass), "—");
        QCOMPARE(cell(*totals_, 3, TotalsModel::Section), "Итого");
        QCOMPARE(cell(*totals_, 3, TotalsModel::MassKg), "≥ 1455.62");
        QVERIFY(!cell(*totals_, 3, TotalsModel::MassKg, Qt::ToolTipRole).isEmpty());
    }

    // A pair is its own position: its name, its P in the mass, totalled under its angles'
    // section; the comparison shows its values and a dash for what a pair has not.
    void pairsAsPositions()
    {
        using profilelist::Pair;
        using sections::Arrangement;
        // Stored rows of the standard catalogue: 5 is the 100x100x8 angle and 6 the 20П channel.
        constexpr std::size_t angle = 5, channel = 6;
        QVERIFY(positions_->append(angle, 6.0, 2));
        // A Placed with a Pair carries the arrangement and its dimension: a = 12 for the tee, B =
        // 200 for the box.
        QVERIFY(positions_->append({angle, 3.0, 4, Pair{Arrangement::Tee, 12.0}}));
        QVERIFY(positions_->append({channel, 2.0, 1, Pair{Arrangement::ChannelsBox, 200.0}}));
        QCOMPARE(cell(*positions_, 0, PositionsModel::Designation), "100x100x8");
        QCOMPARE(cell(*positions_, 1, PositionsModel::Designation), "2 ∟ 100x100x8, a = 12");
        QCOMPARE(cell(*positions_, 2, PositionsModel::Designation), "2 [ 20П коробкой, B = 200");
        QCOMPARE(cell(*positions_, 1, PositionsModel::Section), "Уголки равнополочные по ГОСТ 8509-93");
        const double pairP = positions_->facts().massPerMetre(positions_->placed()[1]);
        // The pair's mass per metre is checked only to within 0.1 of twice the single angle's
        // 12.25.
        QVERIFY2(std::abs(pairP - 2 * 12.25) < 0.1, qPrintable(QString::number(pairP)));
        // The expected mass is built from the model's own P, so the check does not depend on its
        // exact digits.
        QCOMPARE(cell(*positions_, 1, PositionsModel::Mass), QString::number(pairP * 3.0 * 4, 'f', 2));
        QVERIFY(cell(*positions_, 1, PositionsModel::Surface) != "—"); // a pair's surface is known
        // The stored row stays the angle's; the pair is kept alongside it, not as another
        // catalogue row.
        QCOMPARE(positions_->index(1, 0).data(PositionsModel::StoredRowRole).toULongLong(), qulonglong(angle));

        QCOMPARE(totals_->rowCount(), 3);
        QCOMPARE(cell(*totals_, 0, TotalsModel::Positions), "2");
        QCOMPARE(cell(*totals_, 0, TotalsModel::Pieces), "6");
        // Both angle positions add to the angles' section: 12.25 × 6 × 2 plus the pair's P × 3 ×
        // 4.
        QCOMPARE(cell(*totals_, 0, TotalsModel::MassKg), QString::number(12.25 * 6 * 2 + pairP * 3 * 4, 'f', 2));
        QVERIFY(cell(*totals_, 0, TotalsModel::Surface).startsWith("≥ ")); // the single angle's is not known here

        // Comparison rows are quantities and columns are positions: P is row 0, b row 2, A row 6
        // and Ix row 7.
        const int p = 0, b = 2, a = 6, ix = 7;
        QCOMPARE(comparison_->headerData(1, Qt::Horizontal).toString(), "2 ∟ 100x100x8, a = 12\nГОСТ 8509-93");
        QVERIFY(comparison_->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString().contains("2 [ 20П коробкой"));
        QVERIFY(cell(*comparison_, a, 1).startsWith("31.2")); // two angles of 15.6 cm²
        // The base is column 0, the single angle, so the pair's doubled area reads +100.0 %.
        QVERIFY(cell(*comparison_, a, 1).endsWith("+100.0 %"));
        QVERIFY(cell(*comparison_, ix, 1).startsWith("294.")); // 2 × 147.19
        QCOMPARE(cell(*comparison_, b, 1), "—");
        QVERIFY(cell(*comparison_, p, 0).startsWith("12.25"));
        // A position's pair goes with it when it moves.
        positions_->movePositions({1}, 0);
        QCOMPARE(cell(*positions_, 0, PositionsModel::Designation), "2 ∟ 100x100x8, a = 12");
        QCOMPARE(positions_->placed().front().pair, (Pair{Arrangement::Tee, 12.0}));

        // What cannot be built is no position.
        const profilelist::Placed refused[] = {
            {channel, 1.0, 1, Pair{Arrangement::Tee, 10.0}},
            {0, 1.0, 1, Pair{Arrangement::ChannelsBack, 10.0}},
            {3, 1.0, 1, Pair{Arrangement::ChannelsBack, 10.0}}, // no geometry
            {channel, 1.0, 1, Pair{Arrangement::ChannelsBox, 100.0}},
            {angle, 1.0, 1, Pair{Arrangement::Tee, 41.0}},
        };
        for (const profilelist::Placed &placed : refused)
            QVERIFY(!positions_->append(placed));
        // One position that cannot be built refuses the whole replacement, so the list keeps its
        // three positions.
        QVERIFY(!positions_->replaceAll({{angle, 1.0, 1}, refused[0]}));
        QCOMPARE(positions_->rowCount(), 3);
    }

    void editsAreValidated_data()
    {
        // The rows give the column edited, the value, the text expected afterwards (empty when
        // refused) and the message editRefused must carry.
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::addColumn<QString>("message");
        const int length = PositionsModel::Length, count = PositionsModel::Count;
        QTest::newRow("length typed") << length << QVariant("5,85") << "5.85"
                                      << "";
        QTest::newRow("length number") << length << QVariant(2.5) << "2.5"
                                       << "";
        QTest::newRow("length to the mm") << length << QVariant("1.23456") << "1.235"
                                          << "";
        QTest::newRow("length text") << length << QVariant("шесть") << ""
                                     << "Позиция 1: длина — число метров, например 6 или 5,85.";
        QTest::newRow("length zero") << length << QVariant("0") << ""
                                     << "Позиция 1: длина должна быть не меньше 0,001 м.";
        // A double given directly is checked as a number, and NaN or infinity get a range message
        // that differs from the one for typed text.
        QTest::newRow("length NaN") << length << QVariant(std::nan("")) << ""
                                    << "Позиция 1: длина — число метров от 0,001 до 100000.";
        QTest::newRow("length inf") << length << QVariant(INFINITY) << ""
                                    << "Позиция 1: длина — число метров от 0,001 до 100000.";
        QTest::newRow("count typed") << count << QVariant("12") << "12"
                                     << "";
        QTest::newRow("count number") << count << QVariant(7) << "7"
                                      << "";
        QTest::newRow("count fraction") << count << QVariant("2.5") << ""
                                        << "Позиция 1: количество — целое число от 1 до 1000000.";
        QTest::newRow("count number fraction") << count << QVariant(2.5) << ""
                                               << "Позиция 1: количество — целое число от 1 до 1000000.";
        QTest::newRow("count huge") << count << QVariant(1e300) << ""
                                    << "Позиция 1: количество — целое число от 1 до 1000000.";
        QTest::newRow("count empty") << count << QVariant(QString()) << ""
                                     << "Позиция 1: количество — целое число от 1 до 1000000.";
    }
    void editsAreValidated()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QVERIFY(positions_->append(0, 6.0, 4));
        // Kept so that a refused edit can be shown to leave the cell as it was.
        const QString before = cell(*positions_, 0, column);
        QSignalSpy refused(positions_.get(), &PositionsModel::editRefused);
        QSignalSpy changed(positions_.get(), &QAbstractItemModel::dataChanged);
        const bool accepted = positions_->setData(positions_->index(0, column), value);
        QCOMPARE(accepted, !shown.isEmpty());
        QCOMPARE(cell(*positions_, 0, column), accepted ? shown : before);
        // An accepted edit emits exactly one dataChanged and no refusal. A refused one emits none
        // and one editRefused whose message names the position from 1 and ends with a full stop.
        QCOMPARE(changed.size(), accepted ? 1 : 0);
        QCOMPARE(refused.size(), accepted ? 0 : 1);
        if (!accepted)
            QCOMPARE(refused.front().front().toString(), message);
        // Only length and count are editable.
        QVERIFY(!positions_->setData(positions_->index(0, PositionsModel::Mass), "1"));
        // Only length and count can be edited: a computed column refuses setData and has no
        // editable flag.
        QVERIFY(!(positions_->flags(positions_->index(0, PositionsModel::Mass)) & Qt::ItemIsEditable));
    }

    void appendRefusesWhatIsNoPosition()
    {
        // One past the last stored row is refused, as are a zero length and a zero count.
        QVERIFY(!positions_->append(listfixture::rows().size()));
        QVERIFY(!positions_->append(0, 0.0));
        QVERIFY(!positions_->append(0, 1.0, 0));
        // Fills the list to maxPositions with rows 0 to 4 in turn, after which one more append is
        // refused.
        for (std::size_t i = 0; i < PositionsModel::maxPositions; ++i)
            QVERIFY(positions_->append(i % 5));
        QVERIFY(!positions_->append(0));
        QCOMPARE(positions_->rowCount(), int(PositionsModel::maxPositions));
        // At capacity, a replacement that is refused keeps the full list. A valid two-position
        // replacement is then accepted and takes the place of all of them.
        QVERIFY(!positions_->replaceAll({{0, 1.0, 1}, {9, 1.0, 1}}));
        QCOMPARE(positions_->rowCount(), int(PositionsModel::maxPositions));
        QVERIFY(positions_->replaceAll({{2, 1.0, 1}, {0, 3.0, 2}}));
        QCOMPARE(storedRows(), (QList<qulonglong>{2, 0}));
    }

    void removeAndMove()
    {
        for (std::size_t row : {0, 1, 2, 3, 4})
            QVERIFY(positions_->append(row));
        // Indices refer to the current rows: the repeated 3 and the out-of-range 7 are ignored,
        // and rows 1 and 3 go, leaving stored rows 0, 2 and 4.
        positions_->removePositions({3, 1, 3, 7});
        QCOMPARE(storedRows(), (QList<qulonglong>{0, 2, 4}));
        positions_->movePositions({2}, 0);
        QCOMPARE(storedRows(), (QList<qulonglong>{4, 0, 2}));
        positions_->movePositions({0, 1}, 3);
        QCOMPARE(storedRows(), (QList<qulonglong>{2, 4, 0}));
        // moveRows follows Qt's convention, with the destination counted before the move: row 0 to
        // 2 lands after row 1, turning 2,4,0 into 4,2,0. Destination 1 is the row itself, and two
        // rows from row 2 would run past the end, so both are refused.
        QVERIFY(positions_->moveRows({}, 0, 1, {}, 2));
        QCOMPARE(storedRows(), (QList<qulonglong>{4, 2, 0}));
        QVERIFY(!positions_->moveRows({}, 0, 1, {}, 1)); // onto itself
        QVERIFY(!positions_->moveRows({}, 2, 2, {}, 0));

        // A drag of rows 0 and 2 dropped before row 1, as the view delivers it.
        std::unique_ptr<QMimeData> dragged(positions_->mimeData({positions_->index(0, 0), positions_->index(2, 3)}));
        QVERIFY(positions_->canDropMimeData(dragged.get(), Qt::MoveAction, 1, 0, {}));
        // Rows 0 and 2 (stored 4 and 0) go before row 1 in their order, turning 4,2,0 into 4,0,2.
        positions_->dropMimeData(dragged.get(), Qt::MoveAction, 1, 0, {});
        QCOMPARE(storedRows(), (QList<qulonglong>{4, 0, 2}));
        QMimeData foreign;
        // Under the same MIME type, a payload naming row 99 of a three-row list cannot be dropped.
        foreign.setData("application/x-balkosbor-list-rows", "1,99");
        QVERIFY(!positions_->canDropMimeData(&foreign, Qt::MoveAction, 0, 0, {}));
        positions_->removePositions({0, 1, 2});
        QCOMPARE(positions_->rowCount(), 0);
        // With no positions the totals model keeps one row.
        QCOMPARE(totals_->rowCount(), 1);
    }

    void percentagesFollowTheBase()
    {
        QVERIFY(positions_->append(0)); // Ix 1840, P 21.00
        QVERIFY(positions_->append(1)); // Ix 3460, P 27.30
        QVERIFY(positions_->append(2)); // Ix 18.61, P 3.990
        const int p = 0, ix = 7, h = 1;
        // Three columns, one per position, and 19 quantity rows.
        QCOMPARE(comparison_->columnCount(), 3);
        QCOMPARE(comparison_->rowCount(), 19);
        QCOMPARE(comparison_->headerData(ix, Qt::Vertical).toString(), "Ix, см⁴");
        QCOMPARE(comparison_->baseColumn(), 0);
        QCOMPARE(comparison_->headerData(0, Qt::Horizontal).toString(), "20 (база)\nГОСТ 8239-89");
        QCOMPARE(comparison_->headerData(1, Qt::Horizontal).toString(), "24\nГОСТ 8239-89");
        QCOMPARE(cell(*comparison_, ix, 0), "1840.0");
        // (3460 − 1840) / 1840 = +88.04 % and (18.61 − 1840) / 1840 = −98.99 %, each written after
        // two spaces. The base column shows no percentage and its PercentRole is NaN.
        QCOMPARE(cell(*comparison_, ix, 1), "3460.0  +88.0 %");
        QCOMPARE(cell(*comparison_, ix, 2), "18.61  −99.0 %");
        QVERIFY(std::isnan(comparison_->index(ix, 0).data(ComparisonModel::PercentRole).toDouble()));
        QCOMPARE(comparison_->index(ix, 1).data(ComparisonModel::PercentRole).toDouble(),
                 (3460.0 - 1840.0) / 1840.0 * 100);

        QSignalSpy based(comparison_.get(), &ComparisonModel::baseChanged);
        // One baseChanged per change. Against 3460, 1840 is −46.8 %, and against P 27.30, 3.990 is
        // −85.4 %.
        comparison_->setBaseColumn(1);
        QCOMPARE(based.size(), 1);
        QCOMPARE(cell(*comparison_, ix, 0), "1840.0  −46.8 %");
        QCOMPARE(cell(*comparison_, ix, 1), "3460.0");
        QCOMPARE(cell(*comparison_, p, 2), "3.990  −85.4 %");
        QVERIFY(comparison_->headerData(1, Qt::Horizontal, ComparisonModel::BaseRole).toBool());
        // A column that does not exist is ignored and the base stays at 1.
        comparison_->setBaseColumn(7);
        QCOMPARE(comparison_->baseColumn(), 1);

        // Best: the lowest mass, the highest Ix; dimensions are not judged.
        QVERIFY(comparison_->index(p, 2).data(ComparisonModel::BestRole).toBool());
        QVERIFY(!comparison_->index(p, 0).data(ComparisonModel::BestRole).toBool());
        QVERIFY(comparison_->index(ix, 1).data(ComparisonModel::BestRole).toBool());
        QVERIFY(!comparison_->index(h, 1).data(ComparisonModel::BestRole).toBool());

        // The base stays with its position when it moves, and falls to the first when it goes.
        positions_->movePositions({1}, 0);
        QCOMPARE(comparison_->baseColumn(), 0);
        QCOMPARE(cell(*comparison_, ix, 1), "1840.0  −46.8 %");
        positions_->removePositions({0});
        QCOMPARE(comparison_->baseColumn(), 0);
        QCOMPARE(cell(*comparison_, ix, 1), "18.61  −99.0 %");
        positions_->removePositions({0, 1});
        QCOMPARE(comparison_->baseColumn(), -1);
    }

    void equalValuesAndMissingOnesAreNotMarked()
    {
        QVERIFY(positions_->append(0));
        QVERIFY(positions_->append(4)); // the same size stored twice
        QVERIFY(positions_->append(3)); // no mass
        // Two equal lowest masses mark neither as best. The equal value reads "0.0 %" with no
        // sign, and the position without a mass reads "—".
        QVERIFY(!comparison_->index(0, 0).data(ComparisonModel::BestRole).toBool());
        QCOMPARE(cell(*comparison_, 0, 1), "21.00  0.0 %");
        QCOMPARE(cell(*comparison_, 0, 2), "—");
        comparison_->setBaseColumn(2);
        // When the base has no value for a quantity, the others show no percentage.
        QCOMPARE(cell(*comparison_, 0, 0), "21.00"); // against no base value: no percentage
        // A percentage against zero gives no text, and −0.04 rounds to an unsigned "0.0 %".
        // 11493.27 loses its decimal while −999.9 keeps it.
        QCOMPARE(ComparisonModel::percentText(ComparisonModel::percent(1.0, 0.0)), QString());
        QCOMPARE(ComparisonModel::percentText(-0.04), "0.0 %");
        QCOMPARE(ComparisonModel::percentText(11493.27), "+11493 %");
        QCOMPARE(ComparisonModel::percentText(-999.9), "−999.9 %");
    }

    // The catalogue stores a quantity that does not apply (s of a tube, b of these rows) as zero.
    void quantitiesThatDoNotApplyShowADash()
    {
        QVERIFY(positions_->append(0)); // s 0.52
        QVERIFY(positions_->append(2)); // a tube: no s
        QVERIFY(positions_->append(4)); // s 0.52 as well
        // b is row 2 and s row 3.
        const int b = 2, s = 3;
        const struct {
            int base, row, column;
            const char *shown;
        } cases[] = {
            {0, s, 0, "0.5200"}, {0, s, 1, "—"}, {0, s, 2, "0.5200  0.0 %"},
            {0, b, 0, "—"},      {0, b, 1, "—"}, {1, s, 0, "0.5200"}, // against no base value: no percentage
            {1, s, 1, "—"},
        };
        for (const auto &c : cases) {
            comparison_->setBaseColumn(c.base);
            QCOMPARE(cell(*comparison_, c.row, c.column), c.shown);
        }
        // rowHasValue holds when at least one position has the quantity; b is zero for all three
        // rows.
        QVERIFY(comparison_->rowHasValue(s));
        QVERIFY(!comparison_->rowHasValue(b));
        // s is not judged for best at all.
        QVERIFY(!comparison_->index(s, 0).data(ComparisonModel::BestRole).toBool()); // not judged
    }

    // r is a beam's root radius, a bent channel's bend radius and a welded tube's mean
    // radius: compared only between profiles where it means the same; «—» with the reason
    // elsewhere. A quantity every profile means alike (A) is compared as before.
    void aQuantityThatMeansAnotherThingShowsADash()
    {
        const std::vector<listfixture::Row> rows = {
            {"Двутавры с уклоном полок по ГОСТ 8239-89", "20", {{"P", "21.00"}, {"A", "26.80"}, {"R", "0.8500"}}},
            {"Трубы электросварные по ГОСТ 10704-91", "57x3.0", {{"P", "3.990"}, {"A", "5.090"}, {"R", "2.700"}}},
            {"Двутавры с уклоном полок по ГОСТ 8239-89", "24", {{"P", "27.30"}, {"A", "34.80"}, {"R", "0.9500"}}},
        };
        // The block is declared before the store, so it is destroyed after it.
        const std::vector<std::byte> block = testsupport::catalogueBlock(rows); // outlives the store
        auto store = std::make_shared<const catalogue::Catalogue>(block);
        PositionsModel positions(std::make_shared<const profilelist::ProfileFacts>(store));
        ComparisonModel comparison(&positions);
        // Only the comparison model is watched here; the local models are destroyed in reverse
        // order at the end of the slot.
        QAbstractItemModelTester tester(&comparison, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (std::size_t row = 0; row < rows.size(); ++row)
            QVERIFY(positions.append(row));
        int r = -1, a = -1;
        // The rows for r and A are found by their captions instead of fixed indices.
        for (int row = 0; row < comparison.rowCount(); ++row) {
            const QString caption = comparison.headerData(row, Qt::Vertical).toString();
            r = caption == QStringLiteral("r, см") ? row : r;
            a = caption == QStringLiteral("A, см²") ? row : a;
        }
        QVERIFY(r >= 0 && a >= 0);
        QCOMPARE(cell(comparison, r, 0), "0.8500");
        QCOMPARE(cell(comparison, r, 1), "—");
        // A dash for a different meaning has a NaN percentage and a tooltip giving both meanings.
        QVERIFY(std::isnan(comparison.index(r, 1).data(ComparisonModel::PercentRole).toDouble()));
        QCOMPARE(cell(comparison, r, 1, Qt::ToolTipRole),
                 "Не сравнивается: здесь это средний радиус трубы, у базы — радиус сопряжения");
        // (0.95 − 0.85) / 0.85 = +11.8 %, and A compares across kinds: (5.09 − 26.80) / 26.80 =
        // −81.0 %.
        QCOMPARE(cell(comparison, r, 2), "0.9500  +11.8 %");
        QCOMPARE(cell(comparison, a, 1), "5.090  −81.0 %");
        // With the tube as base, both beams' r turn to dashes.
        comparison.setBaseColumn(1);
        QCOMPARE(cell(comparison, r, 1), "2.700");
        QCOMPARE(cell(comparison, r, 0), "—");
        QCOMPARE(cell(comparison, r, 2), "—");
    }
};

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this file.
QTEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"
