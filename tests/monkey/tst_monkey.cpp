// A monkey on the real main window with the delivered catalogue and the real About window:
// thousands of random clicks in the tree, keys, wheel turns, header drags, About openings,
// copies and the grid's context menu with its save dialog, with the window's invariants
// checked after every single event.
//
// Replay a failure with the seed it prints: MONKEY_SEED=<seed> (MONKEY_EVENTS=<n> runs a
// longer or shorter walk).

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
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
#include "attach.h"
#include "windowwiring.h"
#include "cardmonkey.h"
#include "catalogue/cp1251.h"
#include "cataloguemodel.h"
#include "catalogue/delivered.h"
#include "catalogue/packet.h"
#include "mainwindowdriver.h"
#include "modaldialogs.h"
#include "picturebox.h"
#include "searchmonkey.h"
#include "standards.h"
#include "selection_monkey.h"
#include "selectionwiring.h"
#include "profilelistmonkey.h"
#include "tfabout.h"
#include "tform1.h"

namespace {

constexpr unsigned long long defaultSeed = 20240611;
constexpr long defaultEvents = 10000;
constexpr std::size_t eventsKept = 16; // shown with a failure

// The grid's columns as the user first sees them: field and caption.
struct Column {
    const char *field;
    const char *caption;
};
constexpr Column gridColumns[] = {
    {"Marka", "Марка"}, {"P", "P, кг/м"},  {"H", "h, см"},    {"B", "b, см"},    {"Ts", "s, см"},   {"Tf", "t, см"},
    {"R", "r, см"},     {"A", "A, см2"},   {"Ix", "Ix, см4"}, {"Wx", "Wx, см3"}, {"Sx", "Sx, см3"}, {"I0x", "ix, см"},
    {"Iy", "Iy, см4"},  {"Wy", "Wy, см3"}, {"Sy", "Sy, см3"}, {"I0y", "iy, см"}, {"It", "It, см4"},
};
constexpr std::size_t columnCount = std::size(gridColumns);

// Only the family views hide these; every other column stays visible.
bool familyMayHide(const QString &field)
{
    return field == "H" || field == "Tf" || field == "R";
}

QString fromCp1251(std::string_view text)
{
    return QString::fromStdString(catalogue::cp1251ToUtf8(text));
}

// The catalogue read straight from the block, beside the window's own data set: what a
// filter on a tree text must show, worked out here from the rule alone.
class Oracle {
public:
    Oracle()
    {
        const catalogue::Packet packet = catalogue::readPacket(catalogue::deliveredBlock());
        auto fieldOf = [&](std::string_view name) {
            for (std::size_t i = 0; i < packet.fields.size(); ++i)
                if (packet.fields[i].name == name)
                    return i;
            qFatal("the delivered catalogue has no field %s", std::string(name).c_str());
        };
        const std::size_t type = fieldOf("Type");
        std::size_t fields[columnCount];
        for (std::size_t c = 0; c < columnCount; ++c)
            fields[c] = fieldOf(gridColumns[c].field);
        for (std::size_t row = 0; row < packet.rowCount; ++row) {
            types_.push_back(fromCp1251(std::get<std::string_view>(packet.at(row, type))));
            std::array<QString, columnCount> cells;
            for (std::size_t c = 0; c < columnCount; ++c)
                cells[c] = fromCp1251(std::get<std::string_view>(packet.at(row, fields[c])));
            cells_.push_back(std::move(cells));
        }
    }

    std::size_t rowCount() const { return types_.size(); }

    // Stored rows, in stored order, that the filter on the tree text t selects: Type equal
    // to t, or, for a t of at least 2 characters ending in '*', beginning with t minus the '*'.
    std::vector<std::size_t> rowsOf(const QString &t) const
    {
        const bool prefix = t.size() >= 2 && t.endsWith(QLatin1Char('*'));
        const QString stem = prefix ? t.chopped(1) : t;
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < types_.size(); ++row)
            if (types_[row] == t || (prefix && types_[row].startsWith(stem)))
                rows.push_back(row);
        return rows;
    }

    std::vector<std::size_t> allRows() const
    {
        std::vector<std::size_t> rows(types_.size());
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] = row;
        return rows;
    }

    const QString &cell(std::size_t storedRow, std::size_t column) const { return cells_[storedRow][column]; }

private:
    std::vector<QString> types_;
    std::vector<std::array<QString, columnCount>> cells_;
};

// Entries of a directory tree, with sizes and times, so a write shows as a difference.
QStringList snapshot(const QString &dir, bool recursive)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.isDir() ? -1 : info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

// Warnings during the walk: the model tester's findings and Qt's complaints about misuse
// come this way. A platform's notices of what it lacks are no fault: the offscreen plugin's,
// and the Windows plugin's under Wine, which implements neither per-window DPI scaling nor
// every shell icon the file dialog asks for.
QtMessageHandler testMessageHandler = nullptr;
QStringList warningsSeen;

bool platformNotice(const QString &message)
{
    return message.startsWith("This plugin does not support")
           || message.startsWith("EnableNonClientDpiScaling() failed")
           || message.startsWith("QPixmap::fromWinHICON(), failed to GetIconInfo()");
}

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !platformNotice(message))
        warningsSeen << message;
    testMessageHandler(type, context, message);
}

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
    Oracle oracle_;

    std::unique_ptr<TForm1> form_;
    QPointer<TFAbout> about_;
    std::unique_ptr<QAbstractItemModelTester> modelTester_;
    std::unique_ptr<SearchMonkey> searchMonkey_;
    std::unique_ptr<SelectionMonkey> selection_;
    std::unique_ptr<ProfileListMonkey> listMonkey_;
    std::unique_ptr<CardMonkey> cards_;

    // What the window must show, kept from the events alone.
    std::vector<std::size_t> expectedRows_;
    int expectedPictures_ = 0;
    bool fullCheckDue_ = true;

    long events_ = 0;
    std::deque<QString> recent_;
    QString failure_;
    QStringList errorBoxes_;
    QList<QUrl> opened_;
    QStringList homeBefore_;
    QStringList besideProgramBefore_;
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

    static QString describe(const QTreeWidgetItem *item) { return item ? '"' + item->text(0) + '"' : "nothing"; }

    QString rowMismatch(int row, const std::vector<int> &logical, bool allColumns) const
    {
        const std::size_t stored = expectedRows_[std::size_t(row)];
        const QAbstractItemModel *model = grid()->model();
        for (std::size_t c = 0; c < (allColumns ? columnCount : 1); ++c) {
            const QString shown = model->index(row, logical[c]).data().toString();
            if (shown != oracle_.cell(stored, c))
                return QStringLiteral("row %1 shows %2 \"%3\", the catalogue's row %4 holds \"%5\"")
                    .arg(row)
                    .arg(gridColumns[c].field, shown)
                    .arg(stored + 1)
                    .arg(oracle_.cell(stored, c));
        }
        return {};
    }

    QString violation()
    {
        if (QString bad = listMonkey_->violation(); !bad.isEmpty())
            return bad;
        if (QString bad = cards_->violation(); !bad.isEmpty())
            return bad;
        if (!errorBoxes_.isEmpty())
            return "an error box was shown: " + errorBoxes_.join(" | ");
        if (!warningsSeen.isEmpty())
            return "a warning: " + warningsSeen.front();
        if (!opened_.isEmpty())
            return "a link was opened: " + opened_.front().toString();
        if (!form_->isVisible())
            return "the main window is gone";

        // The columns: found by field, captions unchanged but for B's b/d, wherever dragged.
        std::vector<int> logical(columnCount);
        const QAbstractItemModel *model = grid()->model();
        for (std::size_t c = 0; c < columnCount; ++c) {
            const QString field = gridColumns[c].field;
            GridColumn *column = form_->columnByField(field);
            if (column == nullptr)
                return "no column of " + field;
            logical[c] = column->logicalIndex();
            if (captions()->logicalIndex(column->visualIndex()) != logical[c])
                return "the column of " + field + " is not where the header shows it";
            const QString caption = model->headerData(logical[c], Qt::Horizontal).toString();
            const bool good = field == "B" ? caption == "b, см" || caption == "d, см"
                                           : caption == QString::fromUtf8(gridColumns[c].caption);
            if (!good || column->caption() != caption)
                return "the column of " + field + " is captioned \"" + caption + '"';
            if (!familyMayHide(field) && !column->isVisible())
                return "the column of " + field + " was hidden";
        }

        // The rows: exactly those the filter on the last clicked text selects, in stored order.
        const int rows = model->rowCount();
        if (rows != int(expectedRows_.size()))
            return QStringLiteral("the grid has %1 rows, the filter selects %2").arg(rows).arg(expectedRows_.size());
        if (fullCheckDue_) {
            fullCheckDue_ = false;
            for (int row = 0; row < rows; ++row)
                if (QString bad = rowMismatch(row, logical, row == 0 || row == rows - 1); !bad.isEmpty())
                    return bad;
        }
        if (rows > 0) {
            // Every cell of the rows on screen.
            const int top = std::max(grid()->rowAt(0), 0);
            int bottom = grid()->rowAt(grid()->viewport()->height() - 1);
            if (bottom < 0)
                bottom = rows - 1;
            for (int row = top; row <= bottom; ++row)
                if (QString bad = rowMismatch(row, logical, true); !bad.isEmpty())
                    return bad;
        }

        // The current row: the data set's is the view's, and the indicator marks it.
        const int dataRow = data().current() == catalogue::CatalogueDataSet::npos ? -1 : int(data().current());
        const int viewRow = grid()->currentIndex().isValid() ? grid()->currentIndex().row() : -1;
        if (dataRow != viewRow)
            return QStringLiteral("the data set's current row is %1, the grid's %2").arg(dataRow).arg(viewRow);
        if ((rows > 0) != (dataRow >= 0))
            return QStringLiteral("%1 rows, current row %2").arg(rows).arg(dataRow);
        if (dataRow >= 0) {
            if (QString bad = rowMismatch(dataRow, logical, true); !bad.isEmpty())
                return bad;
            for (int row : {dataRow - 1, dataRow, dataRow + 1})
                if (row >= 0 && row < rows
                    && model->headerData(row, Qt::Vertical, CatalogueModel::CurrentRowRole).toBool()
                           != (row == dataRow))
                    return QStringLiteral("the indicator is wrong on row %1; current row %2").arg(row).arg(dataRow);
        }

        // The pictures: one after a standard, none before any or after a category.
        const QStringList pictures = visiblePictures();
        if (pictures.size() > 1)
            return "pictures visible together: " + pictures.join(", ");
        if (pictures.size() != expectedPictures_)
            return QStringLiteral("%1 pictures visible, %2 expected").arg(pictures.size()).arg(expectedPictures_);

        // Nothing written outside the chosen file: not at home, not in the working directory,
        // not beside the program.
        if (homeApartFromTheChosenFile() != homeBefore_)
            return "written at home or in the working directory: " + homeApartFromTheChosenFile().join(", ");
        if (savedRows_ >= 0) {
            if (QString bad = savedFileMismatch(); !bad.isEmpty())
                return bad;
            ++reached_.saves;
            savedRows_ = -1;
        }
        if (snapshot(QCoreApplication::applicationDirPath(), false) != besideProgramBefore_)
            return "written beside the program";
        return {};
    }

    QStringList homeApartFromTheChosenFile() const
    {
        QStringList entries = snapshot(home_, true);
        entries.removeIf([this](const QString &entry) { return entry.startsWith(chosenFile_ + ' '); });
        return entries;
    }

    // The saved file: a BOM, the captions and every row the grid showed, CRLF after each.
    QString savedFileMismatch() const
    {
        QFile file(chosenFile_);
        if (!file.open(QIODevice::ReadOnly))
            return "the table was not saved: " + file.errorString();
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
            return "the saved table does not start with a BOM or end with CRLF";
        if (bytes.count("\r\n") != savedRows_ + 1)
            return QStringLiteral("the saved table has %1 lines for %2 rows").arg(bytes.count("\r\n")).arg(savedRows_);
        return {};
    }

    // A copy's first line: «Стандарт», then the visible captions in visual order.
    QString shownCaptions() const
    {
        QStringList shown{QStringLiteral("Стандарт")};
        for (int visual = 0; visual < captions()->count(); ++visual) {
            const int logical = captions()->logicalIndex(visual);
            if (!captions()->isSectionHidden(logical) && captions()->sectionSize(logical) > 0)
                shown << grid()->model()->headerData(logical, Qt::Horizontal).toString();
        }
        return shown.join(u'\t');
    }

    // Sets a marker on the clipboard, then checks after `copy` that the clipboard holds the
    // caption line and the rows asked for, or, with nothing to copy, still the marker.
    template <typename Copy> void checkCopy(bool everyRow, Copy copy)
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("monkey"));
        const long rows = long(expectedRows_.size());
        copy();
        QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        if (rows == 0) {
            if (lines != QStringList{"monkey"})
                fail("an empty grid copied " + lines.join("\\n").left(200));
            return;
        }
        ++reached_.copies;
        if (lines.size() < 2 || !lines.back().isEmpty())
            return fail("the copy does not end with a line break: " + lines.join("\\n").left(200));
        lines.removeLast();
        if (lines.front() != shownCaptions())
            return fail("the copy's captions are \"" + lines.front() + "\", the grid's \"" + shownCaptions() + '"');
        if (lines.size() != (everyRow ? rows : 1) + 1)
            return fail(QStringLiteral("the copy has %1 lines for %2 rows").arg(lines.size()).arg(everyRow ? rows : 1));
        // The row copied is the current one: its designation, where the grid shows it.
        const int marka = form_->columnByField("Marka")->logicalIndex();
        if (everyRow || captions()->sectionSize(marka) == 0)
            return;
        const QString designation = grid()->currentIndex().siblingAtColumn(marka).data().toString().trimmed();
        if (lines[1].split(u'\t').value(1 + shownColumnBefore(captions()->visualIndex(marka))) != designation)
            return fail("the copied row is not the current row \"" + designation + "\": " + lines[1]);
    }

    // The place among the shown columns of the column at visual place `visual`.
    int shownColumnBefore(int visual) const
    {
        int shown = 0;
        for (int v = 0; v < visual; ++v) {
            const int logical = captions()->logicalIndex(v);
            shown += !captions()->isSectionHidden(logical) && captions()->sectionSize(logical) > 0;
        }
        return shown;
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
        reached_.emptyGrid += expectedRows_.empty();
    }

    // A click the tree reports runs the filter on the node selected once the click is done.
    void clickReported()
    {
        const QList<QTreeWidgetItem *> selected = tree()->selectedItems();
        if (selected.isEmpty())
            return;
        QTreeWidgetItem *node = selected.front();
        expectedRows_ = oracle_.rowsOf(node->text(0));
        expectedPictures_ = node->parent() != nullptr ? 1 : 0;
        fullCheckDue_ = true;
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
            savedRows_ = long(expectedRows_.size());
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
        expectedRows_ = oracle_.rowsOf(outcome.section);
        expectedPictures_ = 1;
        fullCheckDue_ = true;
        ++(outcome.storedRow ? reached_.profilesFound : reached_.standardsFound);

        const QList<QTreeWidgetItem *> selected = tree()->selectedItems();
        if (selected.size() != 1 || selected.front()->text(0) != outcome.section)
            return fail("the search chose \"" + outcome.section + "\", the tree shows " + describe(selected.value(0)));
        const std::string type = catalogue::utf8ToCp1251(outcome.section.toStdString());
        if (data().filter() != "Type = '" + type + "'")
            return fail("the search chose \"" + outcome.section + "\", the filter is " + fromCp1251(data().filter()));
        const QStringList pictures = visiblePictures();
        const auto view = browser::familyView(browser::resolveFamily(type));
        if (!view || pictures != QStringList{QString::fromLatin1(browser::pictureNames[std::size_t(view->picture)])})
            return fail("the search chose \"" + outcome.section + "\", the pictures shown: " + pictures.join(", "));
        if (outcome.storedRow) {
            const std::size_t current = data().current();
            if (current == catalogue::CatalogueDataSet::npos || data().storedRow(current) != *outcome.storedRow)
                return fail(QStringLiteral("the search chose stored row %1, the current row is another")
                                .arg(*outcome.storedRow));
        } else if (data().current() != (expectedRows_.empty() ? catalogue::CatalogueDataSet::npos : 0)) {
            return fail("the search chose a standard, the current row is not its first");
        }
    }

    // An episode in the selection window; a chosen result changes what the main window shows.
    void selectionWindow()
    {
        const std::optional<std::size_t> shown = selection_->episode();
        if (!selection_->failure().isEmpty())
            fail(selection_->failure());
        if (shown) {
            const auto &store = *data().store();
            const std::string type(store.text(*shown, std::size_t(store.fieldIndex("Type"))));
            expectedRows_ = oracle_.rowsOf(QString::fromStdString(catalogue::cp1251ToUtf8(type)));
            expectedPictures_ = 1;
            fullCheckDue_ = true;
        }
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
        homeBefore_ = snapshot(home_, true);
        chosenFile_ = QDir(home_).filePath(QStringLiteral("Таблица профилей.csv"));
        QVERIFY2(homeBefore_.isEmpty(), qPrintable(homeBefore_.join(", ")));
        Application::setMessageBoxHook([this](QMessageBox &box) {
            errorBoxes_ << box.text();
            QTimer::singleShot(0, &box, &QMessageBox::accept);
        });

        // As the program wires its windows.
        Application::setApplicationDisplayName(QStringLiteral("Балкосбор 1.2"));
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        about_ = new TFAbout(form_.get());
        about_->setUrlOpener([this](const QUrl &url) {
            opened_ << url;
            return true;
        });
        form_->setAboutWindow(about_);
        attachWindows(*form_);
        selection_ = std::make_unique<SelectionMonkey>(*form_, random_, [this](const QString &event) { note(event); });
        listMonkey_ = std::make_unique<ProfileListMonkey>(*form_, *profileList(*form_), random_);
        cards_ = std::make_unique<CardMonkey>(*form_, [this](std::size_t n) { return pick(n); });
        setForm(form_.get());
        searchMonkey_ = std::make_unique<SearchMonkey>(*form_, random_, [this](const QString &event) { note(event); });
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(std::size_t(grid()->model()->rowCount()), oracle_.rowCount());

        modelTester_ = std::make_unique<QAbstractItemModelTester>(
            grid()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        auto fullCheck = [this] { fullCheckDue_ = true; };
        const QAbstractItemModel *model = grid()->model();
        connect(model, &QAbstractItemModel::modelReset, this, fullCheck);
        connect(model, &QAbstractItemModel::layoutChanged, this, fullCheck);
        connect(model, &QAbstractItemModel::rowsInserted, this, fullCheck);
        connect(model, &QAbstractItemModel::rowsRemoved, this, fullCheck);
        connect(model, &QAbstractItemModel::dataChanged, this, fullCheck);

        expectedRows_ = oracle_.allRows(); // no filter before the first click
        besideProgramBefore_ = snapshot(QCoreApplication::applicationDirPath(), false);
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
        testMessageHandler = qInstallMessageHandler(recordWarnings);
        QElapsedTimer clock;
        clock.start();
        while (events_ < target_ && failure_.isEmpty()) {
            ++events_;
            randomEvent();
            QCoreApplication::processEvents();
            check();
        }
        qInstallMessageHandler(testMessageHandler);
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
        QCOMPARE(homeApartFromTheChosenFile(), homeBefore_);
        QCOMPARE(snapshot(QCoreApplication::applicationDirPath(), false), besideProgramBefore_);
        QVERIFY(errorBoxes_.isEmpty());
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
