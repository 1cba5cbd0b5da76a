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

private:
    // Whether the cell's text is elided at the cell's present size.
    bool isElided(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
