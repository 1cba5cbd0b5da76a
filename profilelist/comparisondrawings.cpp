/*
 * Draws a strip of section outlines beside a QTableView, one per visible column, all at one common
 * scale. ComparedOutline holds either a single profile drawing or a built-up pair's path and hands
 * scaling and painting to whichever is set. ComparisonDrawings asks columnDrawn what a column
 * shows, makes its outline with drawingOf on first need and caches it by that key, and places it
 * from the header. Header, scroll and model changes all schedule a repaint, which first finds the
 * largest scale any outline needs and then paints every one at it.
 */
#include "comparisondrawings.h"

#include <algorithm>
#include <cmath>

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace {

// The strip's fixed height, kept by the Fixed vertical size policy set in the constructor.
constexpr int stripHeight = 96;
constexpr double inset = 6; // room around each drawing inside its column

// The same options go to every single-profile fitting and painting call, so the scale found is the
// one painted.
constexpr card::DrawingOptions outlineOnly{false, false, false};

} // namespace

ComparedOutline::ComparedOutline(card::ProfileDrawing profile) : profile_(std::move(profile)) {}

ComparedOutline::ComparedOutline(const sections::Shape &pair) : pair_(card::outlinePath(pair)) {}

bool ComparedOutline::isEmpty() const
{
    // Empty only when neither a profile nor a pair path is set, as for the default-made outline.
    return profile_.isEmpty() && pair_.isEmpty();
}

double ComparedOutline::fittingScale(const QPainter &painter, const QRectF &target) const
{
    if (pair_.isEmpty())
        return profile_.fittingScale(painter, target, outlineOnly);
    const QRectF bounds = pair_.boundingRect();
    if (target.isEmpty() || bounds.isEmpty())
        return 0.0;
    // The scale is units per pixel for the tighter direction: bounds 200×100 in a 50×50 target
    // give max(4, 2) = 4.
    return std::max(bounds.width() / target.width(), bounds.height() / target.height());
}

void ComparedOutline::paint(QPainter &painter, const QRectF &target, double mmPerUnit) const
{
    if (pair_.isEmpty()) {
        profile_.paint(painter, target, mmPerUnit, outlineOnly);
        return;
    }
    // Written as !(mmPerUnit > 0) so a NaN scale is refused too.
    if (!(mmPerUnit > 0) || !std::isfinite(mmPerUnit))
        return;
    // Drawn as the single profiles are: a dark outline, lightly filled, centred in its place.
    const double k = 1.0 / mmPerUnit;
    const QRectF bounds = pair_.boundingRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.center());
    painter.setPen(QPen(QColor(25, 25, 25), std::max(0.09 * painter.fontMetrics().height(), 1.0)));
    painter.setBrush(QColor(214, 227, 242));
    // Scales by k, flips y so it grows upward, and moves the bounds' centre to the origin the
    // earlier translate set at the target's centre; with k = 0.25 and centre (100, 50), the centre
    // maps to (0, 0).
    painter.drawPath(QTransform(k, 0, 0, -k, -bounds.center().x() * k, bounds.center().y() * k).map(pair_));
    painter.restore();
}

ComparisonDrawings::ComparisonDrawings(QTableView *table, std::function<ComparedOutline(const Drawn &)> drawingOf,
                                       std::function<std::optional<Drawn>(int column)> columnDrawn, QWidget *parent)
    : QWidget(parent), table_(table), drawingOf_(std::move(drawingOf)), columnDrawn_(std::move(columnDrawn))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Each change that moves columns or changes the model only schedules a repaint; the outline
    // cache is left as it is.
    const auto repaint = [this] { update(); };
    QHeaderView *columns = table_->horizontalHeader();
    connect(columns, &QHeaderView::sectionResized, this, repaint);
    connect(columns, &QHeaderView::sectionMoved, this, repaint);
    connect(columns, &QHeaderView::geometriesChanged, this, repaint);
    connect(table_->verticalHeader(), &QHeaderView::geometriesChanged, this, repaint);
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(table_->model(), &QAbstractItemModel::modelReset, this, repaint);
    connect(table_->model(), &QAbstractItemModel::layoutChanged, this, repaint);
    connect(table_->model(), &QAbstractItemModel::headerDataChanged, this, repaint);
}

QSize ComparisonDrawings::sizeHint() const
{
    return {table_->sizeHint().width(), stripHeight};
}

int ComparisonDrawings::leftEdge() const
{
    // The offset between the table's viewport and this widget, both measured in window
    // coordinates, so the strip lines up with the columns whatever widgets lie between them.
    return table_->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
}

const ComparedOutline &ComparisonDrawings::drawing(int column) const
{
    // A static empty outline, so columns that show nothing still yield a reference.
    static const ComparedOutline none;
    const std::optional<Drawn> drawn = columnDrawn_(column);
    if (!drawn)
        return none;
    // The cache is filled from a const method and only grows: each distinct Drawn gets its outline
    // made once.
    auto found = drawings_.find(*drawn);
    if (found == drawings_.end())
        found = drawings_.emplace(*drawn, drawingOf_(*drawn)).first;
    return found->second;
}

QRectF ComparisonDrawings::place(int column) const
{
    const QHeaderView *columns = table_->horizontalHeader();
    // Columns out of range or hidden get an empty rectangle, which both callers skip.
    if (column < 0 || column >= columns->count() || columns->isSectionHidden(column))
        return {};
    // sectionViewportPosition already follows horizontal scrolling; a column narrower than twice
    // the inset leaves an empty rectangle.
    const QRectF cell(leftEdge() + columns->sectionViewportPosition(column), 0, columns->sectionSize(column), height());
    return cell.adjusted(inset, inset, -inset, -inset);
}

double ComparisonDrawings::mmPerPixel() const
{
    // The largest scale any one needs is the one all of them fit at.
    double scale = 0;
    // fittingScale takes a painter, so a 1×1 image gives one with the widget's font without
    // drawing on screen.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    painter.setFont(font());
    const QHeaderView *columns = table_->horizontalHeader();
    for (int column = 0; column < columns->count(); ++column) {
        const QRectF target = place(column);
        if (!target.isEmpty())
            scale = std::max(scale, drawing(column).fittingScale(painter, target));
    }
    // Stays 0 when no column has a place, which makes paintEvent skip the outlines.
    return scale;
}

void ComparisonDrawings::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int left = leftEdge();
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    painter.setFont(small);
    // The caption fills the room left of the table's viewport, 2 pixels in from each side.
    painter.drawText(QRect(2, 0, left - 4, height()), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Все сечения в одном масштабе"));

    const double scale = mmPerPixel();
    if (!(scale > 0))
        return;
    painter.setFont(font());
    // Clipping to the right of the caption keeps outlines of columns scrolled partly under it from
    // covering it.
    painter.setClipRect(QRect(left, 0, width() - left, height()));
    const QHeaderView *columns = table_->horizontalHeader();
    for (int column = 0; column < columns->count(); ++column) {
        const QRectF target = place(column);
        // Columns wholly left of the viewport are skipped; those past the right edge are cut by
        // the clip.
        if (!target.isEmpty() && target.right() >= left)
            drawing(column).paint(painter, target, scale);
    }
}
