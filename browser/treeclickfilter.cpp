#include "treeclickfilter.h"

#include <memory>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>

TreeClickFilter::TreeClickFilter(QAbstractItemView *view) : QObject(view), view_(view), viewport_(view->viewport())
{
    viewport_->installEventFilter(this);
}

bool TreeClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Compared, not asked for: the viewport still has events while the view is destroyed.
    if (watched != viewport_ || delivering_)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Only the left button selects a node.
    if (mouse->button() != Qt::LeftButton)
        return true;
    const QPoint pos = mouse->position().toPoint();

    if (type != QEvent::MouseButtonRelease) {
        pressed_ = type == QEvent::MouseButtonPress; // the second press of a double click is no new click
        const QModelIndex index = view_->indexAt(pos);
        // Beside the nodes the view would clear the selection; the click keeps it. The second
        // press reaches the view only on the node of the first: when the first press folded a
        // branch and the tree moved, the view would take it as a press that selects whatever
        // node slid under the pointer, unreported.
        viewHasPress_ = index.isValid() && (pressed_ || index == pressedIndex_);
        pressedIndex_ = index;
        return !viewHasPress_;
    }

    const bool report = pressed_ && viewport_->rect().contains(pos);
    pressed_ = false;
    if (viewHasPress_) {
        // The view finishes its own handling of the release first (a Ctrl+click deselects
        // only then), so the report sees the selection the click leaves behind.
        const std::unique_ptr<QMouseEvent> release(mouse->clone());
        delivering_ = true;
        QCoreApplication::sendEvent(watched, release.get());
        delivering_ = false;
        viewHasPress_ = false;
    }
    if (report)
        emit clicked();
    return true;
}
