#pragma once

#include <QStyledItemDelegate>

// Paints as the standard delegate does; a cell whose text is cut short to fit its column
// shows its whole text, trimmed, as its tooltip. A cell that fits shows none.
class FullTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Whether the view paints the cell's text cut short at its column's present width.
    bool isCut(const QAbstractItemView *view, const QModelIndex &index) const;
    // The least width of the cell's column at which the view paints a text of textWidth
    // pixels in that cell whole, the grid line included.
    int columnWidthFor(const QAbstractItemView *view, const QModelIndex &index, int textWidth) const;

private:
    // Whether the cell's text is elided in option.rect, the room it is painted in.
    bool isElided(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The cell's option as the view paints it in a column `width` pixels wide.
    QStyleOptionViewItem paintedOption(const QAbstractItemView *view, const QModelIndex &index, int width) const;
};
