#pragma once

#include <span>
#include <string_view>

#include <QString>
#include <Qt>

class QTableView;
class CatalogueModel;

// One column of the grid as the window first lays it out.
struct GridColumnSpec {
    std::string_view field;   // catalogue field name
    std::string_view caption; // UTF-8
    int width;                // pixels
    Qt::Alignment alignment;  // of the cells and of the caption
};

// The 17 columns in their initial order.
std::span<const GridColumnSpec> gridColumnLayout();

// What a caption stands for, with its unit (UTF-8), for the caption's tooltip: one text
// per caption the grid shows, "d, см" included; empty for any other.
std::string_view captionToolTip(std::string_view caption);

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
