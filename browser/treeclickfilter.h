#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;
class QWidget;

// The tree's click notification: a left press and release inside the view's viewport,
// wherever they land (on a node, an expand button or empty space), is reported once by
// clicked(), after the view has handled the release: the press has selected its node by
// then. A double click is reported once, for its first press and release. Right and
// middle clicks, keys and selection changes are not clicks. As in the platform's own
// tree, only a left press on a node changes the selection: other buttons, and presses
// beside the nodes, leave it as it is.
class TreeClickFilter : public QObject {
    Q_OBJECT

public:
    // Installs itself on the view's viewport; owned by the view.
    explicit TreeClickFilter(QAbstractItemView *view);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *view_;
    QWidget *viewport_;
    bool pressed_ = false;               // a left press that is not the second of a double click
    bool viewHasPress_ = false;          // the view saw the left press, so it gets the release
    bool delivering_ = false;            // handing a release to the view before reporting it
    QPersistentModelIndex pressedIndex_; // the node under the last left press
};
