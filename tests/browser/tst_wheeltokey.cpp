// The wheel hook on its own: what reaches the focused widget for each wheel turn over the
// main window, that other windows scroll as usual, and that other events pass it untouched.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include "wheeltokeyfilter.h"
#include "windowdriver.h"

namespace {

// Records the key and wheel events it receives.
class Recorder : public QWidget {
public:
    // Events in arrival order, such as "press Up", "release Down" or "wheel"; keys other than Up
    // and Down are logged as "other".
    QStringList seen;

    // StrongFocus lets setFocus give it the keyboard focus.
    explicit Recorder(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            seen << QStringLiteral("%1 %2").arg(event->type() == QEvent::KeyPress ? "press" : "release",
                                                key->key() == Qt::Key_Up     ? "Up"
                                                : key->key() == Qt::Key_Down ? "Down"
                                                                             : "other");
            // Returning true consumes the event, so each key or wheel event is recorded once by
            // the widget that got it and is not passed on to its parent.
            return true;
        }
        case QEvent::Wheel:
            seen << QStringLiteral("wheel");
            return true;
        default:
            // All other events go to QWidget, so showing, focus and painting work as usual.
            return QWidget::event(event);
        }
    }
};

// Sends a wheel event with the given angle delta and no pixel delta to the window's QWindow at the
// centre of `over`, so Qt routes it to the widget under that point as it would a real turn, and
// application-wide filters see it first.
void turn(QWidget *over, QPoint angle)
{
    QWidget *window = over->window();
    // The position is in window coordinates because the event goes to the window, not to the
    // widget.
    const QPoint local = over->mapTo(window, over->rect().center());
    QWheelEvent wheel(local, window->mapToGlobal(local), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->windowHandle(), &wheel);
}

} // namespace

class WheelToKeyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::failOnWarnings(); }

    void oneKeyToTheFocusedWidget_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QStringList>("focused");
        QTest::addColumn<QStringList>("under");
        const QStringList up = {"press Up", "release Up"}, down = {"press Down", "release Down"};
        QTest::newRow("one notch away from the user") << QPoint(0, 120) << up << QStringList();
        QTest::newRow("one notch toward the user") << QPoint(0, -120) << down << QStringList();
        // Five notches in one event still give a single press and release.
        QTest::newRow("five notches at once") << QPoint(0, -600) << down << QStringList();
        // Only the sign counts: a delta of 3 gives the same key as a full notch.
        QTest::newRow("a touchpad's fraction") << QPoint(0, 3) << up << QStringList();
        // The vertical part chooses the key when there is also a smaller horizontal part.
        QTest::newRow("tilted, mostly vertical") << QPoint(40, -120) << down << QStringList();
        QTest::newRow("horizontal only passes untouched") << QPoint(120, 0) << QStringList() << QStringList{"wheel"};
    }

    void oneKeyToTheFocusedWidget()
    {
        QFETCH(QPoint, angle);
        QFETCH(QStringList, focused);
        QFETCH(QStringList, under);
        QWidget window;
        auto *target = new Recorder(&window);
        auto *other = new Recorder(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(target);
        layout->addWidget(other);
        window.resize(200, 200);
        // Filter objects are removed automatically when deleted, so the one installed in each test
        // is gone when the test ends; it is declared after the window and so destroyed first.
        WheelToKeyFilter filter(&window);
        qApp->installEventFilter(&filter);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        target->setFocus();
        QVERIFY(target->hasFocus());

        turn(other, angle); // over the other widget: the key goes to the focus all the same
        QCOMPARE(target->seen, focused);
        QCOMPARE(other->seen, under);
    }

    void otherEventsPassUntouched()
    {
        QWidget window;
        auto *target = new Recorder(&window);
        target->resize(100, 100);
        WheelToKeyFilter filter(&window);
        qApp->installEventFilter(&filter);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A);
        QTest::keyClick(target, Qt::Key_Down);
        // Real key events pass the filter unchanged and in order; A is logged as "other".
        QCOMPARE(target->seen, (QStringList{"press other", "release other", "press Down", "release Down"}));
    }

    // The rule is the main window's and the modal windows it opens itself (the About
    // window); over any other window of the program the wheel reaches the widget under it.
    void otherWindowsTakeTheWheelAsIs_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("a window of its own («Подбор», the card)") << false << false;
        QTest::newRow("a modal window the main window opened") << true << true;
    }

    void otherWindowsTakeTheWheelAsIs()
    {
        QFETCH(bool, modal);
        QFETCH(bool, rewritten);
        QWidget mainWindow;
        mainWindow.resize(200, 200);
        WheelToKeyFilter filter(&mainWindow);
        qApp->installEventFilter(&filter);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

        // Parented to the main window but given Qt::Window, so it is a separate top-level window.
        QWidget other(&mainWindow, Qt::Window);
        auto *focused = new Recorder(&other);
        auto *under = new Recorder(&other);
        auto *layout = new QVBoxLayout(&other);
        layout->addWidget(focused);
        layout->addWidget(under);
        other.resize(200, 200);
        if (modal)
            other.setWindowModality(Qt::ApplicationModal);
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(&other);
        focused->setFocus();
        QVERIFY(focused->hasFocus());

        turn(under, QPoint(0, -120));
        // Only in the modal case does the turn become Down for the focused widget; otherwise the
        // widget under the pointer gets the wheel.
        QCOMPARE(focused->seen, rewritten ? (QStringList{"press Down", "release Down"}) : QStringList());
        QCOMPARE(under->seen, rewritten ? QStringList() : QStringList{"wheel"});
    }

    void withoutFocusTheTurnIsDropped()
    {
        QWidget window;
        auto *target = new Recorder(&window);
        // NoFocus leaves the window with no focus widget, which the comparison below confirms.
        target->setFocusPolicy(Qt::NoFocus);
        target->resize(100, 100);
        WheelToKeyFilter filter(&window);
        qApp->installEventFilter(&filter);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        turn(target, QPoint(0, -120));
        // With no focus to send a key to, the turn is dropped and does not reach the widget under
        // it as a wheel event either.
        QCOMPARE(target->seen, QStringList());
    }
};

QTEST_MAIN(WheelToKeyTest)
#include "tst_wheeltokey.moc"
