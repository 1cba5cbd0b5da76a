#pragma once

#include <QObject>

// The application-wide wheel hook. Installed on the application, it turns every vertical
// wheel event into exactly one key press (press and release) of Up (wheel turned away
// from the user) or Down, delivered to the widget that has the keyboard focus, whatever
// the size of the turn and whichever widget the wheel was over. Every other event passes
// untouched; so does a purely horizontal turn, which is not the vertical wheel.
class WheelToKeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
