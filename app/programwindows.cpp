/*
 * Wires the main window to the card, the calculator, «Подбор сечения» and the profile list. Each
 * window is made on its first request by its accessor, parented to the main window and tracked
 * through a QPointer, so a window that has been deleted is made again when next asked for. The
 * constructor adds the main window's menu entries, shortcut and search lead entry. Their triggers
 * and the windows' own signals all arrive at slots here, which fetch the target window through its
 * accessor. An event filter on the main window lets the list refuse a close while it has unsaved
 * changes.
 */
#include "programwindows.h"

#include <exception>
#include <memory>
#include <optional>

#include <QAction>
#include <QCloseEvent>

#include "catalogue/cp1251.h"
#include "catalogue/units.h"
#include "customsection.h"
#include "profilecard.h"
#include "profilelist/extended.h"
#include "profilelistwindow.h"
#include "quantities.h"
#include "searchfield.h"
#include "selectionwindow.h"
#include "storedprofile.h"
#include "tform1.h"

namespace {

// The grid's current profile, if the grid shows one.
std::optional<std::size_t> gridProfile(const TForm1 &mainWindow)
{
    const catalogue::CatalogueDataSet &data = mainWindow.catalogueDataSet();
    // An inactive data set, or one with no current row, gives no profile, so the entries that use
    // this do nothing.
    if (!data.active() || data.current() == catalogue::CatalogueDataSet::npos)
        return std::nullopt;
    return data.storedRow(data.current());
}

void bringUp(QWidget *window)
{
    // Shows the window if it is hidden, puts it above the others and asks for input focus; used
    // for the calculator and the list.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ProgramWindows::ProgramWindows(TForm1 &mainWindow) : QObject(&mainWindow), main_(mainWindow)
{
    addMainWindowEntries();
}

ProgramWindows::~ProgramWindows() = default;

// A QPointer turns null when its window is deleted, so these answer false both before the first
// making and after the window is gone.
bool ProgramWindows::hasCard() const
{
    return !card_.isNull();
}

bool ProgramWindows::hasSelection() const
{
    return !selection_.isNull();
}

bool ProgramWindows::hasList() const
{
    return !list_.isNull();
}

// The main window's ways to the other windows, in the order its menus list them.
void ProgramWindows::addMainWindowEntries()
{
    // The card: Enter, a double click or «Карточка профиля» in the grid's menu opens it on the
    // grid's row, which it then follows; from the search field's menu it keeps the profile.
    connect(&main_, &TForm1::profileActivated, this, &ProgramWindows::openCardFromGrid);
    // The actions belong to the main window; with this object as the connection's context, the
    // handlers are dropped along with it.
    auto *cardOfGrid = new QAction(QStringLiteral("Карточка профиля"), &main_);
    connect(cardOfGrid, &QAction::triggered, this, [this] {
        if (const auto row = gridProfile(main_))
            openCardFromGrid(*row);
    });
    main_.addGridAction(cardOfGrid);
    auto *cardOfFound = new QAction(QStringLiteral("Карточка профиля"), &main_);
    connect(cardOfFound, &QAction::triggered, this, [this] {
        if (const auto row = gridProfile(main_))
            openCard(*row);
    });
    main_.addSearchMenuAction(cardOfFound);

    // «Подбор сечения»: Ctrl+Shift+F, «Подбор…» in the grid's menu, «Подбор сечения…» in the
    // search field's menu.
    auto *open = new QAction(QStringLiteral("Подбор сечения…"), &main_);
    // With Qt::WindowShortcut, Ctrl+Shift+F works whenever the main window is active; adding the
    // action to the main window is what lets the shortcut fire.
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    open->setShortcutContext(Qt::WindowShortcut);
    connect(open, &QAction::triggered, this, &ProgramWindows::openSelection);
    main_.addAction(open);
    auto *fromGrid = new QAction(QStringLiteral("Подбор…"), &main_);
    connect(fromGrid, &QAction::triggered, this, &ProgramWindows::openSelection);
    main_.addGridAction(fromGrid);
    auto *fromSearch = new QAction(QStringLiteral("Подбор сечения…"), &main_);
    connect(fromSearch, &QAction::triggered, this, &ProgramWindows::openSelection);
    main_.addSearchMenuAction(fromSearch);

    // A search text that reads as bounds ("Wx>=500", "Wx > 500 h<=40", "h<=400мм") is
    // offered first, with a note when a length bound without a unit looks meant in mm.
    main_.searchField()->setLeadProvider([this](const QString &text) -> std::optional<SearchField::LeadEntry> {
        try {
            // Superscripts in the typed text are made plain, and the text is converted to CP1251
            // before it is parsed against the catalogue's fields.
            const std::string typed = catalogue::utf8ToCp1251(catalogue::plainSuperscripts(text.toStdString()));
            const auto &fields = main_.catalogueDataSet().fields();
            const catalogue::Requirement r = catalogue::parseRequirement(typed, fields);
            // A text that parses with no bounds is an ordinary search, so it gets no lead entry.
            if (r.bounds.empty())
                return std::nullopt;
            const QString note = selection::millimetreNote(typed, fields);
            // For Wx>=500 the entry reads "Подобрать: Wx>=500", with " · " and the note appended
            // when the note is not empty. r is captured by value, so picking the entry later opens
            // the selection with these bounds.
            return SearchField::LeadEntry{QStringLiteral("Подобрать: ") + text.trimmed()
                                              + (note.isEmpty() ? QString() : QStringLiteral(" · ") + note),
                                          QIcon(), [this, r] { openSelectionWith(r); }};
        } catch (const std::exception &) { // not a requirement: the search lists as usual
            return std::nullopt;
        }
    });

    // The list: the main window's own requests (Insert on the grid, Ctrl+Enter on a profile
    // the search found), the grid's menu (which also opens the list) and the search field's.
    main_.installEventFilter(this);
    connect(&main_, &TForm1::addToListRequested, this, &ProgramWindows::addToList);
    // The tab and "Ins" only show the key in the menu; Insert itself reaches addToList through the
    // main window's addToListRequested.
    auto *addCurrent = new QAction(QStringLiteral("Добавить в список профилей\tIns"), &main_);
    connect(addCurrent, &QAction::triggered, this, [this] {
        if (const auto row = gridProfile(main_))
            addToList(*row);
    });
    auto *show = new QAction(QStringLiteral("Список профилей…"), &main_);
    connect(show, &QAction::triggered, this, &ProgramWindows::showList);
    main_.addGridAction(addCurrent);
    // The one show action sits in both the grid's menu and the search field's menu.
    main_.addGridAction(show);
    main_.addSearchMenuAction(show);
}

ProfileCard *ProgramWindows::card()
{
    if (card_)
        return card_;
    // The store is taken once, when the card is made; each lookup answers nullopt when it is
    // empty.
    auto store = main_.catalogueDataSet().store();
    card_ = new ProfileCard(
        [store](std::size_t row) { return store ? card::storedProfile(*store, row) : std::nullopt; },
        [store](std::size_t row) { return store ? design::rowProfile(*store, row) : std::nullopt; }, &main_);
    connect(&main_, &TForm1::currentProfileChanged, card_, &ProfileCard::followGrid);
    connect(card_, &ProfileCard::addToListRequested, this, &ProgramWindows::addToList);
    connect(card_, &ProfileCard::addPairToListRequested, this, &ProgramWindows::addPairToList);
    connect(card_, &ProfileCard::customSectionRequested, this, &ProgramWindows::openCalculator);
    return card_;
}

CustomSection *ProgramWindows::calculator()
{
    if (!calculator_)
        calculator_ = new CustomSection(&main_);
    return calculator_;
}

SelectionWindow *ProgramWindows::selection()
{
    if (selection_)
        return selection_;
    // currentSection() is read through the lambda whenever the window asks for it, not once at its
    // making.
    selection_ = new SelectionWindow(
        main_.catalogueDataSet().store(), [this] { return main_.currentSection(); }, &main_);
    connect(selection_, &SelectionWindow::showProfileRequested, this, &ProgramWindows::showInMainWindow);
    connect(selection_, &SelectionWindow::addToListRequested, this, &ProgramWindows::addToList);
    connect(selection_, &SelectionWindow::addPairToListRequested, this, &ProgramWindows::addPairToList);
    connect(selection_, &SelectionWindow::profileCardRequested, this, &ProgramWindows::openCard);
    connect(selection_, &SelectionWindow::profileCardWithCheckRequested, this, &ProgramWindows::openCheckedCard);
    connect(selection_, &SelectionWindow::pairCardRequested, this, &ProgramWindows::openPairCard);
    connect(selection_, &SelectionWindow::pairCardWithCheckRequested, this, &ProgramWindows::openCheckedPairCard);
    return selection_;
}

ProfileListWindow *ProgramWindows::list()
{
    if (list_)
        return list_;
    // The list's profile facts, extended values included, are computed once when the list is made
    // and are then shared as const.
    list_ = new ProfileListWindow(std::make_shared<const profilelist::ProfileFacts>(
                                      profilelist::factsWithExtendedValues(main_.catalogueDataSet().store())),
                                  &main_);
    connect(list_, &ProfileListWindow::cardRequested, this, &ProgramWindows::openCard);
    connect(list_, &ProfileListWindow::pairCardRequested, this, &ProgramWindows::openPairCard);
    connect(list_, &ProfileListWindow::showProfileRequested, this, &ProgramWindows::showInMainWindow);
    return list_;
}

void ProgramWindows::openCard(std::size_t storedRow)
{
    // Every card slot goes through card(), so the first request also makes the card.
    card()->showProfile(storedRow);
}

void ProgramWindows::openCheckedCard(std::size_t storedRow, const design::Member &member)
{
    card()->showChecked(storedRow, member);
}

void ProgramWindows::openPairCard(std::size_t baseRow, sections::Arrangement arrangement, double gap)
{
    card()->showPair(baseRow, arrangement, gap);
}

void ProgramWindows::openCheckedPairCard(std::size_t baseRow, sections::Arrangement arrangement, double gap,
                                         const design::Member &member)
{
    card()->showCheckedPair(baseRow, arrangement, gap, member);
}

void ProgramWindows::openCardFromGrid(std::size_t storedRow)
{
    card()->openFromGrid(storedRow);
}

void ProgramWindows::openCalculator(const card::ProfileData &profile)
{
    CustomSection *window = calculator();
    // start() comes before bringUp(), so the window appears already holding the profile.
    window->start(profile);
    bringUp(window);
}

void ProgramWindows::addToList(std::size_t storedRow)
{
    // The list is made if needed but not shown; showList() brings it up.
    list()->addProfile(storedRow);
}

void ProgramWindows::addPairToList(std::size_t baseRow, sections::Arrangement arrangement, double gap)
{
    list()->addPair(baseRow, arrangement, gap);
}

void ProgramWindows::showList()
{
    bringUp(list());
}

void ProgramWindows::openSelection()
{
    selection()->open();
}

void ProgramWindows::openSelectionWith(const catalogue::Requirement &bounds)
{
    selection()->open(bounds);
}

void ProgramWindows::showInMainWindow(std::size_t storedRow)
{
    // Nothing is brought forward when the main window cannot show the row.
    if (main_.showProfile(storedRow)) {
        main_.raise();
        main_.activateWindow();
    }
}

bool ProgramWindows::eventFilter(QObject *watched, QEvent *event)
{
    // With no list made there is nothing to save. When maybeSave() returns false, the close event
    // is ignored and consumed, so the main window stays open.
    if (watched == &main_ && event->type() == QEvent::Close && list_ && !list_->maybeSave()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
