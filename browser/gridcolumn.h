#pragma once

#include <QString>
#include <Qt>

#include "gridlayout.h"

class QTableView;
class CatalogueModel;

// A column object: bound to one field of the catalogue for good, whatever place the user
// drags its caption to. Caption and alignment live in the model, width and visibility in
// the view; this object speaks for both.
class GridColumn {
public:
    GridColumn(QTableView *grid, CatalogueModel *model, int logicalIndex);

    QString field() const;
    int logicalIndex() const { return logical_; }
    int visualIndex() const; // the place the user sees it at

    QString caption() const;
    void setCaption(const QString &caption);

    bool isVisible() const;
    void setVisible(bool visible);

    int width() const;
    void setWidth(int width);

    Qt::Alignment alignment() const;

private:
    QTableView *grid_;
    CatalogueModel *model_;
    int logical_;
    int hiddenWidth_ = 0;
};
