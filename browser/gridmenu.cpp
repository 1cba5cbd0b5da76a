/*
 * Builds the grid's copy and save actions and a context menu that lists them, followed by actions
 * registered through addAction. Each action first turns the grid into a gridexport::Table through
 * table(), taking the visible columns in their on-screen order. It then hands that table to
 * gridexport, for tab-separated text and HTML on the clipboard or for CSV in a file. updateActions
 * enables an entry only while there is something to copy, and it runs again on each model reset
 * and current-row change.
 */
#include "gridmenu.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>

#include "cataloguemodel.h"
#include "savedialog.h"

GridMenu::GridMenu(QTableView *grid, const CatalogueModel *model) : QObject(grid), grid_(grid), model_(model)
{
    // Each entry belongs to this object and is added to the grid, so its shortcut works even when
    // no menu is open.
    auto entry = [this](const QString &text, const QList<QKeySequence> &keys, auto run) {
        auto *action = new QAction(text, this);
        action->setShortcuts(keys);
        // The keys work while the grid has the focus, and nowhere else.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid_->addAction(action);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    // The locale is read each time the action fires, so a copy follows whatever default QLocale is
    // in force at that moment.
    copyRow_ = entry(QStringLiteral("Копировать строку"), QKeySequence::keyBindings(QKeySequence::Copy),
                     [this] { copy(false, QLocale().decimalPoint()); });
    copyTable_ = entry(QStringLiteral("Копировать таблицу"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                       [this] { copy(true, QLocale().decimalPoint()); });
    copyWithDot_ = entry(QStringLiteral("Копировать с точкой"), {}, [this] { copy(true, QStringLiteral(".")); });
    saveTable_ = entry(QStringLiteral("Сохранить таблицу…"), {}, &GridMenu::saveTable);

    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, &GridMenu::showMenu);
    connect(model_, &QAbstractItemModel::modelReset, this, &GridMenu::updateActions);
    connect(model_, &CatalogueModel::currentRowChanged, this, &GridMenu::updateActions);
    updateActions();
}

void GridMenu::addAction(QAction *action)
{
    added_ << action;
    // An added action is not owned here; removing it when it is destroyed keeps the menu from
    // listing a dangling pointer.
    connect(action, &QObject::destroyed, this, [this, action] { added_.removeAll(action); });
}

void GridMenu::updateActions()
{
    const bool rows = model_->rowCount() > 0;
    // Copying a row needs a current row; currentRow() is -1 when no row is visible.
    copyRow_->setEnabled(model_->currentRow() >= 0);
    copyTable_->setEnabled(rows);
    copyWithDot_->setEnabled(rows);
    saveTable_->setEnabled(rows);
}

gridexport::Table GridMenu::table(bool everyRow) const
{
    gridexport::Table shown;
    // Which standard each row is of: one designation (20Б1) is in more than one standard.
    shown.captions << QStringLiteral("Стандарт");
    shown.numeric << false;
    QList<int> columns;
    const QHeaderView *captions = grid_->horizontalHeader();
    // Walking the visual positions and mapping each to its logical column gives the order the user
    // dragged the captions into.
    for (int visual = 0; visual < captions->count(); ++visual) {
        const int logical = captions->logicalIndex(visual);
        // A column dragged to no width is as unseen as a hidden one.
        if (captions->isSectionHidden(logical) || captions->sectionSize(logical) == 0)
            continue;
        columns << logical;
        shown.captions << model_->headerData(logical, Qt::Horizontal).toString();
        // Every column but the designation holds numbers.
        shown.numeric << (model_->columnField(logical) != QLatin1String("Marka"));
    }
    // With no current row both bounds are -1, so std::max makes the start 0, the test 0 <= -1
    // fails, and the table keeps only its captions.
    const int first = everyRow ? 0 : model_->currentRow();
    const int last = everyRow ? model_->rowCount() - 1 : model_->currentRow();
    for (int row = std::max(first, 0); row <= last; ++row) {
        QStringList cells{model_->standardOf(row)};
        for (int column : columns)
            cells << model_->index(row, column).data().toString();
        shown.rows << cells;
    }
    return shown;
}

void GridMenu::copy(bool everyRow, const QString &decimal) const
{
    const gridexport::Table shown = table(everyRow);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setText(gridexport::toTabSeparated(shown, decimal));
    mime->setHtml(gridexport::toHtml(shown, decimal));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void GridMenu::saveTable()
{
    QWidget *window = grid_->window();
    const QString path = askSaveFileName(window, QStringLiteral("Сохранить таблицу"), folder_,
                                         gridexport::csvFileName(title_, QStringLiteral("Каталог профилей")),
                                         QStringLiteral("Таблицы CSV (*.csv);;Все файлы (*)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The folder is remembered only after a path was chosen, so a cancelled dialog keeps the
    // previous one.
    folder_ = QFileInfo(path).absolutePath();
    const QByteArray csv = gridexport::toCsv(table(true), gridexport::csvDialect(QLocale()));
    const QString error = gridexport::writeFile(path, csv);
    if (!error.isEmpty())
        QMessageBox::critical(window, window->windowTitle(),
                              QStringLiteral("Не удалось сохранить таблицу в файл «%1».\nПричина: %2")
                                  .arg(QDir::toNativeSeparators(path), error));
}

void GridMenu::showMenu(const QPoint &pos)
{
    auto *menu = new QMenu(grid_);
    // A new menu is built for each request and deleted on close, so it lists added_ as it stands
    // at that moment.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({copyRow_, copyTable_, copyWithDot_, saveTable_});
    if (!added_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(added_);
    }
    // For a table, customContextMenuRequested gives the position in viewport coordinates, hence
    // the mapping from the viewport.
    menu->popup(grid_->viewport()->mapToGlobal(pos));
}
