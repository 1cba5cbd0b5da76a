#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>

#include <QWidget>

#include <QPainterPath>

#include "profiledrawing.h"
#include "profilelist/listfile.h"
#include "sections/geometry.h"

class QTableView;

// What a column of the comparison draws: a catalogue profile's outline, or a built-up
// pair's (two profiles side by side), in mm with y up. Empty draws nothing.
class ComparedOutline {
public:
    ComparedOutline() = default;
    explicit ComparedOutline(card::ProfileDrawing profile);
    explicit ComparedOutline(const sections::Shape &pair);

    bool isEmpty() const;
    // The mm per painter unit at which it just fits target; 0 when empty.
    double fittingScale(const QPainter &painter, const QRectF &target) const;
    void paint(QPainter &painter, const QRectF &target, double mmPerUnit) const;

private:
    card::ProfileDrawing profile_;
    QPainterPath pair_; // mm, y up
};

// The profiles of the comparison drawn above their columns, all at one common scale: the
// scale at which the largest of them just fits its place. Follows the table's columns as
// they are resized, moved and scrolled; the corner above the row captions says that the
// scale is common.
class ComparisonDrawings : public QWidget {
    Q_OBJECT

public:
    // A column's profile: its stored row, and the pair built of it, if any.
    using Drawn = std::pair<std::size_t, std::optional<profilelist::Pair>>;

    // drawingOf gives a profile's or pair's outline (empty when the row has no known
    // geometry); columnDrawn gives what a table column holds, or nothing outside the list.
    ComparisonDrawings(QTableView *table, std::function<ComparedOutline(const Drawn &)> drawingOf,
                       std::function<std::optional<Drawn>(int column)> columnDrawn, QWidget *parent = nullptr);

    // Where the column's drawing goes, in this widget's coordinates (empty for a hidden
    // column), and the common scale in mm per pixel (0 with nothing to draw).
    QRectF place(int column) const;
    double mmPerPixel() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ComparedOutline &drawing(int column) const;
    int leftEdge() const; // where the columns begin: past the frame and the row captions

    QTableView *table_;
    std::function<ComparedOutline(const Drawn &)> drawingOf_;
    std::function<std::optional<Drawn>(int)> columnDrawn_;
    mutable std::map<Drawn, ComparedOutline> drawings_; // as made
};
