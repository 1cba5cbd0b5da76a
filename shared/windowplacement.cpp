/*
 * Keeps a window wholly on a screen. placedGeometry computes a rectangle from the window's size,
 * its least size, the frame margins and a screen's available area. openOnScreen attaches a filter,
 * owned by the window, that calls it on each Show event the program itself causes. The filter's
 * placed_ flag limits centring to the first showing: after that, a window still wholly on some
 * screen stays put, and any other window is only pulled in from the edges.
 */
#include "windowplacement.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

QRect placedGeometry(QRect window, QSize least, QMargins frame, QRect room, const QRect *over)
{
    const QSize inside(room.width() - frame.left() - frame.right(), room.height() - frame.top() - frame.bottom());
    // least is applied last. A window whose layout needs more than the room keeps least, and the
    // clamps below then pin its framed top-left corner to the room's top-left.
    window.setSize(window.size().boundedTo(inside).expandedTo(least));
    if (over != nullptr)
        window.moveCenter(over->center());
    QRect framed = window.marginsAdded(frame);
    // Worked: with a room 1920 wide starting at 0, a framed width of 500 and left 1600 gives
    // min(1600, 1420) = 1420, flush with the right edge.
    framed.moveLeft(std::max(room.left(), std::min(framed.left(), room.right() + 1 - framed.width())));
    framed.moveTop(std::max(room.top(), std::min(framed.top(), room.bottom() + 1 - framed.height())));
    return framed.marginsRemoved(frame);
}

namespace {

class OpenOnScreen : public QObject {
public:
    explicit OpenOnScreen(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            place();
        return false;
    }

private:
    void place()
    {
        const QWidget *owner = window_->parentWidget() ? window_->parentWidget()->window() : nullptr;
        // Before the window system has framed the window, allow a title bar.
        QMargins frame(0, window_->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
        // Once the window system has framed the window, its real margins replace the title-bar
        // estimate.
        if (const QRect framed = window_->frameGeometry(); framed != window_->geometry())
            frame =
                QMargins(window_->geometry().left() - framed.left(), window_->geometry().top() - framed.top(),
                         framed.right() - window_->geometry().right(), framed.bottom() - window_->geometry().bottom());
        // A window that has been placed before, and whose frame lies wholly in any screen's
        // available area, is left where it is.
        if (placed_)
            for (const QScreen *screen : QGuiApplication::screens())
                if (screen->availableGeometry().contains(window_->geometry().marginsAdded(frame)))
                    return; // where the user left it
        const QScreen *screen = owner && owner->screen() ? owner->screen() : window_->screen();
        if (screen == nullptr)
            return;
        const QRect over = owner ? owner->geometry() : screen->availableGeometry();
        const QRect to =
            placedGeometry(window_->geometry(), window_->minimumSizeHint().expandedTo(window_->minimumSize()), frame,
                           screen->availableGeometry(), placed_ ? nullptr : &over);
        placed_ = true;
        window_->setGeometry(to); // the window itself: the frame goes around it
    }

    QWidget *window_;
    bool placed_ = false;
};

} // namespace

void openOnScreen(QWidget *window)
{
    new OpenOnScreen(window);
}
