// A window opens wholly on the screen that shows the main window.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "windowplacement.h"
#include "windowdriver.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::failOnWarnings(); }

    // A 1920×1080 screen less a 40-pixel task bar, a 30-pixel title bar.
    void placedGeometry_data()
    {
        // Each row gives the window's geometry, its least size, whether to centre it over the main
        // window, and the geometry placedGeometry must return.
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QRect>("expected");
        const QRect over(400, 500, 984, 521); // the main window, low on the screen
        // Centred over the main window at 400,500 (984×521), x is 892 − 600 = 292 and y would be
        // about 435. But 435 + 650 overruns 1040, so y becomes 1040 − 650 = 390.
        QTest::newRow("«Подбор» centred on a low main window: moved up in")
            << QRect(0, 0, 1200, 650) << QSize(600, 400) << true << QRect(292, 390, 1200, 650);
        // The right edge at 2400 is past 1920, so x becomes 1920 − 900 = 1020.
        QTest::newRow("the card off the right edge, kept where it stood: moved in")
            << QRect(1500, 100, 900, 620) << QSize(300, 300) << false << QRect(1020, 100, 900, 620);
        QTest::newRow("a window above the screen: moved down below the title bar")
            << QRect(100, -50, 900, 620) << QSize(300, 300) << false << QRect(100, 30, 900, 620);
        // The room below the 30-pixel title bar is 1040 − 30 = 1010, so the height shrinks to
        // that.
        QTest::newRow("taller than the screen: as tall as it allows")
            << QRect(0, 0, 900, 1200) << QSize(300, 300) << false << QRect(0, 30, 900, 1010);
        // A least height of 1100 wins over the room, even though the window then overruns the
        // screen's bottom.
        QTest::newRow("never below its least size")
            << QRect(0, 0, 900, 1200) << QSize(300, 1100) << false << QRect(0, 30, 900, 1100);
        QTest::newRow("wholly on the screen already: stays")
            << QRect(10, 40, 900, 620) << QSize(300, 300) << false << QRect(10, 40, 900, 620);
    }

    void placedGeometry()
    {
        QFETCH(QRect, window);
        QFETCH(QSize, least);
        QFETCH(bool, centred);
        QFETCH(QRect, expected);
        const QRect room(0, 0, 1920, 1040), over(400, 500, 984, 521);
        // over is passed only for centred rows; with null, the window keeps its own position
        // unless it must move in.
        QCOMPARE(::placedGeometry(window, least, QMargins(0, 30, 0, 0), room, centred ? &over : nullptr), expected);
    }

    // A window larger than the screen, its main window at the screen's lower right corner.
    void opensWhollyOnTheMainWindowsScreen()
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget mainWindow;
        mainWindow.setGeometry(room.right() - 300, room.bottom() - 200, 280, 180);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QWidget window(&mainWindow, Qt::Window);
        window.resize(room.width() + 400, room.height() / 2);
        // openOnScreen is called after the window is resized wider than the screen and before it
        // is shown.
        openOnScreen(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(room.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                                       .arg(window.x())
                                                                       .arg(window.y())
                                                                       .arg(window.width())
                                                                       .arg(window.height())));
        // The height already fits the screen, so it must stay as set; only the too-wide width may
        // change.
        QCOMPARE(window.height(), room.height() / 2);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
