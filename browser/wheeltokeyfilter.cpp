#include "wheeltokeyfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

bool WheelToKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    const int turn = wheel->angleDelta().y();
    if (turn == 0)
        return false;
    // Consumed here, at the first object that sees it (for a real turn, the window), so
    // neither a widget nor its parents see the turn again.
    wheel->accept();
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr)
        return true;
    const int key = turn > 0 ? Qt::Key_Up : Qt::Key_Down;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    return true;
}
