#include "gridcolumn.h"

#include <QHeaderView>
#include <QTableView>

#include "cataloguemodel.h"

GridColumn::GridColumn(QTableView *grid, CatalogueModel *model, int logicalIndex)
    : grid_(grid), model_(model), logical_(logicalIndex)
{}

QString GridColumn::field() const
{
    return model_->columnField(logical_);
}

int GridColumn::visualIndex() const
{
    return grid_->horizontalHeader()->visualIndex(logical_);
}

QString GridColumn::caption() const
{
    return model_->headerData(logical_, Qt::Horizontal, Qt::DisplayRole).toString();
}

void GridColumn::setCaption(const QString &caption)
{
    model_->setHeaderData(logical_, Qt::Horizontal, caption, Qt::DisplayRole);
}

bool GridColumn::isVisible() const
{
    return !grid_->isColumnHidden(logical_);
}

void GridColumn::setVisible(bool visible)
{
    if (!visible && isVisible())
        hiddenWidth_ = grid_->columnWidth(logical_);
    grid_->setColumnHidden(logical_, !visible);
}

int GridColumn::width() const
{
    // A hidden section reports 0, yet comes back with the width it had.
    return isVisible() ? grid_->columnWidth(logical_) : hiddenWidth_;
}

void GridColumn::setWidth(int width)
{
    // A hidden section keeps the new width for when it is shown again; so does width().
    if (!isVisible())
        hiddenWidth_ = width;
    grid_->setColumnWidth(logical_, width);
}

Qt::Alignment GridColumn::alignment() const
{
    return Qt::Alignment(model_->headerData(logical_, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
}
