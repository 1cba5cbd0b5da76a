/*
 * Drives a profile list window with random actions on its take-off list and checks its models
 * after each one. act chooses among add, remove, reorder, edit and rebase by weighted draws from
 * pick; each action counts itself in reached_ and returns a description. violation recomputes the
 * total mass from the positions and the catalogue facts, compares it with the totals model and its
 * shown text, checks the comparison's columns, base and count label, and scans cells for NaN or
 * infinity. The constructor attaches a QAbstractItemModelTester to each of the three models, so
 * their structural faults arrive as warnings throughout the walk.
 */
#include "profilelistmonkey.h"

#include <cmath>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "comparisonmodel.h"
#include "positionsmodel.h"
#include "profilelistwindow.h"
#include "tform1.h"
#include "totalsmodel.h"

namespace {

QString shown(const QAbstractItemModel &model, int row, int column)
{
    // The display text of the cell, the form a user sees.
    return model.index(row, column).data().toString();
}

bool notANumberShown(const QString &text)
{
    // The match ignores case and finds the letters anywhere, so any cell text containing them
    // counts, words included.
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

} // namespace

ProfileListMonkey::ProfileListMonkey(TForm1 &form, ProfileListWindow &list, std::mt19937_64 &random)
    : form_(form), list_(list), random_(random)
{
    // In Warning mode the testers report model faults as qWarning messages instead of failing, so
    // they reach whatever message handler is installed.
    for (QAbstractItemModel *model :
         std::initializer_list<QAbstractItemModel *>{list.positions(), list.comparison(), list.totals()})
        testers_.push_back(
            std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning));
}

// Defaulted here, where QAbstractItemModelTester is a complete type, so the unique_ptr members can
// destroy their testers.
ProfileListMonkey::~ProfileListMonkey() = default;

QString ProfileListMonkey::act()
{
    // Grow the list to a few dozen positions and keep it there.
    const int size = list_.positions()->rowCount();
    // kind is 0 to 99: below 40 adds while there are under 60 positions, below 52 removes, below
    // 60 reorders, below 90 edits, otherwise rebases; an empty list always adds and one over 70
    // always removes. At size 65 with kind 30, the add is skipped and 30 < 52 removes.
    const std::size_t kind = pick(100);
    if (size == 0 || (kind < 40 && size < 60))
        return add();
    if (kind < 52 || size > 70)
        return remove();
    if (kind < 60)
        return reorder();
    if (kind < 90)
        return edit();
    return rebase();
}

QString ProfileListMonkey::add()
{
    ++reached_.adds;
    auto *grid = form_.findChild<QTableView *>("DBGrid1");
    // Half the time, when the main grid has a current row, Insert on the grid adds it as a user
    // would; otherwise a stored row goes straight to addProfile.
    if (pick(2) == 0 && form_.catalogueDataSet().current() != catalogue::CatalogueDataSet::npos) {
        QTest::keyClick(grid, Qt::Key_Insert);
        return QStringLiteral("list: Insert on the grid");
    }
    // With 100 stored rows the draw gives 0 to 101, so two values lie past the last row.
    const std::size_t row = pick(list_.positions()->facts().rowCount() + 2); // now and then past the last
    list_.addProfile(row);
    return QStringLiteral("list: add stored row %1").arg(row);
}

QString ProfileListMonkey::remove()
{
    ++reached_.removals;
    // Positions are columns in the comparison and rows in the positions view; the tab switched to
    // is the one holding the view used.
    const bool columns = pick(2) == 0;
    QTableView *view = columns ? list_.comparisonView() : list_.positionsView();
    const int lines = list_.positions()->rowCount();
    if (lines == 0)
        return QStringLiteral("list: nothing to remove");
    const int first = int(pick(std::size_t(lines))), count = 1 + int(pick(3));
    list_.findChild<QTabWidget *>("views")->setCurrentIndex(columns ? 0 : 1);
    QItemSelection chosen;
    // Each chosen line is selected whole: a full column of the comparison or a full row of the
    // positions.
    for (int line = first; line < std::min(lines, first + count); ++line)
        chosen.select(view->model()->index(columns ? 0 : line, columns ? line : 0),
                      view->model()->index(columns ? view->model()->rowCount() - 1 : line,
                                           columns ? line : view->model()->columnCount() - 1));
    // ClearAndSelect drops any earlier selection, so Delete acts only on the chosen lines.
    view->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_Delete);
    return QStringLiteral("list: Delete on %1 %2 from %3").arg(columns ? "columns" : "rows").arg(count).arg(first);
}

QString ProfileListMonkey::reorder()
{
    ++reached_.moves;
    const int lines = list_.positions()->rowCount();
    // to may equal lines, a drop after the last row; the caption move clips it to lines - 1, the
    // last section. lines is never 0 here, as act adds to an empty list.
    const int from = int(pick(std::size_t(lines))), to = int(pick(std::size_t(lines + 1)));
    if (pick(2) == 0) {
        // As a drag along the comparison's captions ends.
        QHeaderView *captions = list_.comparisonView()->horizontalHeader();
        captions->moveSection(from, std::min(to, lines - 1));
        return QStringLiteral("list: caption %1 dragged to %2").arg(from).arg(std::min(to, lines - 1));
    }
    QList<int> rows{from};
    // Half the time a second row is moved as well; it may equal the first.
    if (pick(2) == 0)
        rows << int(pick(std::size_t(lines)));
    list_.positions()->movePositions(rows, to);
    return QStringLiteral("list: rows %1 dropped before %2")
        .arg(QString::number(rows.front()) + (rows.size() > 1 ? "," + QString::number(rows.back()) : QString()))
        .arg(to);
}

QString ProfileListMonkey::edit()
{
    // Texts with either decimal separator, out-of-range and tiny values, empty and blank input,
    // letters, signs, a unit suffix and symbols; setData alone decides which are accepted.
    static const char *const typed[] = {"6",
                                        "5,85",
                                        "12.5",
                                        "0.001",
                                        "100000",
                                        "1",
                                        "3",
                                        "",
                                        " ",
                                        "abc",
                                        "-1",
                                        "0",
                                        "1e9",
                                        "nan",
                                        "inf",
                                        "1,2,3",
                                        "99999999999999999999",
                                        "0.0004",
                                        "+5",
                                        "7 шт",
                                        "∞",
                                        "2.5"};
    // A third of the edits pass a double directly, NaN, both infinities, zero, a negative and
    // extremes among them, with no text parsing.
    static const double numbers[] = {6.0,  0.5, 2.0,   std::nan(""), INFINITY, -INFINITY,
                                     -3.0, 0.0, 1e300, 1e-300,       1e6,      1e6 + 1};
    const int lines = list_.positions()->rowCount();
    if (lines == 0)
        return QStringLiteral("list: nothing to edit");
    const int row = int(pick(std::size_t(lines)));
    const int column = pick(2) == 0 ? PositionsModel::Length : PositionsModel::Count;
    QVariant value;
    if (pick(3) == 0)
        value = numbers[pick(std::size(numbers))];
    else
        value = QString::fromUtf8(typed[pick(std::size(typed))]);
    // The result of setData alone decides which counter grows; violation then checks that the
    // position stays within its limits either way.
    const bool accepted = list_.positions()->setData(list_.positions()->index(row, column), value);
    ++(accepted ? reached_.edits : reached_.refusedEdits);
    return QStringLiteral("list: %1 of row %2 set to %3 (%4)")
        .arg(column == PositionsModel::Length ? "length" : "count")
        .arg(row)
        .arg(value.toString(), accepted ? "accepted" : "refused");
}

QString ProfileListMonkey::rebase()
{
    ++reached_.bases;
    QHeaderView *captions = list_.comparisonView()->horizontalHeader();
    const int column = int(pick(std::size_t(list_.positions()->rowCount())));
    // The column is a logical index; emitting the header's signal stands for a click on it.
    emit captions->sectionClicked(column); // a click on the caption, wherever it is scrolled
    return QStringLiteral("list: base set to column %1").arg(column);
}

QString ProfileListMonkey::violation()
{
    const PositionsModel &positions = *list_.positions();
    const profilelist::ProfileFacts &facts = positions.facts();
    const int lines = positions.rowCount();
    // largest keeps the longest list seen during the walk.
    reached_.largest = std::max(reached_.largest, lines);

    // The totals against a sum of our own.
    double mass = 0.0;
    bool complete = true;
    // Each position adds mass per metre times length times count; a stored row whose mass per
    // metre is not finite is left out and marks the sum incomplete.
    for (const auto &position : positions.positions()) {
        const double perMetre = facts.massPerMetre(position.placed.storedRow);
        if (std::isfinite(perMetre))
            mass += perMetre * position.placed.length * double(position.placed.count);
        else
            complete = false;
        // Every position must keep its length and count within the limits, whatever edits were
        // accepted or refused.
        if (!std::isfinite(position.placed.length) || position.placed.length < profilelist::smallestLength
            || position.placed.length > profilelist::largestLength || position.placed.count < 1
            || position.placed.count > profilelist::largestCount)
            return QStringLiteral("list: a position holds length %1, count %2")
                .arg(position.placed.length)
                .arg(position.placed.count);
    }
    const profilelist::TakeOffTotal &overall = list_.totals()->totals().overall;
    // Masses must agree to 1e-9 relative, or 1e-9 kg below 1 kg, which tolerates a different
    // summation order; 2000 kg allows 2e-6 kg.
    if (std::abs(overall.massKg - mass) > 1e-9 * std::max(1.0, mass) || overall.massComplete != complete
        || overall.positions != std::size_t(lines))
        return QStringLiteral("list: the total is %1 kg of %2 positions, the positions make %3 kg of %4")
            .arg(overall.massKg, 0, 'f', 6)
            .arg(overall.positions)
            .arg(mass, 0, 'f', 6)
            .arg(lines);
    // An incomplete sum is shown with a lower-bound prefix before a number that listNumber formats
    // to 2 places; the overall total is read from the totals model's last row.
    const QString expected = (complete ? QString() : QStringLiteral("≥ ")) + listNumber(mass, 2);
    const QString total = shown(*list_.totals(), list_.totals()->rowCount() - 1, TotalsModel::MassKg);
    if (total != expected)
        return QStringLiteral("list: the total shows %1, the positions make %2").arg(total, expected);

    // The comparison: a column per position, the base among them.
    const ComparisonModel &comparison = *list_.comparison();
    if (comparison.columnCount() != lines)
        return QStringLiteral("list: %1 columns for %2 positions").arg(comparison.columnCount()).arg(lines);
    // The base column is negative exactly when there are no positions and otherwise lies within 0
    // to lines - 1.
    if ((lines == 0) != (comparison.baseColumn() < 0) || comparison.baseColumn() >= lines)
        return QStringLiteral("list: base column %1 of %2").arg(comparison.baseColumn()).arg(lines);
    if (list_.findChild<QLabel *>("countLabel")->text() != QStringLiteral("Позиций: %1").arg(lines))
        return QStringLiteral("list: the count says %1").arg(list_.findChild<QLabel *>("countLabel")->text());

    // No NaN or infinity in any cell; every cell now and then, the totals always.
    for (int row = 0; row < list_.totals()->rowCount(); ++row)
        for (int column = 0; column < TotalsModel::ColumnCount; ++column)
            if (notANumberShown(shown(*list_.totals(), row, column)))
                return QStringLiteral("list: totals cell (%1, %2) shows %3")
                    .arg(row)
                    .arg(column)
                    .arg(shown(*list_.totals(), row, column));
    // The totals are scanned on every call; the positions and the comparison only on every tenth,
    // sinceFullCheck_ counting the calls since the last full scan.
    if (++sinceFullCheck_ < 10)
        return {};
    sinceFullCheck_ = 0;
    for (int row = 0; row < lines; ++row)
        for (int column = 0; column < PositionsModel::ColumnCount; ++column)
            if (notANumberShown(shown(positions, row, column)))
                return QStringLiteral("list: take-off cell (%1, %2) shows %3")
                    .arg(row)
                    .arg(column)
                    .arg(shown(positions, row, column));
    // The comparison has a column per position, so lines bounds its columns, as checked above.
    for (int row = 0; row < comparison.rowCount(); ++row)
        for (int column = 0; column < lines; ++column)
            if (notANumberShown(shown(comparison, row, column)))
                return QStringLiteral("list: comparison cell (%1, %2) shows %3")
                    .arg(row)
                    .arg(column)
                    .arg(shown(comparison, row, column));
    return {};
}
