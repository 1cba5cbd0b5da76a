#include "windowwiring.h"

#include "attach.h"
#include "cardwindows.h"
#include "profilecard.h"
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
    });
    attachProfileList(mainWindow);
}
