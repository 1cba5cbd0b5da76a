#include "cardwindows.h"

#include <QAction>

#include "customsection.h"
#include "profilecard.h"
#include "storedprofile.h"
#include "tform1.h"

CardWindows connectCardWindows(TForm1 &mainWindow)
{
    CardWindows windows;
    auto store = mainWindow.catalogueDataSet().store();
    windows.card = new ProfileCard(
        [store](std::size_t row) { return store ? card::storedProfile(*store, row) : std::nullopt; }, &mainWindow);
    windows.calculator = new CustomSection(&mainWindow);
    QObject::connect(&mainWindow, &TForm1::profileActivated, windows.card, &ProfileCard::openFromGrid);
    QObject::connect(&mainWindow, &TForm1::profileCardRequested, windows.card, &ProfileCard::showProfile);
    QObject::connect(&mainWindow, &TForm1::currentProfileChanged, windows.card, &ProfileCard::followGrid);
    ProfileCard *card = windows.card;
    auto *openCard = new QAction(QStringLiteral("Карточка профиля"), card);
    QObject::connect(openCard, &QAction::triggered, card, [card, &mainWindow] {
        const catalogue::CatalogueDataSet &data = mainWindow.catalogueDataSet();
        if (data.current() != catalogue::CatalogueDataSet::npos)
            card->openFromGrid(data.storedRow(data.current()));
    });
    mainWindow.addGridAction(openCard);
    // From the search field's menu the card shows the profile found and keeps it.
    auto *showCard = new QAction(QStringLiteral("Карточка профиля"), card);
    QObject::connect(showCard, &QAction::triggered, card, [card, &mainWindow] {
        const catalogue::CatalogueDataSet &data = mainWindow.catalogueDataSet();
        if (data.current() != catalogue::CatalogueDataSet::npos)
            card->showProfile(data.storedRow(data.current()));
    });
    mainWindow.addSearchMenuAction(showCard);

    CustomSection *calculator = windows.calculator;
    QObject::connect(windows.card, &ProfileCard::customSectionRequested, calculator,
                     [calculator](const card::ProfileData &profile) {
                         calculator->setDimensions(profile.kind, profile.dimensions);
                         calculator->show();
                         calculator->raise();
                         calculator->activateWindow();
                     });
    return windows;
}
