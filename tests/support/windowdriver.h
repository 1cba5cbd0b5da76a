#pragma once

// What the window tests do to a window as a user does: show it and wait for it, click, type,
// find a child by its object name, save a picture of it; and the rule that a Qt warning fails
// the test.

#include <cstdio>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// A platform's notices of what it lacks are no fault: the offscreen plugin's ("This plugin
// does not support raise()"), Qt's on a machine without a user session (no runtime
// directory), and the Windows plugin's under Wine, which implements neither per-window DPI
// scaling nor every shell icon the file dialog asks for.
inline const QStringList &platformNotices()
{
    static const QStringList starts = {
        QStringLiteral("This plugin does not support"),
        QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"),
        QStringLiteral("EnableNonClientDpiScaling() failed"),
        QStringLiteral("QPixmap::fromWinHICON(), failed to GetIconInfo()"),
    };
    return starts;
}

inline bool isPlatformNotice(const QString &message)
{
    for (const QString &start : platformNotices())
        if (message.startsWith(start))
            return true;
    return false;
}

// Any other Qt warning (a failed connection, a layout warning, a missing icon) fails the
// current test function: call it from init(). A warning a test expects is allowed with
// QTest::ignoreMessage, which takes precedence.
inline void failOnWarnings()
{
    QStringList notices;
    for (const QString &start : platformNotices())
        notices << QRegularExpression::escape(start);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!%1)").arg(notices.join(u'|'))));
}

// Shows the window and waits until it is active, as a desktop makes a new window.
[[nodiscard]] inline bool showActive(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowActive(window);
}

// The child of parent with this object name and type; null when there is none.
template <class T = QWidget> T *child(const QObject *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

// The first top-level widget of type T; null when there is none.
template <class T> T *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    return nullptr;
}

// Mouse input as the platform delivers it: to the window, at the widget's place in it.
inline QWindow *windowOf(QWidget *widget)
{
    return widget->window()->windowHandle();
}
inline QPoint inWindow(QWidget *widget, QPoint pos)
{
    return widget->mapTo(widget->window(), pos);
}
inline void click(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(windowOf(widget), button, modifiers, inWindow(widget, pos));
}
inline void click(QWidget *widget)
{
    click(widget, widget->rect().center());
}
inline void doubleClick(QWidget *widget, QPoint pos)
{
    QTest::mouseDClick(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, pos));
}
inline void press(QWidget *widget, QPoint pos)
{
    QTest::mousePress(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, pos));
}
inline void move(QWidget *widget, QPoint pos)
{
    QTest::mouseMove(windowOf(widget), inWindow(widget, pos));
}
inline void release(QWidget *widget, QPoint pos)
{
    QTest::mouseRelease(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, pos));
}

// Types text key by key as a keyboard does; unlike QTest::keyClicks, any letter, Cyrillic
// too: the key code of a letter is its capital's code point, the event's text the letter.
inline void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Saves a picture of the widget as it is drawn once pending events have run (PNG by the
// path's suffix), and says so on stderr.
inline bool savePicture(QWidget *widget, const QString &path)
{
    QApplication::processEvents();
    const bool ok = widget->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

} // namespace testsupport
