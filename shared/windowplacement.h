#pragma once

#include <QRect>

class QWidget;

// Where a window of this size opens so that it stands wholly inside room (a screen's
// available area): no larger than room (but never below least, what its layout needs), centred on over when that
// is given and it has not been placed before, else where it stood; then moved in from any
// edge it would stand off. frame is what the window system adds around the window.
QRect placedGeometry(QRect window, QSize least, QMargins frame, QRect room, const QRect *over);

// Each time the window is shown, it opens wholly on the screen that shows its parent's window
// (the main window), or on its own screen when it has none; the first time, centred on that
// window. A window the user left wholly on another screen stays there.
void openOnScreen(QWidget *window);
