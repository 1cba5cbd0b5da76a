#include "attach.h"

#include <QAction>

#include "profilelist/extended.h"
#include "profilelistwindow.h"
#include "searchfield.h"
#include "tform1.h"

ProfileListWindow *attachProfileList(TForm1 &form)
{
    auto *list = new ProfileListWindow(std::make_shared<const profilelist::ProfileFacts>(
                                           profilelist::factsWithExtendedValues(form.catalogueDataSet().store())),
                                       &form);
    QObject::connect(&form, &TForm1::addToListRequested, list, &ProfileListWindow::addProfile);
    QObject::connect(list, &ProfileListWindow::cardRequested, &form, &TForm1::profileCardRequested);
    QObject::connect(list, &ProfileListWindow::showProfileRequested, &form, [&form](std::size_t row) {
        if (form.showProfile(row)) {
            form.raise();
            form.activateWindow();
        }
    });
    // The grid's menu: the current profile to the list, and the list itself.
    auto *add = new QAction(QStringLiteral("Добавить в список профилей\tIns"), &form);
    QObject::connect(add, &QAction::triggered, list, [&form, list] {
        const catalogue::CatalogueDataSet &data = form.catalogueDataSet();
        if (data.active() && data.current() != catalogue::CatalogueDataSet::npos)
            list->addProfile(data.storedRow(data.current()));
    });
    auto *show = new QAction(QStringLiteral("Список профилей…"), &form);
    QObject::connect(show, &QAction::triggered, list, [list] {
        list->show();
        list->raise();
        list->activateWindow();
    });
    form.addGridAction(add);
    form.addGridAction(show);
    form.addSearchMenuAction(show);
    // Ctrl+Enter on a profile the search found.
    QObject::connect(form.searchField(), &SearchField::addToListRequested, list, &ProfileListWindow::addProfile);
    return list;
}
