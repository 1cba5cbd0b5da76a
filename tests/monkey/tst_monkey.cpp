// A monkey on the real main window with the delivered catalogue and the real About window:
// thousands of random clicks in the tree, keys, wheel turns, header drags, About openings,
// copies and the grid's context menu with its save dialog, with the window's invariants
// (invariants.h) and what the oracle expects of each action (oracle.h) checked after every
// single event.
//
// Replay a failure with the seed it prints: MONKEY_SEED=<seed> (MONKEY_EVENTS=<n> runs a
// longer or shorter walk).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "application.h"
#include "programwindows.h"
#include "cardmonkey.h"
#include "catalogue/delivered.h"
#include "mainwindowdriver.h"
#include "invariants.h"
#include "modaldialogs.h"
#include "programversion.h"
#include "oracle.h"
#include "searchmonkey.h"
#include "selection_monkey.h"
#include "profilelistmonkey.h"
#include "tfabout.h"
#include "tform1.h"

namespace {

constexpr unsigned long long defaultSeed = 20240611;
constexpr long defaultEvents = 10000;
constexpr std::size_t eventsKept = 16; // shown with a failure

using monkey::columnCount;
using monkey::describe;

} // namespace

class Monkey : public QObject, private WindowDriver {
    Q_OBJECT

public:
    Monkey(QString home, unsigned long long seed, long events)
        : home_(std::move(home)), seed_(seed), target_(events), random_(seed)
    {}

private:
    QString home_;
    unsigned long long seed_;
    long target_;
    std::mt19937_64 random_; // its output is fixed by the standard: a seed replays anywhere
    monkey::Oracle oracle_;
    std::unique_ptr<monkey::Invariants> invariants_;

    std::unique_ptr<TForm1> form_;
    QPointer<TFAbout> about_;
    std::unique_ptr<QAbstractItemModelTester> modelTester_;
    std::unique_ptr<SearchMonkey> searchMonkey_;
    ProgramWindows *windows_ = nullptr; // owned by the main window
    std::unique_ptr<SelectionMonkey> selection_;
    std::unique_ptr<ProfileListMonkey> listMonkey_;
    std::unique_ptr<CardMonkey> cards_;

    long events_ = 0;
    std::deque<QString> recent_;
    QString failure_;
    QString chosenFile_;  // the one file the walk may write, chosen in the save dialog
    long savedRows_ = -1; // the rows the grid showed when it was last saved; -1: none due

    // What the walk reached, so a monkey that does nothing cannot pass.
    struct {
        int leafClicks = 0, categoryClicks = 0, aboutOpenings = 0, blockedClicks = 0, headerDrags = 0;
        int gridKeys = 0, treeKeys = 0, columnsMoved = 0, roundTubeCaption = 0, emptyGrid = 0;
        int copies = 0, gridMenus = 0, saveDialogs = 0, saves = 0;
        int profilesFound = 0, standardsFound = 0;
    } reached_;

    std::size_t pick(std::size_t n) { return std::size_t(random_() % n); }
    int between(int low, int high) { return low + int(pick(std::size_t(high - low + 1))); } // inclusive
    bool chance(int percent) { return int(pick(100)) < percent; }

    QHeaderView *captions() const { return grid()->horizontalHeader(); }

    void note(const QString &event)
    {
        recent_.push_back(QStringLiteral("#%1 %2").arg(events_).arg(event));
        if (recent_.size() > eventsKept)
            recent_.pop_front();
    }

    void fail(const QString &what)
    {
        if (!failure_.isEmpty())
            return;
        failure_ = QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
                       .arg(seed_)
                       .arg(events_)
                       .arg(what, recent_.size() ? QStringList(recent_.begin(), recent_.end()).join("\n  ") : "none");
    }

    QString violation()
    {
        if (QString bad = listMonkey_->violation(); !bad.isEmpty())
            return bad;
        if (QString bad = cards_->violation(); !bad.isEmpty())
            return bad;
        if (QString bad = invariants_->violation(oracle_.expected); !bad.isEmpty())
            return bad;
        if (savedRows_ >= 0) {
            if (QString bad = monkey::Oracle::savedFileMismatch(chosenFile_, savedRows_); !bad.isEmpty())
                return bad;
            ++reached_.saves;
            savedRows_ = -1;
        }
        return {};
    }

    // Sets a marker on the clipboard, then checks after `copy` what the oracle expects of it.
    template <typename Copy> void checkCopy(bool everyRow, Copy copy)
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("monkey"));
        const long rows = long(oracle_.expected.rows.size());
        copy();
        reached_.copies += rows > 0;
        if (QString bad = oracle_.copyMismatch(rows, everyRow, QGuiApplication::clipboard()->text()); !bad.isEmpty())
            fail(bad);
    }

    void check()
    {
        if (QString bad = violation(); !bad.isEmpty())
            fail(bad);
        // What the walk reached.
        for (int visual = 0; visual < int(columnCount); ++visual)
            if (captions()->logicalIndex(visual) != visual) {
                ++reached_.columnsMoved;
                break;
            }
        reached_.roundTubeCaption += form_->columnByField("B")->caption() == "d, см";
        reached_.emptyGrid += oracle_.expected.rows.empty();
    }

    // A click the tree reports runs the filter on the node selected once the click is done.
    void clickReported()
    {
        if (const QTreeWidgetItem *node = oracle_.clickReported())
            ++(node->parent() != nullptr ? reached_.leafClicks : reached_.categoryClicks);
    }

    bool modal() const { return QApplication::activeModalWidget() != nullptr; }

    // The nodes the tree shows at the moment, at least partly.
    QList<QTreeWidgetItem *> nodesOnScreen() const
    {
        QList<QTreeWidgetItem *> nodes;
        const QRect visible = tree()->viewport()->rect();
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (tree()->visualItemRect(*it).intersects(visible))
                nodes << *it;
        return nodes;
    }

    // A right click may open a popup menu (a scroll bar's); it runs its own loop, so it is
    // dealt with from inside it, as a user does: Escape, or an entry chosen by the keys.
    void answerPopupSoon()
    {
        QTimer::singleShot(0, this, [this] {
            QWidget *popup = QApplication::activePopupWidget();
            if (popup == nullptr)
                return;
            auto *menu = qobject_cast<QMenu *>(popup);
            const bool gridMenu = menu != nullptr && menu->parent() == grid();
            reached_.gridMenus += gridMenu;
            if (chance(50)) {
                note("popup menu closed by Escape");
                QTest::keyClick(popup, Qt::Key_Escape);
            } else {
                const int downs = between(1, 8);
                for (int i = 0; i < downs; ++i)
                    QTest::keyClick(popup, Qt::Key_Down);
                const QString entry = menu != nullptr && menu->activeAction() ? menu->activeAction()->text() : "";
                note(QStringLiteral("popup menu: %1 x Down (%2), Return").arg(downs).arg(entry));
                auto enter = [popup] { QTest::keyClick(popup, Qt::Key_Return); };
                if (gridMenu && entry.startsWith("Копировать"))
                    checkCopy(entry != "Копировать строку", enter);
                else if (gridMenu && entry == "Сохранить таблицу…")
                    answerSaveDialog(enter);
                else
                    enter();
            }
            if (QApplication::activePopupWidget() == popup)
                popup->close();
        });
    }

    // Runs `open`, which brings up the save dialog, and answers the dialog from inside its
    // loop as a user does: Escape, or the chosen file's name typed and Return; a question
    // whether to replace the file gets Yes or No. A failed save's message box is a fault.
    template <typename Open> void answerSaveDialog(Open open)
    {
        bool typed = false;
        bool answering = false; // the dialog is being answered: its events run meanwhile
        auto answer = [this, &typed, &answering] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                if (qobject_cast<QFileDialog *>(box->parentWidget()) == nullptr) {
                    fail("the save failed: " + box->text());
                    box->reject();
                    return;
                }
                const bool replace = chance(70);
                note(replace ? "replace the file: Yes" : "replace the file: No");
                if (!replace)
                    savedRows_ = -1;
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (dialog == nullptr || !dialog->isVisible() || answering)
                return;
            answering = true;
            dialog->activateWindow();
            for (int i = 0; i < 20 && QApplication::activeWindow() != dialog; ++i)
                QCoreApplication::processEvents();
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            if (typed || name == nullptr || chance(30)) {
                note("save dialog closed by Escape");
                QTest::keyClick(dialog, Qt::Key_Escape);
                answering = false;
                return;
            }
            typed = true;
            note("save dialog: the chosen file typed, Return");
            savedRows_ = long(oracle_.expected.rows.size());
            // Set, not typed: QTest types ASCII only, and typing would open the completer.
            name->setText(chosenFile_);
            QTest::keyClick(name, Qt::Key_Return);
            answering = false;
        };
        // A timer is not called again while its own call runs: Return in the dialog may
        // open the question whether to replace the file, which the second one answers.
        QTimer dialogs, questions;
        for (QTimer *poll : {&dialogs, &questions}) {
            poll->setInterval(5);
            connect(poll, &QTimer::timeout, this, answer);
            poll->start();
        }
        ++reached_.saveDialogs;
        open();
    }

    void treeClick()
    {
        QWidget *viewport = tree()->viewport();
        const QList<QTreeWidgetItem *> nodes = nodesOnScreen();
        QWidget *target = viewport;
        QPoint at;
        QString where;
        const int spot = int(pick(100));
        if (spot < 40 && !nodes.isEmpty()) {
            QTreeWidgetItem *node = nodes[qsizetype(pick(std::size_t(nodes.size())))];
            const QRect rect = tree()->visualItemRect(node).intersected(viewport->rect());
            at = chance(50) ? rect.center()
                            : QPoint(between(rect.left(), rect.right()), between(rect.top(), rect.bottom()));
            where = "on " + describe(node);
        } else if (spot < 60 && !nodes.isEmpty()) {
            QList<QTreeWidgetItem *> categories;
            for (QTreeWidgetItem *node : nodes)
                if (node->parent() == nullptr)
                    categories << node;
            if (categories.isEmpty())
                return treeClick();
            QTreeWidgetItem *category = categories[qsizetype(pick(std::size_t(categories.size())))];
            const QRect rect = tree()->visualItemRect(category);
            at = QPoint(rect.left() - tree()->indentation() / 2,
                        std::clamp(rect.center().y(), 0, viewport->height() - 1));
            where = "on the expand button of " + describe(category);
        } else if (spot < 90) {
            at = QPoint(between(0, viewport->width() - 1), between(0, viewport->height() - 1));
            where = "anywhere";
        } else {
            target = tree(); // frame and scroll bars included
            at = QPoint(between(0, tree()->width() - 1), between(0, tree()->height() - 1));
            where = "anywhere, frame and scroll bars included";
        }

        const int kind = int(pick(100));
        const Qt::MouseButton button = kind < 75 || kind >= 88 ? Qt::LeftButton : Qt::RightButton;
        const bool twice = kind >= 88;
        note(QStringLiteral("%1 at (%2, %3) of the tree's %4 %5")
                 .arg(twice                      ? "double click"
                      : button == Qt::LeftButton ? "left click"
                                                 : "right click")
                 .arg(at.x())
                 .arg(at.y())
                 .arg(target == viewport ? "client area," : "widget,", where));
        // The click report belongs to the client area alone.
        const bool inClientArea =
            target->rect().contains(at) && (target == viewport || target->childAt(at) == viewport);
        const bool blocked = modal();
        answerPopupSoon();
        if (twice)
            doubleClick(target, at);
        else
            click(target, at, button);
        if (blocked)
            ++reached_.blockedClicks;
        else if (button == Qt::LeftButton && inClientArea)
            clickReported();
    }

    void key()
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        static const Key keys[] = {
            {Qt::Key_Up, {}, "Up"},
            {Qt::Key_Down, {}, "Down"},
            {Qt::Key_Left, {}, "Left"},
            {Qt::Key_Right, {}, "Right"},
            {Qt::Key_Tab, {}, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Home, {}, "Home"},
            {Qt::Key_End, {}, "End"},
            {Qt::Key_PageUp, {}, "PgUp"},
            {Qt::Key_PageDown, {}, "PgDn"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+C"},
        };
        const Key &k = keys[pick(std::size(keys))];
        QWidget *focused = QApplication::focusWidget();
        note(QStringLiteral("key %1 to %2").arg(k.name, focused ? focused->objectName() : "no widget"));
        if (focused == nullptr)
            return;
        reached_.gridKeys += focused == grid();
        reached_.treeKeys += focused == tree();
        auto press = [&] { QTest::keyClick(focused, k.key, k.modifiers); };
        if (focused == grid() && k.key == Qt::Key_C)
            checkCopy(k.modifiers & Qt::ShiftModifier, press);
        else
            press();
    }

    void wheel(QWidget *window)
    {
        QList<QWidget *> controls = window->findChildren<QWidget *>();
        controls.removeIf([](const QWidget *control) { return !control->isVisible(); });
        controls << window;
        QWidget *over = controls[qsizetype(pick(std::size_t(controls.size())))];
        static const int angles[] = {120, -120, 240, -240, 15, -15, 720, -360};
        const int angle = angles[pick(std::size(angles))];
        const Qt::Orientation orientation = chance(10) ? Qt::Horizontal : Qt::Vertical;
        note(QStringLiteral("wheel %1 %2 over %3 (%4)")
                 .arg(orientation == Qt::Vertical ? "vertical" : "horizontal")
                 .arg(angle)
                 .arg(over->objectName(), over->metaObject()->className()));
        turnWheel(over, angle, orientation);
    }

    // A real press, moves and release on the grid's captions: a move of a column, or a
    // resize when the press lands on a border.
    void headerDrag()
    {
        QWidget *viewport = captions()->viewport();
        QList<int> shown;
        for (int logical = 0; logical < captions()->count(); ++logical)
            if (!captions()->isSectionHidden(logical) && captions()->sectionSize(logical) > 0)
                shown << logical;
        const int from = shown[qsizetype(pick(std::size_t(shown.size())))];
        const int start = captions()->sectionViewportPosition(from);
        const int x0 = std::clamp(between(start, start + captions()->sectionSize(from) - 1), 0, viewport->width() - 1);
        const int x1 = between(0, viewport->width() - 1);
        const int y = between(0, viewport->height() - 1);
        note(QStringLiteral("header drag of %1 from x %2 to x %3 at y %4")
                 .arg(grid()->model()->headerData(from, Qt::Horizontal).toString())
                 .arg(x0)
                 .arg(x1)
                 .arg(y));
        ++reached_.headerDrags;
        press(viewport, QPoint(x0, y));
        const int step = x1 >= x0 ? between(10, 60) : -between(10, 60);
        for (int x = x0; step > 0 ? x < x1 : x > x1; x += step)
            move(viewport, QPoint(x, y));
        move(viewport, QPoint(x1, y));
        release(viewport, QPoint(x1, y));
    }

    void gridClick()
    {
        QWidget *viewport = grid()->viewport();
        const QPoint at(between(0, viewport->width() - 1), between(0, viewport->height() - 1));
        const int kind = int(pick(100));
        const bool twice = kind < 15;
        const bool right = kind >= 60;
        note(QStringLiteral("%1 in the grid at (%2, %3)")
                 .arg(twice   ? "double click"
                      : right ? "right click"
                              : "click")
                 .arg(at.x())
                 .arg(at.y()));
        answerPopupSoon();
        if (twice)
            doubleClick(viewport, at);
        else
            click(viewport, at, right ? Qt::RightButton : Qt::LeftButton);
    }

    // Button1 opens the About window modally; while it is open a few events go to it and
    // to the blocked main window, then it is closed the way a user closes it.
    void aboutWindow()
    {
        note("click on Button1");
        ++reached_.aboutOpenings;
        bool ran = false;
        QTimer whileOpen; // scoped: never fires after this function, whatever Button1 did
        whileOpen.setSingleShot(true);
        connect(&whileOpen, &QTimer::timeout, about_, [this, &ran] {
            ran = true;
            if (!about_->isVisible() || QApplication::activeModalWidget() != about_) {
                fail("Button1 did not show the About window modally");
                about_->reject();
                return;
            }
            // A desktop activates a new modal window; the offscreen platform leaves it to us.
            about_->activateWindow();
            for (int i = 0; i < 20 && QApplication::activeWindow() != about_; ++i)
                QCoreApplication::processEvents();
            check();
            for (int i = between(0, 4); i > 0 && failure_.isEmpty() && events_ + 1 < target_;
                 --i) { // the close is one more
                ++events_;
                switch (pick(3)) {
                case 0:
                    key();
                    break;
                case 1:
                    wheel(about_);
                    break;
                default:
                    treeClick();
                    break; // the main window is blocked
                }
                QCoreApplication::processEvents();
                check();
            }
            ++events_;
            switch (pick(3)) {
            case 0:
                note("About closed by Escape");
                QTest::keyClick(about_, Qt::Key_Escape);
                break;
            case 1:
                note("About closed by close()");
                about_->close();
                break;
            default:
                note("About rejected");
                about_->reject();
                break;
            }
        });
        // Whatever happens, the modal loop ends.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, about_, [this] {
            fail("the About window stayed open");
            about_->reject();
        });
        watchdog.start(20000);
        whileOpen.start(0);
        click(button(), button()->rect().center());
        if (!ran)
            fail("Button1 did not open the About window");
        if (about_->isVisible())
            fail("the About window is still open");
        // Back on the main window, as a desktop does when a modal window closes.
        if (QApplication::activeWindow() != form_.get()) {
            form_->activateWindow();
            for (int i = 0; i < 20 && QApplication::activeWindow() != form_.get(); ++i)
                QCoreApplication::processEvents();
        }
    }

    // A search in the search field; a choice shows its standard as a click on the leaf does,
    // and a profile's row becomes current. The tree's selected leaf, the filter, the picture
    // and the current row must agree on it.
    void search()
    {
        const SearchMonkey::Outcome outcome = searchMonkey_->act();
        if (!outcome.failure.isEmpty())
            return fail(outcome.failure);
        if (!outcome.chosen)
            return;
        ++(outcome.storedRow ? reached_.profilesFound : reached_.standardsFound);
        if (QString bad = oracle_.searchChose(outcome); !bad.isEmpty())
            fail(bad);
    }

    // An episode in the selection window; a chosen result changes what the main window shows.
    void selectionWindow()
    {
        const std::optional<std::size_t> shown = selection_->episode();
        if (!selection_->failure().isEmpty())
            fail(selection_->failure());
        if (shown)
            oracle_.resultShown(*shown);
    }

    void randomEvent()
    {
        if (chance(4)) {
            cards_->randomEvent([this](const QString &event) { note(event); });
            return;
        }
        const int kind = int(pick(110));
        if (kind >= 100)
            note(listMonkey_->act());
        else if (kind < 6)
            search();
        else if (kind < 42)
            treeClick();
        else if (kind < 68)
            key();
        else if (kind < 84)
            wheel(form_.get());
        else if (kind < 92)
            headerDrag();
        else if (kind < 97)
            gridClick();
        else if (kind < 98)
            selectionWindow();
        else if (events_ >= target_)
            gridClick(); // closing the About window is an event too: no room for it at the end
        else
            aboutWindow();
    }

private slots:
    void initTestCase()
    {
        chosenFile_ = QDir(home_).filePath(QStringLiteral("Таблица профилей.csv"));
        invariants_ = std::make_unique<monkey::Invariants>(oracle_, home_, chosenFile_);
        QVERIFY2(invariants_->homeBefore().isEmpty(), qPrintable(invariants_->homeBefore().join(", ")));
        Application::setMessageBoxHook([this](QMessageBox &box) {
            invariants_->errorBoxShown(box.text());
            QTimer::singleShot(0, &box, &QMessageBox::accept);
        });

        // As the program wires its windows.
        Application::setApplicationDisplayName(QStringLiteral(BALKOSBOR_TITLE));
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        about_ = new TFAbout(form_.get());
        about_->setUrlOpener([this](const QUrl &url) {
            invariants_->linkOpened(url);
            return true;
        });
        form_->setAboutWindow(about_);
        windows_ = new ProgramWindows(*form_);
        selection_ =
            std::make_unique<SelectionMonkey>(*windows_, random_, [this](const QString &event) { note(event); });
        listMonkey_ = std::make_unique<ProfileListMonkey>(*form_, *windows_->list(), random_);
        cards_ = std::make_unique<CardMonkey>(*windows_, [this](std::size_t n) { return pick(n); });
        setForm(form_.get());
        oracle_.watch(form_.get());
        searchMonkey_ = std::make_unique<SearchMonkey>(*form_, random_, [this](const QString &event) { note(event); });
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(std::size_t(grid()->model()->rowCount()), oracle_.rowCount());

        modelTester_ = std::make_unique<QAbstractItemModelTester>(
            grid()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        auto fullCheck = [this] { oracle_.expected.fullCheckDue = true; };
        const QAbstractItemModel *model = grid()->model();
        connect(model, &QAbstractItemModel::modelReset, this, fullCheck);
        connect(model, &QAbstractItemModel::layoutChanged, this, fullCheck);
        connect(model, &QAbstractItemModel::rowsInserted, this, fullCheck);
        connect(model, &QAbstractItemModel::rowsRemoved, this, fullCheck);
        connect(model, &QAbstractItemModel::dataChanged, this, fullCheck);

        oracle_.expected.rows = oracle_.allRows(); // no filter before the first click
        invariants_->watch(form_.get());
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/Balkosbor.xml"));
        check();
        QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
    }

    void randomEvents()
    {
        std::printf("monkey: seed %llu, %ld events\n", seed_, target_);
        std::fflush(stdout);
        // A nested loop nobody ends (a popup, a modal window) stops the walk: fail fast, with
        // the events that led there, and end that loop.
        QTimer watchdog;
        long seen = -1;
        connect(&watchdog, &QTimer::timeout, this, [this, &seen] {
            if (events_ != seen) {
                seen = events_;
                return;
            }
            QWidget *stuck = QApplication::activePopupWidget();
            if (stuck == nullptr)
                stuck = QApplication::activeModalWidget();
            fail(QStringLiteral("stuck in %1").arg(stuck ? stuck->metaObject()->className() : "a nested event loop"));
            if (stuck != nullptr)
                stuck->close();
        });
        watchdog.start(10000);
        monkey::Invariants::recordWarnings();
        QElapsedTimer clock;
        clock.start();
        while (events_ < target_ && failure_.isEmpty()) {
            ++events_;
            randomEvent();
            QCoreApplication::processEvents();
            check();
        }
        monkey::Invariants::stopRecordingWarnings();
        std::printf("monkey: %ld events in %lld ms; %d leaf clicks, %d category clicks, %d About openings, "
                    "%d clicks blocked by it, %d header drags, %d keys in the grid, %d in the tree, %d copies, "
                    "%d grid menus, %d save dialogs, %d saves; %d searches, %d profiles and %d standards found\n",
                    events_, clock.elapsed(), reached_.leafClicks, reached_.categoryClicks, reached_.aboutOpenings,
                    reached_.blockedClicks, reached_.headerDrags, reached_.gridKeys, reached_.treeKeys, reached_.copies,
                    reached_.gridMenus, reached_.saveDialogs, reached_.saves, searchMonkey_->typed(),
                    reached_.profilesFound, reached_.standardsFound);
        std::printf("monkey: %d selection episodes, %d actions in them, %d results chosen\n", selection_->episodes,
                    selection_->actions, selection_->chosen);
        const ProfileListMonkey::Reached &list = listMonkey_->reached();
        std::printf("monkey: profile list: %d adds, %d removals, %d moves, %d edits and %d refused, %d base changes, "
                    "at most %d positions\n",
                    list.adds, list.removals, list.moves, list.edits, list.refusedEdits, list.bases, list.largest);
        std::printf("monkey: %d cards shown, %d keys typed into the calculator, %d of them left no section\n",
                    cards_->cardsShown(), cards_->keystrokes(), cards_->impossible());
        if (!failure_.isEmpty())
            std::printf("monkey: FAILED at %s\n", qPrintable(failure_)); // whole: QtTest cuts long messages
        std::fflush(stdout);
        QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
        QCOMPARE(events_, target_);
    }

    // A walk too short or too unlucky to reach the window's states proves little.
    void walkReachedTheWindow()
    {
        if (target_ < defaultEvents || events_ < target_)
            QSKIP("a short walk");
        QVERIFY(reached_.leafClicks > 0);
        QVERIFY(reached_.categoryClicks > 0);
        QVERIFY(reached_.aboutOpenings > 0);
        QVERIFY(reached_.blockedClicks > 0);
        QVERIFY(reached_.gridKeys > 0);
        QVERIFY(reached_.treeKeys > 0);
        QVERIFY(reached_.columnsMoved > 0);
        QVERIFY(reached_.roundTubeCaption > 0);
        QVERIFY(reached_.emptyGrid > 0);
        QVERIFY(reached_.copies > 0);
        QVERIFY(reached_.gridMenus > 0);
        QVERIFY(reached_.saveDialogs > 0);
        QVERIFY(reached_.saves > 0);
        QVERIFY(reached_.profilesFound > 0);
        QVERIFY(reached_.standardsFound > 0);
        QVERIFY(selection_->episodes > 0);
        QVERIFY(selection_->chosen > 0);
        QVERIFY(selection_->sorted > 0);
        QVERIFY(selection_->badBoxes > 0);
        QVERIFY(selection_->emptyResults > 0);
        const ProfileListMonkey::Reached &list = listMonkey_->reached();
        QVERIFY(list.adds > 0 && list.removals > 0 && list.moves > 0 && list.edits > 0 && list.refusedEdits > 0);
        QVERIFY(list.bases > 0);
        QVERIFY(list.largest >= 50);
        QVERIFY(cards_->cardsShown() > 0);
        QVERIFY(cards_->keystrokes() > 0);
        QVERIFY(cards_->impossible() > 0);
    }

    // Closing the window closes the catalogue, and still nothing is written but the chosen file.
    void cleanupTestCase()
    {
        if (!form_)
            return;
        testsupport::ModalAnswers letGo; // the list's changes, asked about when it has any
        letGo.then<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Discard)->click(); });
        QVERIFY(form_->close());
        QVERIFY(!data().active());
        QCoreApplication::processEvents();
        QCOMPARE(invariants_->homeApartFromTheChosenFile(), invariants_->homeBefore());
        QCOMPARE(monkey::Invariants::besideProgram(), invariants_->besideProgramBefore());
        QVERIFY(invariants_->errorBoxes().isEmpty());
        modelTester_.reset();
        searchMonkey_.reset();
        listMonkey_.reset();
        form_.reset();
    }
};

int main(int argc, char **argv)
{
    unsigned long long seed = defaultSeed;
    if (const char *text = std::getenv("MONKEY_SEED"); text != nullptr && *text != '\0')
        seed = std::strtoull(text, nullptr, 10);
    long events = defaultEvents;
    if (const char *text = std::getenv("MONKEY_EVENTS"); text != nullptr && *text != '\0')
        events = std::strtol(text, nullptr, 10);

    // A fresh, empty home and working directory: any file the run writes shows up there.
    // Qt's runtime directory (sockets, not files of ours) lies apart, made before it is asked for.
    QTemporaryDir home;
    QTemporaryDir runtime;
    if (!home.isValid() || !runtime.isValid() || !QDir::setCurrent(home.path())) {
        std::fprintf(stderr, "monkey: no temporary directory\n");
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("TMPDIR", QFile::encodeName(home.path()));
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);

    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setAttribute(Qt::AA_DontUseNativeDialogs); // the monkey answers Qt's own dialogs
    Monkey monkey(home.path(), seed, events);
    return QTest::qExec(&monkey, argc, argv);
}

#include "tst_monkey.moc"
