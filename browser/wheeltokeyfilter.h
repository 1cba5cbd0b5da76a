#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The main window's wheel hook. Installed on the application, it turns every vertical wheel
// event over the main window, or over a modal window the main window opened itself (the
// About window), into exactly one key press (press and release) of Up (wheel turned away
// from the user) or Down, delivered to the widget that has the keyboard focus, whatever the
// size of the turn and whichever widget of that window the wheel was over. Over every other
// window the wheel scrolls as usual. Every other event passes untouched; so does a purely
// horizontal turn, which is not the vertical wheel.
class WheelToKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit WheelToKeyFilter(QWidget *mainWindow, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether a turn over this object is the main window's.
    bool serves(QObject *watched) const;

    QPointer<QWidget> mainWindow_;
};
