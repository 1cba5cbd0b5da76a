/*
 * Tests the About dialog TFAbout through its children, found by object name: Label1 to Label7,
 * Image1 and Panel2. The tests cover its fixed size and flags, its exact texts, its designed
 * positions, its fonts, link colours and cursors, reopening it modally, link clicks and wheel
 * turns. Link clicks go through an Opener that records each address instead of launching a
 * browser. Pixel checks use ink(), which renders one widget alone onto a transparent canvas in
 * window coordinates, and then judge each pixel by its alpha and colour. init calls
 * testsupport::failOnWarnings before every test function.
 */
#include "tfabout.h"
#include "wheeltokeyfilter.h"
#include "windowdriver.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Every text label. textsShownWholeAndApart uses its order, followed by Image1 and Panel2, as the
// indices it stores in its pixel grid.
const QStringList LabelNames = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};

QWidget *part(const TFAbout &about, const QString &name)
{
    // findChild searches all descendants and returns null when none has the name. Callers that
    // depend on the part check it with QVERIFY2.
    return about.findChild<QWidget *>(name);
}

QLabel *label(const TFAbout &about, const QString &name)
{
    return about.findChild<QLabel *>(name);
}

// Stands in for the browser: records each address a link asks to open.
struct Opener {
    QList<QUrl> opened;
    bool succeeds = true;

    TFAbout::UrlOpener function()
    {
        // Captures this: each call appends to this Opener's list and returns succeeds as it stands
        // at call time. Setting succeeds after function() still takes effect.
        return [this](const QUrl &url) {
            opened << url;
            return succeeds;
        };
    }
};

// Records the keys pressed on the widget it watches.
class KeyRecorder : public QObject {
public:
    QList<int> pressed;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            pressed << static_cast<QKeyEvent *>(event)->key();
        // Returns false so the key still reaches the watched widget.
        return false;
    }
};

// Runs about.exec() as the main window's button does, calls whileOpen once the window is
// active, then closes it as its title bar's close button does. A watchdog ends a run that
// never gets that far, so a fault fails the test instead of hanging it.
int runModal(TFAbout &about, const std::function<void()> &whileOpen)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // A single-shot reject after 10 s ends exec() even if the queued call below never closes the
    // window.
    QObject::connect(&watchdog, &QTimer::timeout, &about, &QDialog::reject);
    watchdog.start(10000);
    // Queued with zero delay, so it runs only once exec() has started its event loop. exec()
    // blocks, so nothing placed after it could act while the window is open.
    QTimer::singleShot(0, &about, [&] {
        // A desktop activates a newly shown modal window; the offscreen platform leaves it
        // to the caller.
        about.activateWindow();
        // If the window never becomes active within qWaitFor's timeout, whileOpen is skipped. The
        // window is still closed, and the caller's later checks then fail.
        if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }))
            whileOpen();
        about.close();
    });
    return about.exec();
}

// The pixels a widget paints, on a transparent canvas the size of the window.
QImage ink(const QWidget *widget)
{
    // The canvas is window-sized and the widget is drawn at its own position. Pixel coordinates
    // are therefore window coordinates, so the parts can be compared in one grid.
    QImage canvas(widget->window()->size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // Empty render flags draw neither the window background nor child widgets, so only what this
    // widget paints lands on the canvas. render is non-const, hence the cast.
    const_cast<QWidget *>(widget)->render(&canvas, widget->pos(), QRegion(), QWidget::RenderFlags());
    return canvas;
}

// The faces the window's positions were designed in.
bool isDesignedFace(const QFont &font)
{
    // QFontInfo reports the family actually matched rather than the one requested, so a
    // substituted face returns false.
    const QString family = QFontInfo(font).family();
    return family == "MS Sans Serif" || family == "Microsoft Sans Serif";
}

bool isBlue(QRgb pixel)
{
    // Needs alpha above half, and blue more than 80 above both red and green. (0,0,255) passes;
    // (100,100,150) fails.
    return qAlpha(pixel) > 128 && qBlue(pixel) > qRed(pixel) + 80 && qBlue(pixel) > qGreen(pixel) + 80;
}

bool isDarkGrey(QRgb pixel)
{
    const int spread =
        std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    // Near-neutral and dark. (40,40,40) has spread 0 and grey 40, so it passes. (0,0,128) has grey
    // 20 but spread 128, so it fails.
    return qAlpha(pixel) > 128 && qGray(pixel) < 96 && spread < 40;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::failOnWarnings(); }

    void window();
    void texts_data();
    void texts();
    void geometry_data();
    void geometry();
    void sentenceReadsAsOneLine();
    void textsShownWholeAndApart();
    void typeface();
    void looks_data();
    void looks();
    void logoAndIcon();
    void shownModallyAgainAndAgain();
    void clicks_data();
    void clicks();
    void failedOpenReportsNothing();
    void wheelTurnArrivesAsArrowKey_data();
    void wheelTurnArrivesAsArrowKey();
};

void TestAbout::window()
{
    TFAbout about;
    QCOMPARE(about.windowTitle(), QString("О программе"));
    QCOMPARE(about.size(), QSize(480, 180));
    // Minimum and maximum equal the size, so the window cannot be resized.
    QCOMPARE(about.minimumSize(), QSize(480, 180));
    QCOMPARE(about.maximumSize(), QSize(480, 180));
    QVERIFY(about.isModal());
    // Closing must only hide the window: shownModallyAgainAndAgain and failedOpenReportsNothing
    // reuse one dialog.
    QVERIFY(!about.testAttribute(Qt::WA_DeleteOnClose));

    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void TestAbout::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");

    const auto exactly = [](const char *text) {
        // Escaped and anchored, so the whole text must match literally, including the double space
        // after "профиль,".
        return QRegularExpression::anchoredPattern(QRegularExpression::escape(QString::fromUtf8(text)));
    };
    QTest::newRow("Label1") << "Label1"
                            << exactly("\"Балкосбор\" - это база данных металлических профилей. Особенность "
                                       "программы - характеристики, содержащиеся в ГОСТе (ТУ,СТО) на тот или "
                                       "иной профиль,  посчитаны исходя из геометрических размеров, пользуясь "
                                       "формулами сопромата. Как выяснилось - имеется довольно значительное "
                                       "количество");
    QTest::newRow("Label2") << "Label2" << exactly("расхождений с данными, публикуемыми в различных справочниках.");
    QTest::newRow("Label3") << "Label3" << exactly("Балкосборы были составлены авторами");
    QTest::newRow("Label4") << "Label4" << exactly("этой");
    QTest::newRow("Label5") << "Label5" << exactly("программы.");
    // Only the shape of the address is fixed, not the address itself.
    QTest::newRow("Label6 e-mail") << "Label6" << QString(R"(^E-mail: [^\s@]+@[^\s@]+\.[a-z]+$)");
    QTest::newRow("Label7 web site") << "Label7" << QString(R"(^https?://[a-z0-9.-]+\.[a-z]+(/\S*)?$)");
}

void TestAbout::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    TFAbout about;
    const QLabel *text = label(about, name);
    QVERIFY2(text, qPrintable(name));
    const QRegularExpression expected(pattern);
    QVERIFY(expected.isValid());
    QVERIFY2(expected.match(text->text()).hasMatch(), qPrintable(text->text()));
    // Plain text format keeps the text from being read as rich text or markup.
    QCOMPARE(text->textFormat(), Qt::PlainText);
}

void TestAbout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("followsWord");

    // An empty size: the part is as large as its text. A word that follows another in the
    // sentence of Label3 to Label5 keeps its designed place only in the designed face.
    QTest::newRow("Image1") << "Image1" << QRect(8, 8, 120, 120) << false;
    QTest::newRow("Label1") << "Label1" << QRect(136, 8, 337, 73) << false;
    // Label1 spans rows 8 to 80 and Label2 starts at 72, so their rectangles overlap by nine rows.
    // Only their painted pixels must stay apart (textsShownWholeAndApart).
    QTest::newRow("Label2") << "Label2" << QRect(136, 72, 337, 29) << false;
    QTest::newRow("Label3") << "Label3" << QRect(136, 100, 0, 0) << false;
    QTest::newRow("Label4") << "Label4" << QRect(349, 100, 0, 0) << true;
    QTest::newRow("Label5") << "Label5" << QRect(377, 100, 0, 0) << true;
    QTest::newRow("Panel2") << "Panel2" << QRect(8, 140, 465, 3) << false;
    QTest::newRow("Label6") << "Label6" << QRect(312, 144, 0, 0) << false;
    QTest::newRow("Label7") << "Label7" << QRect(312, 160, 0, 0) << false;
}

void TestAbout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QFETCH(bool, followsWord);
    TFAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QWidget *widget = part(about, name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget(), &about);
    QVERIFY(widget->isVisible());
    // A following word's x depends on how wide the preceding words are drawn, so a substitute face
    // is held only to its top.
    if (followsWord && !isDesignedFace(about.font()))
        QCOMPARE(widget->y(), expected.y());
    else
        QCOMPARE(widget->pos(), expected.topLeft());
    // An empty expected rectangle, such as 0x0, means the part must be exactly its size hint.
    QCOMPARE(widget->size(), expected.isEmpty() ? widget->sizeHint() : expected.size());
}

// Label3, the link Label4 and Label5 read as one sentence on one line: one baseline, and
// about a space between the words as they are drawn.
void TestAbout::sentenceReadsAsOneLine()
{
    TFAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QStringList words = {"Label3", "Label4", "Label5"};
    const int space = QFontMetrics(about.font()).horizontalAdvance(' ');

    int previousRight = -1;
    for (const QString &name : words) {
        const QWidget *word = part(about, name);
        // Same top and same height as Label3 for each word.
        QCOMPARE(word->y(), part(about, "Label3")->y());
        QCOMPARE(word->height(), part(about, "Label3")->height());
        // The painted pixels' leftmost and rightmost columns give where each word is really drawn,
        // not its widget edges.
        const QImage painted = ink(word);
        int left = painted.width();
        int right = -1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (qAlpha(painted.pixel(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(right >= 0, qPrintable(name + " paints nothing"));
        if (previousRight >= 0) {
            // Counts the empty columns between words. A previous right edge at 340 and a left edge
            // at 344 give a gap of 3.
            const int gap = left - previousRight - 1;
            QVERIFY2(gap >= 1 && gap <= 3 * space, qPrintable(QString("%1 px before %2").arg(gap).arg(name)));
        }
        previousRight = right;
    }
}

// Whatever face stands in for the designed one, every text is shown whole and no two
// texts (nor a text and the logo or the separator) touch, as a reader sees them.
void TestAbout::textsShownWholeAndApart()
{
    TFAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    for (const QString &name : LabelNames) {
        const QLabel *text = label(about, name);
        QVERIFY2(text, qPrintable(name));
        // The label's whole rectangle lies inside the window.
        QVERIFY2(QRect(QPoint(), about.size()).contains(text->geometry()), qPrintable(name));
        // A wrapping label needs the height its width demands. A single-line label needs its
        // hinted width.
        if (text->wordWrap())
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(), qPrintable(name));
        else
            QVERIFY2(text->sizeHint().width() <= text->width(), qPrintable(name));
    }

    const int width = about.width();
    const int height = about.height();
    // One entry per window pixel, holding the index into parts of the part that painted it, or -1.
    std::vector<int> owner(size_t(width) * size_t(height), -1);
    QStringList parts = LabelNames;
    parts << "Image1"
          << "Panel2";
    for (int index = 0; index < parts.size(); ++index) {
        const QWidget *widget = part(about, parts[index]);
        QVERIFY2(widget, qPrintable(parts[index]));
        const QImage painted = ink(widget);
        QList<QPoint> mine;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (qAlpha(painted.pixel(x, y)) == 0)
                    continue;
                mine << QPoint(x, y);
                // Checks the pixel itself and its eight neighbours against earlier parts only. So
                // overlapping and even diagonally adjacent parts fail, and a part never clashes
                // with itself.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                            continue;
                        const int other = owner[size_t(ny) * size_t(width) + size_t(nx)];
                        if (other != -1)
                            QFAIL(qPrintable(
                                QString("%1 touches %2 at %3,%4").arg(parts[index], parts[other]).arg(x).arg(y)));
                    }
                }
            }
        }
        // Image1 and Panel2 are not required to paint anything here. Every label is.
        if (parts[index].startsWith("Label"))
            QVERIFY2(!mine.isEmpty(), qPrintable(parts[index] + " paints nothing"));
        for (const QPoint &p : mine)
            owner[size_t(p.y()) * size_t(width) + size_t(p.x())] = index;
    }
}

void TestAbout::typeface()
{
    TFAbout about;
    const QFont font = about.font();
    // The first family requested. value(0) yields an empty string when no family is set, which
    // fails the comparison.
    QCOMPARE(font.families().value(0), QString("MS Sans Serif"));
    QFont at8pt = font;
    at8pt.setPointSize(8);
    // The same font at 8 pt. 8 pt is 8/72 inch, so at 96 dpi this is about 10.7 px before
    // matching.
    const int designedPixels = QFontInfo(at8pt).pixelSize();
    const QFontInfo shown(font);
    if (isDesignedFace(font))
        QCOMPARE(shown.pixelSize(), designedPixels);
    // A substitute may be made smaller to keep the layout, but stays readable.
    QVERIFY2(shown.pixelSize() >= 8 && shown.pixelSize() <= designedPixels,
             qPrintable(QString("%1 px").arg(shown.pixelSize())));

    for (const QString &name : LabelNames) {
        const QFontInfo inLabel(label(about, name)->font());
        // Every label shows the dialog's own face and pixel size.
        QCOMPARE(inLabel.family(), shown.family());
        QCOMPARE(inLabel.pixelSize(), shown.pixelSize());
    }
}

void TestAbout::looks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isLink");

    for (const QString &name : LabelNames)
        QTest::newRow(qPrintable(name)) << name << (name == "Label4" || name == "Label7");
}

void TestAbout::looks()
{
    QFETCH(QString, name);
    QFETCH(bool, isLink);
    TFAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QLabel *text = label(about, name);

    QCOMPARE(text->font().underline(), isLink);
    QCOMPARE(text->cursor().shape(), isLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QImage painted = ink(text);
    int blue = 0;
    int dark = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb pixel = painted.pixel(x, y);
            blue += isBlue(pixel);
            dark += isDarkGrey(pixel);
        }
    }
    // A link must show some blue and no dark grey; plain text the reverse.
    if (isLink) {
        QVERIFY2(blue > 0, "a link is drawn blue");
        QCOMPARE(dark, 0);
    } else {
        QCOMPARE(blue, 0);
        QVERIFY2(dark > 0, "plain text is drawn dark");
    }
}

void TestAbout::logoAndIcon()
{
    TFAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage logo = ink(part(about, "Image1"));
    QSet<QRgb> colours;
    // Scans window coordinates 8 to 127, Image1's designed rectangle. More than one colour there
    // rules out a blank or solid area.
    for (int y = 8; y < 128; ++y)
        for (int x = 8; x < 128; ++x)
            if (qAlpha(logo.pixel(x, y)) > 0)
                colours << logo.pixel(x, y);
    QVERIFY2(colours.size() > 1, "the logo is drawn");
    QVERIFY(!about.windowIcon().isNull());
}

void TestAbout::shownModallyAgainAndAgain()
{
    QWidget mainWindow;
    // The main window is small and near the corner, while the expected centre is the screen's
    // available-area centre.
    mainWindow.setGeometry(10, 10, 200, 150);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    QPointer<TFAbout> about = new TFAbout(&mainWindow);
    const QPoint screenCentre = mainWindow.screen()->availableGeometry().center();
    for (int round = 0; round < 3; ++round) {
        bool visible = false;
        QWidget *modal = nullptr;
        QPoint centre;
        runModal(*about, [&] {
            visible = about->isVisible();
            modal = QApplication::activeModalWidget();
            centre = about->frameGeometry().center();
            // Moved by the user; the next showing is centred again.
            about->move(0, 0);
        });
        // Runs any pending deleteLater, so a deletion on close would already have nulled the
        // QPointer checked below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(about, "closing only hides the window");
        QVERIFY(visible);
        QCOMPARE(modal, about.data());
        // Within 2 px, Manhattan distance, of the screen's centre in each of the three rounds.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QString("centre %1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(!about->isVisible());
        QVERIFY(mainWindow.isVisible());
    }
}

void TestAbout::clicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("releasedOn");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("expected");

    // "shown" stands for the address the clicked label shows.
    const QStringList none;
    QTest::newRow("этой opens the authors' page")
        << "Label4" << Qt::LeftButton << "Label4" << false << QStringList{TFAbout::AuthorsPage};
    QTest::newRow("site opens the address it shows")
        << "Label7" << Qt::LeftButton << "Label7" << false << QStringList{"shown"};
    // A double click still yields exactly one opening.
    QTest::newRow("double click opens once") << "Label7" << Qt::LeftButton << "Label7" << true << QStringList{"shown"};
    QTest::newRow("right button") << "Label4" << Qt::RightButton << "Label4" << false << none;
    QTest::newRow("middle button") << "Label7" << Qt::MiddleButton << "Label7" << false << none;
    QTest::newRow("released off the link") << "Label4" << Qt::LeftButton << "Image1" << false << none;
    QTest::newRow("dragged onto the other link") << "Label4" << Qt::LeftButton << "Label7" << false << none;
    QTest::newRow("pressed elsewhere, released on the link") << "Label3" << Qt::LeftButton << "Label4" << false << none;
    QTest::newRow("plain word before the link") << "Label3" << Qt::LeftButton << "Label3" << false << none;
    QTest::newRow("plain word after the link") << "Label5" << Qt::LeftButton << "Label5" << false << none;
    QTest::newRow("e-mail is not a link") << "Label6" << Qt::LeftButton << "Label6" << false << none;
    QTest::newRow("paragraph") << "Label1" << Qt::LeftButton << "Label1" << false << none;
}

void TestAbout::clicks()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, releasedOn);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, expected);

    TFAbout about;
    Opener opener;
    about.setUrlOpener(opener.function());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QWindow *window = about.windowHandle();
    const QWidget *pressed = part(about, name);
    const QWidget *released = part(about, releasedOn);
    QVERIFY(pressed && released);

    // Within the text, so the point is on the label whatever the face.
    const auto spot = [](const QWidget *widget) { return widget->pos() + QPoint(3, 5); };
    if (doubleClick) {
        QTest::mouseDClick(window, button, {}, spot(pressed));
    } else {
        QTest::mousePress(window, button, {}, spot(pressed));
        QTest::mouseRelease(window, button, {}, spot(released));
    }

    QList<QUrl> expectedUrls;
    for (const QString &address : expected)
        expectedUrls << QUrl(address == "shown" ? label(about, name)->text() : address);
    QCOMPARE(opener.opened, expectedUrls);
    // Clicking a link leaves the dialog open.
    QVERIFY(about.isVisible());
}

// A link that cannot be opened shows no message and leaves the window as it was.
void TestAbout::failedOpenReportsNothing()
{
    TFAbout about;
    Opener opener;
    opener.succeeds = false;
    about.setUrlOpener(opener.function());

    // Both links are clicked in one dialog, each in its own modal run.
    for (const char *link : {"Label4", "Label7"}) {
        QStringList intruders;
        runModal(about, [&] {
            // Windows already open before the click are not counted as intruders.
            const QWidgetList before = QApplication::topLevelWidgets();
            // Fires inside any message loop the click might start, and ends it.
            QTimer::singleShot(0, &about, [&] {
                if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &about) {
                    intruders << modal->metaObject()->className();
                    modal->close();
                }
            });
            QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, part(about, link)->pos() + QPoint(3, 5));
            QCoreApplication::processEvents();
            // Also catches a non-modal window the click showed.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget != &about && !before.contains(widget))
                    intruders << widget->metaObject()->className();
        });
        QVERIFY2(intruders.isEmpty(), qPrintable(intruders.join(", ")));
    }
    // Each click still reached the opener, even though both openings failed.
    QCOMPARE(opener.opened.size(), 2);
}

void TestAbout::wheelTurnArrivesAsArrowKey_data()
{
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("key");

    // 120 is one wheel notch in Qt's angle delta, eighths of a degree. -480 is four notches, yet
    // still one key is expected.
    QTest::newRow("away from the user") << 120 << int(Qt::Key_Up);
    QTest::newRow("toward the user") << -120 << int(Qt::Key_Down);
    QTest::newRow("a long turn toward the user") << -480 << int(Qt::Key_Down);
}

// The application's wheel hook serves the About window too: the turn becomes one arrow key
// at whatever has the focus there, and the window stays open.
void TestAbout::wheelTurnArrivesAsArrowKey()
{
    QFETCH(int, turn);
    QFETCH(int, key);

    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    WheelToKeyFilter hook(&mainWindow);
    // Installed on the application, so it sees events for every widget, including the dialog's
    // children. It is removed after the run, before the hook is destroyed.
    qApp->installEventFilter(&hook);
    TFAbout about(&mainWindow);

    QWidget *focus = nullptr;
    KeyRecorder recorder;
    bool openAfter = false;
    runModal(about, [&] {
        focus = QApplication::focusWidget();
        if (!focus)
            return;
        focus->installEventFilter(&recorder);
        // The wheel goes to the child under Label1's centre, with the position mapped into that
        // child and the global point taken from the dialog.
        const QPoint at = part(about, "Label1")->geometry().center();
        QWidget *under = about.childAt(at);
        // Zero pixel delta and a vertical angle delta of turn, with no buttons, modifiers or
        // scroll phase.
        QWheelEvent wheel(QPointF(under->mapFrom(&about, at)), QPointF(about.mapToGlobal(at)), QPoint(),
                          QPoint(0, turn), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
        QCoreApplication::processEvents();
        openAfter = about.isVisible();
    });
    qApp->removeEventFilter(&hook);

    QVERIFY2(focus, "the About window holds the focus");
    // The recorded focus belongs to the dialog or one of its descendants.
    QVERIFY(focus == &about || about.isAncestorOf(focus));
    // Exactly one key, whatever the length of the turn.
    QCOMPARE(recorder.pressed, QList<int>{key});
    QVERIFY(openAfter);
}

QTEST_MAIN(TestAbout)
#include "tst_tfabout.moc"
