#include "windowwiring.h"

#include "attach.h"
#include "cardwindows.h"
#include "profilecard.h"
#include "profilelistwindow.h"
#include "selectionwindow.h"
#include "selectionwiring.h"
#include "tform1.h"

void attachWindows(TForm1 &mainWindow)
{
    attachCardWindows(mainWindow);
    attachSelectionWindow(mainWindow, [&mainWindow](SelectionWindow &selection) {
        QObject::connect(&selection, &SelectionWindow::profileCardWithCheckRequested, &mainWindow,
                         [&mainWindow](std::size_t row, const design::Member &member) {
                             ProfileCard *card = profileCard(mainWindow);
                             card->setMember(member);
                             card->showProfile(row);
                         });
        QObject::connect(&selection, &SelectionWindow::addPairToListRequested, &mainWindow,
                         [&mainWindow](std::size_t row, sections::Arrangement arrangement, double gap) {
                             profileList(mainWindow)->addPair(row, arrangement, gap);
                         });
        // TODO(lead): connect once ProfileCard::showPair is merged:
        // QObject::connect(&selection, &SelectionWindow::pairCardRequested, &mainWindow, [&mainWindow](std::size_t row, sections::Arrangement arrangement, double gap) { profileCard(mainWindow)->showPair(row, arrangement, gap); });
    });
    attachProfileList(mainWindow, [&mainWindow](ProfileListWindow &list) {
        // TODO(lead): connect once ProfileCard::showPair is merged:
        // QObject::connect(&list, &ProfileListWindow::pairCardRequested, &mainWindow, [&mainWindow](std::size_t row, sections::Arrangement arrangement, double gap) { profileCard(mainWindow)->showPair(row, arrangement, gap); });
        Q_UNUSED(list);
        Q_UNUSED(mainWindow);
    });
}
