#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>

#include <QWidget>

#include "profiledrawing.h"

class QTableView;

// The profiles of the comparison drawn above their columns, all at one common scale: the
// scale at which the largest of them just fits its place. Follows the table's columns as
// they are resized, moved and scrolled; the corner above the row captions says that the
// scale is common.
class ComparisonDrawings : public QWidget {
    Q_OBJECT

public:
    // drawingOf gives a stored row's outline (empty when the row has no known geometry);
    // columnRow gives the stored row of a table column, or nothing outside the list.
    ComparisonDrawings(QTableView *table, std::function<card::ProfileDrawing(std::size_t storedRow)> drawingOf,
                       std::function<std::optional<std::size_t>(int column)> columnRow, QWidget *parent = nullptr);

    // Where the column's drawing goes, in this widget's coordinates (empty for a hidden
    // column), and the common scale in mm per pixel (0 with nothing to draw).
    QRectF place(int column) const;
    double mmPerPixel() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const card::ProfileDrawing &drawing(int column) const;
    int leftEdge() const; // where the columns begin: past the frame and the row captions

    QTableView *table_;
    std::function<card::ProfileDrawing(std::size_t)> drawingOf_;
    std::function<std::optional<std::size_t>(int)> columnRow_;
    mutable std::map<std::size_t, card::ProfileDrawing> drawings_; // by stored row, as made
};
