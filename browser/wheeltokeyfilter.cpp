#include "wheeltokeyfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

WheelToKeyFilter::WheelToKeyFilter(QWidget *mainWindow, QObject *parent) : QObject(parent), mainWindow_(mainWindow) {}

bool WheelToKeyFilter::serves(QObject *watched) const
{
    if (mainWindow_ == nullptr)
        return false;
    // A real turn reaches the window's handle first, then the widget under the pointer.
    const QWidget *widget = qobject_cast<QWidget *>(watched);
    if (const auto *handle = qobject_cast<QWindow *>(watched); widget == nullptr && handle != nullptr)
        for (QWidget *topLevel : QApplication::topLevelWidgets())
            if (topLevel->windowHandle() == handle)
                widget = topLevel;
    if (widget == nullptr)
        return false;
    const QWidget *window = widget->window();
    if (window == mainWindow_->window())
        return true;
    return window->isModal() && window->parentWidget() != nullptr
           && window->parentWidget()->window() == mainWindow_->window();
}

bool WheelToKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !serves(watched))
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
