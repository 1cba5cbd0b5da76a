#include "escapeclose.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class EscapeClose : public QObject {
public:
    explicit EscapeClose(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key press a child leaves unhandled is passed on to the window, and seen here.
        if (watched == window_ && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                window_->close();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *window_;
};

} // namespace

void closeOnEscape(QWidget *window)
{
    new EscapeClose(window);
}
