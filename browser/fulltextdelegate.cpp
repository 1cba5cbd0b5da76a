#include "fulltextdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

namespace {

// A table paints its grid line inside each cell's right edge: the text has that much less room.
int gridLine(const QAbstractItemView *view)
{
    const auto *table = qobject_cast<const QTableView *>(view);
    return table != nullptr && table->showGrid() ? 1 : 0;
}

// The text's room as the style paints it: its rectangle less a margin each side.
int textRoom(const QStyleOptionViewItem &cell)
{
    const QWidget *widget = cell.widget;
    const QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
}

} // namespace

bool FullTextDelegate::isElided(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return false;
    return cell.fontMetrics.horizontalAdvance(cell.text) > textRoom(cell);
}

QStyleOptionViewItem FullTextDelegate::paintedOption(const QAbstractItemView *view, const QModelIndex &index,
                                                     int width) const
{
    QStyleOptionViewItem cell;
    cell.initFrom(view);
    cell.font = view->font();
    cell.fontMetrics = view->fontMetrics();
    cell.widget = view;
    cell.rect = QRect(0, 0, width - gridLine(view), view->fontMetrics().height());
    initStyleOption(&cell, index);
    return cell;
}

bool FullTextDelegate::isCut(const QAbstractItemView *view, const QModelIndex &index) const
{
    const auto *table = qobject_cast<const QTableView *>(view);
    const int width = table != nullptr ? table->columnWidth(index.column()) : view->visualRect(index).width();
    return isElided(paintedOption(view, index, width), index);
}

int FullTextDelegate::columnWidthFor(const QAbstractItemView *view, const QModelIndex &index, int textWidth) const
{
    // Measured in a column too narrow for any text: the style then gives the text all of the
    // cell that its margins leave (a text that fits gets a rectangle of its own size).
    const int narrow = 4;
    QStyleOptionViewItem cell = paintedOption(view, index, narrow);
    if (cell.text.isEmpty())
        cell.text = QStringLiteral("0");
    return textWidth + narrow - textRoom(cell);
}

bool FullTextDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem painted = option;
    painted.rect.setWidth(painted.rect.width() - gridLine(view));
    if (!isElided(painted, index)) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), index.data().toString().trimmed(), view->viewport(), option.rect);
    return true;
}
