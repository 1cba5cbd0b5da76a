/*
 * Makes the card and the calculator on demand as direct children of the main window, finding them
 * again by type so that each exists once. The card reads profiles from the data set's store,
 * follows the grid, and routes its requests to the main window or to the calculator. A hook given
 * to attachCardWindows waits as a named child and runs on the card once it is made.
 */
#include "cardwindows.h"

#include <QAction>

#include "customsection.h"
#include "madehook.h"
#include "profilecard.h"
#include "storedprofile.h"
#include "tform1.h"

namespace {

template <class Window> Window *existing(TForm1 &mainWindow)
{
    // Direct children only. One window of the type is returned, or null before the first one is
    // made.
    return mainWindow.findChild<Window *>(QString(), Qt::FindDirectChildrenOnly);
}

// The grid's current profile, if the grid shows one.
std::optional<std::size_t> gridProfile(const TForm1 &mainWindow)
{
    const catalogue::CatalogueDataSet &data = mainWindow.catalogueDataSet();
    if (data.current() == catalogue::CatalogueDataSet::npos)
        return std::nullopt;
    return data.storedRow(data.current());
}

const QString cardMade = QStringLiteral("profileCardMade");

} // namespace

CustomSection *customSection(TForm1 &mainWindow)
{
    if (auto *calculator = existing<CustomSection>(mainWindow))
        return calculator;
    return new CustomSection(&mainWindow);
}

ProfileCard *profileCard(TForm1 &mainWindow)
{
    if (auto *card = existing<ProfileCard>(mainWindow))
        return card;
    auto store = mainWindow.catalogueDataSet().store();
    auto *card = new ProfileCard(
        [store](std::size_t row) { return store ? card::storedProfile(*store, row) : std::nullopt; },
        [store](std::size_t row) { return store ? design::rowProfile(*store, row) : std::nullopt; }, &mainWindow);
    QObject::connect(&mainWindow, &TForm1::currentProfileChanged, card, &ProfileCard::followGrid);
    QObject::connect(card, &ProfileCard::addToListRequested, &mainWindow, &TForm1::addToListRequested);
    QObject::connect(card, &ProfileCard::customSectionRequested, &mainWindow,
                     [&mainWindow](const card::ProfileData &profile) {
                         CustomSection *calculator = customSection(mainWindow);
                         calculator->start(profile);
                         calculator->show();
                         calculator->raise();
                         calculator->activateWindow();
                     });
    // Runs after the connections, and only on this making path, so the hook sees a wired card and
    // runs once per card.
    MadeHook<ProfileCard>::run(mainWindow, cardMade, *card);
    return card;
}

void attachCardWindows(TForm1 &mainWindow, std::function<void(ProfileCard &)> made)
{
    if (made)
        new MadeHook<ProfileCard>(cardMade, std::move(made), &mainWindow);
    // The main window is the connection's context, so these lambdas, which hold it by reference,
    // are dropped together with it.
    QObject::connect(&mainWindow, &TForm1::profileActivated, &mainWindow,
                     [&mainWindow](std::size_t row) { profileCard(mainWindow)->openFromGrid(row); });
    QObject::connect(&mainWindow, &TForm1::profileCardRequested, &mainWindow,
                     [&mainWindow](std::size_t row) { profileCard(mainWindow)->showProfile(row); });

    auto *openCard = new QAction(QStringLiteral("Карточка профиля"), &mainWindow);
    QObject::connect(openCard, &QAction::triggered, &mainWindow, [&mainWindow] {
        if (const auto row = gridProfile(mainWindow))
            profileCard(mainWindow)->openFromGrid(*row);
    });
    mainWindow.addGridAction(openCard);
    // From the search field's menu the card shows the profile found and keeps it.
    auto *showCard = new QAction(QStringLiteral("Карточка профиля"), &mainWindow);
    QObject::connect(showCard, &QAction::triggered, &mainWindow, [&mainWindow] {
        if (const auto row = gridProfile(mainWindow))
            profileCard(mainWindow)->showProfile(*row);
    });
    mainWindow.addSearchMenuAction(showCard);
}
