#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "gridexport.h"

class QAction;
class QPoint;
class QTableView;
class CatalogueModel;

// The grid's copy and save entries: Ctrl+C copies the current row, Ctrl+Shift+C every
// row, both with a caption line and the decimal separator of the default QLocale;
// "Копировать с точкой" copies every row with dots; "Сохранить таблицу…" saves every row
// as CSV through a save dialog. All of them take a first column «Стандарт», each row's
// standard by its short name, then the visible columns in the order the user sees them.
// A right click in the grid opens a menu of these entries, then, after a separator, the
// actions other windows add, in the order added.
class GridMenu : public QObject {
    Q_OBJECT

public:
    // Lives as long as the grid, whose parent it becomes.
    GridMenu(QTableView *grid, const CatalogueModel *model);

    // The title of what the grid shows (a section's text) for the saved file's name;
    // empty while it shows the whole catalogue.
    void setTitle(const QString &title) { title_ = title; }

    // Shown in the menu after the separator; not owned.
    void addAction(QAction *action);

private:
    // What the grid shows: the current row alone, or every row.
    gridexport::Table table(bool everyRow) const;
    void copy(bool everyRow, const QString &decimal) const;
    void saveTable();
    void showMenu(const QPoint &pos);
    void updateActions();

    QTableView *grid_;
    const CatalogueModel *model_;
    QString title_;
    QString folder_; // where the last table was saved, for the next dialog
    QAction *copyRow_;
    QAction *copyTable_;
    QAction *copyWithDot_;
    QAction *saveTable_;
    QList<QAction *> added_;
};
