#pragma once

#include <memory>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace testsupport {

// Opens the context menu of a view on index, as a right click does, and triggers its entry
// named text. Returns false when no menu came up or it had no such entry.
inline bool triggerContextMenuEntry(QAbstractItemView *view, const QModelIndex &index, const QString &text)
{
    // Shared: with no menu up, the timer fires after this returns.
    const auto triggered = std::make_shared<bool>(false);
    QTimer::singleShot(0, view, [triggered, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            if (action->text() == text) {
                action->trigger();
                *triggered = true;
            }
        menu->close();
    });
    QWidget *viewport = view->viewport();
    const QPoint at = view->visualRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    return *triggered;
}

} // namespace testsupport
