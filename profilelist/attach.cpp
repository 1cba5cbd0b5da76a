#include "attach.h"

#include "profilelist/extended.h"
#include "profilelistwindow.h"
#include "tform1.h"

ProfileListWindow *attachProfileList(TForm1 &form)
{
    auto *list = new ProfileListWindow(std::make_shared<const profilelist::ProfileFacts>(
                                           profilelist::factsWithExtendedValues(form.catalogueDataSet().store())),
                                       &form);
    QObject::connect(&form, &TForm1::addToListRequested, list, &ProfileListWindow::addProfile);
    QObject::connect(list, &ProfileListWindow::showProfileRequested, &form, [&form](std::size_t row) {
        if (form.showProfile(row)) {
            form.raise();
            form.activateWindow();
        }
    });
    return list;
}
