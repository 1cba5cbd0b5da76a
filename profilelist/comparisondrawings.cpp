#include "comparisondrawings.h"

#include <algorithm>

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace {

constexpr int stripHeight = 96;
constexpr double inset = 6; // room around each drawing inside its column

constexpr card::DrawingOptions outlineOnly{false, false, false};

} // namespace

ComparisonDrawings::ComparisonDrawings(QTableView *table,
                                       std::function<card::ProfileDrawing(std::size_t storedRow)> drawingOf,
                                       std::function<std::optional<std::size_t>(int column)> columnRow, QWidget *parent)
    : QWidget(parent), table_(table), drawingOf_(std::move(drawingOf)), columnRow_(std::move(columnRow))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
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
    return table_->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
}

const card::ProfileDrawing &ComparisonDrawings::drawing(int column) const
{
    static const card::ProfileDrawing none;
    const std::optional<std::size_t> row = columnRow_(column);
    if (!row)
        return none;
    auto found = drawings_.find(*row);
    if (found == drawings_.end())
        found = drawings_.emplace(*row, drawingOf_(*row)).first;
    return found->second;
}

QRectF ComparisonDrawings::place(int column) const
{
    const QHeaderView *columns = table_->horizontalHeader();
    if (column < 0 || column >= columns->count() || columns->isSectionHidden(column))
        return {};
    const QRectF cell(leftEdge() + columns->sectionViewportPosition(column), 0, columns->sectionSize(column), height());
    return cell.adjusted(inset, inset, -inset, -inset);
}

double ComparisonDrawings::mmPerPixel() const
{
    // The largest scale any one needs is the one all of them fit at.
    double scale = 0;
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    painter.setFont(font());
    const QHeaderView *columns = table_->horizontalHeader();
    for (int column = 0; column < columns->count(); ++column) {
        const QRectF target = place(column);
        if (!target.isEmpty())
            scale = std::max(scale, drawing(column).fittingScale(painter, target, outlineOnly));
    }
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
    painter.drawText(QRect(2, 0, left - 4, height()), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Все сечения в одном масштабе"));

    const double scale = mmPerPixel();
    if (!(scale > 0))
        return;
    painter.setFont(font());
    painter.setClipRect(QRect(left, 0, width() - left, height()));
    const QHeaderView *columns = table_->horizontalHeader();
    for (int column = 0; column < columns->count(); ++column) {
        const QRectF target = place(column);
        if (!target.isEmpty() && target.right() >= left)
            drawing(column).paint(painter, target, scale, outlineOnly);
    }
}
