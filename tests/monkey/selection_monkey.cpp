/*
 * Drives episodes in the selection window and checks its results after every action. An episode
 * activates the main window, opens the selection window with Ctrl+Shift+F, and empties the bound
 * boxes in half of the episodes. It then runs 3..15 random actions, each followed by check(). Half
 * of the time it chooses a result and requires that result to become the main window's current
 * row. Then it closes the window. failure_ keeps the broken invariant, and check() adds nothing
 * once failure_ is set. The public counters record what the walk reached.
 */
#include "selection_monkey.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "catalogue/cp1251.h"
#include "design/check.h"
#include "resultsmodel.h"
#include "selectionwindow.h"
#include "programwindows.h"
#include "tform1.h"

namespace {

// What the monkey types: numbers of every size, commas, garbage, blanks (ASCII: QTest types
// nothing else).
const char *const texts[] = {"500", "12,5", "40",  "0",    "1",     "0.5", "100000", "-3",
                             "abc", "1e3",  "",    " 25 ", "1.2.3", "7,",  ",5",     "99999999999999999999",
                             "--1", "3.0",  "250", "1,25"};
// Catalogue field names; each has a minimum and a maximum box, found by boundBox(name, minimum).
const char *const fields[] = {"P",  "H",  "B",   "Ts", "Tf", "R",  "A",   "Ix",
                              "Wx", "Sx", "I0x", "Iy", "Wy", "Sy", "I0y", "It"};
// Object names of the load boxes, found with findChild.
const char *const loads[] = {"forceEdit", "lxEdit",   "lyEdit", "lambdaEdit",    "momentEdit",     "shearEdit",
                             "lbEdit",    "spanEdit", "ryEdit", "normativeEdit", "deflectionEdit", "gammaEdit"};
// Object names of the combo boxes that act() changes.
const char *const choices[] = {"kindCombo", "steelCombo", "typeXCombo", "typeYCombo", "loadCombo", "flangeCombo"};

// Events sent through a window handle need the top-level window's coordinates.
QPoint inWindow(QWidget *widget, QPoint pos)
{
    return widget->mapTo(widget->window(), pos);
}

void click(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget, pos));
}

double stored(const catalogue::Catalogue &store, std::size_t row, std::size_t field)
{
    // Read apart from the store's own parsing: the text, trimmed, as Qt reads a number.
    bool ok = false;
    const double v = QString::fromStdString(std::string(store.text(row, field))).trimmed().toDouble(&ok);
    return ok ? v : std::nan("");
}

} // namespace

SelectionMonkey::SelectionMonkey(ProgramWindows &windows, std::mt19937_64 &random, Note note)
    : windows_(windows), main_(windows.mainWindow()), random_(random), note_(std::move(note))
{}

std::optional<std::size_t> SelectionMonkey::episode()
{
    ++episodes;
    note_(QStringLiteral("selection window opened by Ctrl+Shift+F"));
    // The shortcut belongs to the main window: a user brings it to the front first. (The
    // offscreen platform activates no other window when one closes.)
    main_.activateWindow();
    // If activateWindow alone does not make the main window active, it is forced.
    if (QApplication::activeWindow() != &main_)
        QApplication::setActiveWindow(&main_);
    // No window was opened, so the episode ends without actions.
    if (!QTest::qWaitForWindowActive(&main_)) {
        failure_ = QStringLiteral("the main window could not be made active");
        return std::nullopt;
    }
    QTest::keyClick(&main_, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    SelectionWindow *window = windows_.selection();
    // The failure names the focused widget, the active window and any popup, to show where the
    // shortcut went.
    if (!window->isVisible()) {
        QWidget *focus = QApplication::focusWidget();
        QWidget *active = QApplication::activeWindow();
        failure_ =
            QStringLiteral("Ctrl+Shift+F did not open the selection window (focus on %1 %2, active %3, popup %4)")
                .arg(focus ? focus->metaObject()->className() : "none", focus ? focus->objectName() : "",
                     active ? active->metaObject()->className() : "none")
                .arg(QApplication::activePopupWidget() != nullptr);
        return std::nullopt;
    }
    // Half of the episodes start with no bounds at all.
    if (random_() % 2 == 0) {
        note_(QStringLiteral("every bound box emptied"));
        for (const char *field : fields)
            for (const bool minimum : {true, false})
                if (QLineEdit *box = window->boundBox(field, minimum); !box->text().isEmpty()) {
                    box->setFocus();
                    box->selectAll();
                    // Select-all and Backspace clear the box through key input, as a user does,
                    // rather than by setText.
                    QTest::keyClick(box, Qt::Key_Backspace);
                }
    }
    // The window is checked once as it opens, before any action.
    check();
    // 3..15 actions; the loop stops at the first failure.
    const int count = 3 + int(random_() % 13);
    for (int i = 0; i < count && failure_.isEmpty(); ++i) {
        act();
        check();
    }
    std::optional<std::size_t> shown;
    selection::ResultsModel *model = window->results();
    QTableView *view = window->resultsView();
    if (failure_.isEmpty() && model->rowCount() > 0 && random_() % 2 == 0) {
        // A row among the first 20 at most. With 7 rows, rows 0..6 can be picked.
        const int row = int(random_() % std::uint64_t(std::min(model->rowCount(), 20)));
        // The stored row is read before the input, so the main window is compared with what was
        // clicked.
        const std::size_t storedRow = model->storedRow(row);
        view->scrollTo(model->index(row, 1));
        if (random_() % 2) {
            note_(QStringLiteral("result %1 chosen by a double click").arg(row));
            QTest::mouseDClick(view->window()->windowHandle(), Qt::LeftButton, {},
                               inWindow(view->viewport(), view->visualRect(model->index(row, 1)).center()));
        } else {
            note_(QStringLiteral("result %1 chosen by Enter").arg(row));
            // The Enter path first selects the row with a single click, then presses Return.
            click(view->viewport(), view->visualRect(model->index(row, 1)).center());
            QTest::keyClick(view, Qt::Key_Return);
        }
        const auto &data = main_.catalogueDataSet();
        // npos means the main window has no current row; otherwise its current row must map to the
        // same stored row.
        if (data.current() == catalogue::CatalogueDataSet::npos || data.storedRow(data.current()) != storedRow)
            failure_ =
                QStringLiteral("the chosen result, stored row %1, is not current in the main window").arg(storedRow);
        shown = storedRow;
        ++chosen;
    }
    note_(QStringLiteral("selection window closed"));
    window->close();
    return shown;
}

void SelectionMonkey::act()
{
    ++actions;
    SelectionWindow *window = windows_.selection();
    const auto pick = [this](std::size_t n) { return std::size_t(random_() % n); };
    // 25% a scope tick, 8% a combo choice, 32% a bound box (kinds 33..64), 15% a load box
    // (65..79), 10% a header click, 10% a key in the results.
    const int kind = int(pick(100));
    if (kind < 25) {
        QTreeWidget *tree = window->findChild<QTreeWidget *>("scopeTree");
        QList<QTreeWidgetItem *> items;
        // Only enabled items are candidates, since a click on a disabled tick does nothing.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->flags() & Qt::ItemIsEnabled)
                items << *it;
        QTreeWidgetItem *item = items[qsizetype(pick(std::size_t(items.size())))];
        tree->scrollToItem(item);
        // The style computes the check indicator's rectangle as it draws it, so the click lands on
        // the tick box and not on the label.
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.rect = tree->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        note_(QStringLiteral("scope: tick of \"%1\" clicked").arg(item->text(0)));
        click(tree->viewport(),
              tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center());
    } else if (kind < 33) {
        auto *combo = window->findChild<QComboBox *>(choices[pick(std::size(choices))]);
        const int item = int(pick(std::size_t(combo->count())));
        note_(QStringLiteral("chose \"%1\" in %2").arg(combo->itemText(item), combo->objectName()));
        combo->setCurrentIndex(item);
    } else if (kind < 80) {
        // For a bound box, pick(2) == 0 chooses the minimum side.
        QLineEdit *box = kind < 65 ? window->boundBox(fields[pick(std::size(fields))], pick(2) == 0)
                                   : window->findChild<QLineEdit *>(loads[pick(std::size(loads))]);
        const QString text = QString::fromUtf8(texts[pick(std::size(texts))]);
        note_(QStringLiteral("typed \"%1\" into %2").arg(text, box->objectName()));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        // Counts entries the window marked with the "invalid" property; the bool adds 0 or 1.
        badBoxes += box->property("invalid").toBool();
    } else if (kind < 90) {
        QHeaderView *header = window->resultsView()->horizontalHeader();
        // max(1, …) keeps pick from taking a zero modulus when the header viewport has no width.
        const int x = int(pick(std::size_t(std::max(1, header->viewport()->width()))));
        note_(QStringLiteral("results sorted by a click on column %1").arg(header->logicalIndexAt(x)));
        click(header->viewport(), {x, header->height() / 2});
        // A sort column of 0 or more means the click sorted the results.
        sorted += window->results()->sortColumn() >= 0;
    } else {
        QTableView *view = window->resultsView();
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home};
        const Qt::Key key = keys[pick(std::size(keys))];
        // The key code is logged in hexadecimal.
        note_(QStringLiteral("key %1 in the results").arg(int(key), 0, 16));
        view->setFocus();
        QTest::keyClick(view, key);
    }
}

void SelectionMonkey::check()
{
    if (!failure_.isEmpty())
        return;
    SelectionWindow *window = windows_.selection();
    const selection::ResultsModel *model = window->results();
    const catalogue::Requirement &r = window->requirement();
    const catalogue::Catalogue &store = *main_.catalogueDataSet().store();
    const auto type = std::size_t(store.fieldIndex("Type"));
    const auto mass = std::size_t(store.fieldIndex("P"));
    emptyResults += model->rowCount() == 0;
    // A pair's values are its own, as the model gives them (the column's sort key); a
    // bound on a quantity it has none of is left out for it.
    const auto massAt = [&](int row) {
        return model->isPair(row) ? model->index(row, 3).data(selection::ResultsModel::SortRole).toDouble()
                                  : stored(store, model->storedRow(row), mass);
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        const std::size_t s = model->storedRow(row);
        if (model->isPair(row)) {
            // A pair row needs pairs in scope, and its column-1 text must begin with "2 ".
            if (!model->pairs() || !model->index(row, 1).data().toString().startsWith(QStringLiteral("2 "))) {
                failure_ = QStringLiteral("result %1 is a pair without pairs in scope").arg(row);
                return;
            }
            for (int column = 0; column < model->columnCount(); ++column) {
                // max(0, …) keeps the cast from a negative field. Columns without a field, or
                // without a bound, are skipped on the next line.
                const auto bound = r.bounds.find(std::size_t(std::max(0, model->columnField(column))));
                if (model->columnField(column) < 0 || bound == r.bounds.end())
                    continue;
                const double v = model->index(row, column).data(selection::ResultsModel::SortRole).toDouble();
                // NaN means the pair has no such quantity, so that bound is left out for it.
                if (!std::isnan(v)
                    && ((bound->second.min && v < *bound->second.min)
                        || (bound->second.max && v > *bound->second.max))) {
                    failure_ = QStringLiteral("result %1 (a pair) has %2 outside its bound").arg(row).arg(v);
                    return;
                }
            }
            if (model->member() && !model->checkResult(row)->passes()) {
                failure_ = QStringLiteral("result %1 (a pair) fails the member's check").arg(row);
                return;
            }
        } else {
            // When the requirement restricts sections, a single row's "Type" text must be one of
            // them.
            if (r.sections
                && std::find(r.sections->begin(), r.sections->end(), std::string(store.text(s, type)))
                       == r.sections->end()) {
                failure_ = QStringLiteral("result %1 (stored row %2) is of a standard not ticked").arg(row).arg(s);
                return;
            }
            for (const auto &[field, bound] : r.bounds) {
                const double v = stored(store, s, field);
                // !(v > 0) also rejects NaN, zero and negatives. With a min of 10 and a max of 20,
                // v = 25 fails, and so does unparsable text.
                if (!(v > 0) || (bound.min && v < *bound.min) || (bound.max && v > *bound.max)) {
                    failure_ = QStringLiteral("result %1 (stored row %2) has %3 = %4 outside its bound")
                                   .arg(row)
                                   .arg(s)
                                   .arg(QString::fromStdString(store.fields()[field].name))
                                   .arg(v);
                    return;
                }
            }
            if (model->member() && !design::check(store, s, *model->member()).passes()) {
                failure_ = QStringLiteral("result %1 (stored row %2) fails the member's check").arg(row).arg(s);
                return;
            }
        }
        // Unsorted results must not decrease in mass. A NaN on either side makes the comparison
        // false, so that pair of rows passes.
        if (model->sortColumn() < 0 && row > 0 && massAt(row - 1) > massAt(row)) {
            failure_ = QStringLiteral("results %1 and %2 are out of mass order").arg(row - 1).arg(row);
            return;
        }
    }
    const QString count = window->findChild<QLabel *>("countLabel")->text();
    // The label must show the row count and the model's in-scope count in this exact format.
    if (count != QStringLiteral("Найдено: %1 из %2").arg(model->rowCount()).arg(model->inScope()))
        failure_ = QStringLiteral("the count reads \"%1\" for %2 rows").arg(count).arg(model->rowCount());
}
