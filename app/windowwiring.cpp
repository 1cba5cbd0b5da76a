/*
 * Connects the program's secondary windows (card, «Подбор сечения», profile list) to the main
 * window and to each other through Qt signals, actions and menus. The selection window and the
 * profile list are found among the main window's direct children or made there on first request,
 * so each accessor returns the same window afterwards. Requests from any window are routed back
 * through the main window's signals or helpers, which make the target window on demand. Optional
 * hooks registered by object name get to run on the selection window right after it is made. An
 * event filter on the main window asks about unsaved list changes before it closes.
 */
#include "windowwiring.h"

#include <exception>
#include <memory>
#include <optional>

#include <QAction>
#include <QCloseEvent>

#include "cardwindows.h"
#include "madehook.h"
#include "catalogue/cp1251.h"
#include "catalogue/requirement.h"
#include "catalogue/units.h"
#include "profilecard.h"
#include "profilelist/extended.h"
#include "profilelistwindow.h"
#include "quantities.h"
#include "searchfield.h"
#include "selectionwindow.h"
#include "tform1.h"

namespace {

// Shows a stored row in the main window as a user gets there, and brings the window forward.
void showInMainWindow(TForm1 &mainWindow, std::size_t row)
{
    // Raises and activates the main window only when showProfile reports success, so a row it
    // cannot show leaves the window order alone.
    if (mainWindow.showProfile(row)) {
        mainWindow.raise();
        mainWindow.activateWindow();
    }
}

// Where the windows' requests about a pair go: the list, the card.
auto addPairToList(TForm1 &mainWindow)
{
    // Each call goes through profileList, so the first pair request makes the hidden list window.
    return [&mainWindow](std::size_t row, sections::Arrangement arrangement, double gap) {
        profileList(mainWindow)->addPair(row, arrangement, gap);
    };
}

auto showPairCard(TForm1 &mainWindow)
{
    return [&mainWindow](std::size_t row, sections::Arrangement arrangement, double gap) {
        profileCard(mainWindow)->showPair(row, arrangement, gap);
    };
}

auto openSelection(TForm1 &mainWindow)
{
    return [&mainWindow] { selectionWindow(mainWindow)->open(); };
}

// The name shared by the hook that attachSelectionWindow registers and the run in selectionWindow;
// both must use this exact string for the hook to be found.
const QString selectionMade = QStringLiteral("selectionWindowMade");

// Holds the main window open while its list has changes the user wants to keep.
class UnsavedListGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            // A list that was never made is not a child, so the close goes ahead without asking.
            auto *list = watched->findChild<ProfileListWindow *>(QString(), Qt::FindDirectChildrenOnly);
            // When maybeSave returns false, the close event is ignored and consumed, so the main
            // window stays open.
            if (list != nullptr && !list->maybeSave()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void attachWindows(TForm1 &mainWindow)
{
    // Card hooks, then selection hooks, then the list; each lambda captures the main window by
    // reference and needs it to outlive the connections.
    attachCardWindows(mainWindow, [&mainWindow](ProfileCard &card) {
        QObject::connect(&card, &ProfileCard::addPairToListRequested, &mainWindow, addPairToList(mainWindow));
    });
    attachSelectionWindow(mainWindow, [&mainWindow](SelectionWindow &selection) {
        QObject::connect(&selection, &SelectionWindow::profileCardWithCheckRequested, &mainWindow,
                         [&mainWindow](std::size_t row, const design::Member &member) {
                             // The member is set before showProfile, so the card opens the row
                             // with that member check already in place.
                             ProfileCard *card = profileCard(mainWindow);
                             card->setMember(member);
                             card->showProfile(row);
                         });
        QObject::connect(&selection, &SelectionWindow::addPairToListRequested, &mainWindow, addPairToList(mainWindow));
        QObject::connect(&selection, &SelectionWindow::pairCardRequested, &mainWindow, showPairCard(mainWindow));
    });
    attachProfileList(mainWindow);
}

SelectionWindow *selectionWindow(TForm1 &mainWindow)
{
    // Only direct children are searched, so a selection window is reused only when this main
    // window owns it.
    if (auto *window = mainWindow.findChild<SelectionWindow *>(QString(), Qt::FindDirectChildrenOnly))
        return window;
    // The section getter is a lambda, so the selection window reads the main window's current
    // section each time it asks rather than once at creation.
    auto *window = new SelectionWindow(
        mainWindow.catalogueDataSet().store(), [&mainWindow] { return mainWindow.currentSection(); }, &mainWindow);
    QObject::connect(window, &SelectionWindow::showProfileRequested, &mainWindow,
                     [&mainWindow](std::size_t row) { showInMainWindow(mainWindow, row); });
    QObject::connect(window, &SelectionWindow::addToListRequested, &mainWindow, &TForm1::addToListRequested);
    QObject::connect(window, &SelectionWindow::profileCardRequested, &mainWindow, &TForm1::profileCardRequested);
    // Runs after every connection is made, so a hook sees a fully wired window.
    MadeHook<SelectionWindow>::run(mainWindow, selectionMade, *window);
    return window;
}

void attachSelectionWindow(TForm1 &mainWindow, std::function<void(SelectionWindow &)> made)
{
    // An empty function registers no hook.
    if (made)
        new MadeHook<SelectionWindow>(selectionMade, std::move(made), &mainWindow);
    auto *open = new QAction(QStringLiteral("Подбор сечения…"), &mainWindow);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // The shortcut fires only while the main window is the active window.
    open->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(open, &QAction::triggered, &mainWindow, openSelection(mainWindow));
    mainWindow.addAction(open);

    auto *fromGrid = new QAction(QStringLiteral("Подбор…"), &mainWindow);
    QObject::connect(fromGrid, &QAction::triggered, &mainWindow, openSelection(mainWindow));
    mainWindow.addGridAction(fromGrid);

    auto *fromSearch = new QAction(QStringLiteral("Подбор сечения…"), &mainWindow);
    QObject::connect(fromSearch, &QAction::triggered, &mainWindow, openSelection(mainWindow));
    mainWindow.addSearchMenuAction(fromSearch);

    // A search text that reads as bounds ("Wx>=500", "Wx > 500 h<=40", "h<=400мм") is
    // offered first, with a note when a length bound without a unit looks meant in mm.
    mainWindow.searchField()->setLeadProvider(
        [&mainWindow](const QString &text) -> std::optional<SearchField::LeadEntry> {
            try {
                // Superscripts are made plain and the text converted to Windows-1251 before
                // parsing against the catalogue's fields.
                const std::string typed = catalogue::utf8ToCp1251(catalogue::plainSuperscripts(text.toStdString()));
                const auto &fields = mainWindow.catalogueDataSet().fields();
                const catalogue::Requirement r = catalogue::parseRequirement(typed, fields);
                // Text that yields no bounds gets no lead entry, and the search lists as usual.
                if (r.bounds.empty())
                    return std::nullopt;
                const QString note = selection::millimetreNote(typed, fields);
                // For "Wx>=500" the entry reads "Подобрать: Wx>=500", with " · " and the note
                // appended only when there is one; the parsed requirement is captured by value for
                // when the entry is chosen.
                return SearchField::LeadEntry{QStringLiteral("Подобрать: ") + text.trimmed()
                                                  + (note.isEmpty() ? QString() : QStringLiteral(" · ") + note),
                                              QIcon(), [&mainWindow, r] { selectionWindow(mainWindow)->open(r); }};
            } catch (const std::exception &) { // not a requirement: the search lists as usual
                return std::nullopt;
            }
        });
}

ProfileListWindow *profileList(TForm1 &mainWindow)
{
    if (auto *list = mainWindow.findChild<ProfileListWindow *>(QString(), Qt::FindDirectChildrenOnly))
        return list;
    // The facts, including extended values, are built once when the list is made and shared as
    // const with it.
    auto *list = new ProfileListWindow(std::make_shared<const profilelist::ProfileFacts>(
                                           profilelist::factsWithExtendedValues(mainWindow.catalogueDataSet().store())),
                                       &mainWindow);
    QObject::connect(list, &ProfileListWindow::cardRequested, &mainWindow, &TForm1::profileCardRequested);
    QObject::connect(list, &ProfileListWindow::pairCardRequested, &mainWindow, showPairCard(mainWindow));
    QObject::connect(list, &ProfileListWindow::showProfileRequested, &mainWindow,
                     [&mainWindow](std::size_t row) { showInMainWindow(mainWindow, row); });
    return list;
}

void attachProfileList(TForm1 &mainWindow)
{
    // The guard is parented to the main window, which owns and deletes it.
    mainWindow.installEventFilter(new UnsavedListGuard(&mainWindow));
    // Adding makes the list if needed but does not show it.
    const auto add = [&mainWindow](std::size_t row) { profileList(mainWindow)->addProfile(row); };
    QObject::connect(&mainWindow, &TForm1::addToListRequested, &mainWindow, add);

    // The grid's menu: the current profile to the list, and the list itself.
    auto *addCurrent = new QAction(QStringLiteral("Добавить в список профилей\tIns"), &mainWindow);
    QObject::connect(addCurrent, &QAction::triggered, &mainWindow, [&mainWindow, add] {
        const catalogue::CatalogueDataSet &data = mainWindow.catalogueDataSet();
        // Nothing is added when no data set is active or there is no current position; otherwise
        // the stored row for the current position is added.
        if (data.active() && data.current() != catalogue::CatalogueDataSet::npos)
            add(data.storedRow(data.current()));
    });
    auto *show = new QAction(QStringLiteral("Список профилей…"), &mainWindow);
    QObject::connect(show, &QAction::triggered, &mainWindow, [&mainWindow] {
        ProfileListWindow *list = profileList(mainWindow);
        list->show();
        list->raise();
        list->activateWindow();
    });
    mainWindow.addGridAction(addCurrent);
    mainWindow.addGridAction(show);
    // The same action appears in both the grid's menu and the search field's menu.
    mainWindow.addSearchMenuAction(show);
}
