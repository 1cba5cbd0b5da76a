/*
 * Ties a TForm1 main window to one ProfileListWindow, made on first use. attachProfileList
 * installs a close guard, leaves an optional callback in a named ListMadeHook child of the form,
 * and routes every add and show request through profileList. profileList finds the list as a
 * direct child of the form, or makes it, connects its requests back to the form and runs the
 * hook's callback. The hook must exist before the first call to profileList, or the callback never
 * runs for that list.
 */
#include "attach.h"

#include <QAction>
#include <QCloseEvent>

#include "profilelist/extended.h"
#include "profilelistwindow.h"
#include "searchfield.h"
#include "tform1.h"

namespace {

// Holds the main window open while its list has changes the user wants to keep.
class UnsavedListGuard : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter sits on the form, so watched is the form; with no list made yet the close goes
    // ahead, and a false maybeSave ignores and consumes the event so the form stays open.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            auto *list = watched->findChild<ProfileListWindow *>(QString(), Qt::FindDirectChildrenOnly);
            if (list != nullptr && !list->maybeSave()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Holds what attachProfileList was given to run on the list window once it is made; a
// child of the main window, found by its name.
class ListMadeHook : public QObject {
public:
    ListMadeHook(std::function<void(ProfileListWindow &)> made, QObject *parent)
        : QObject(parent), made(std::move(made))
    {
        // profileList finds the hook only by this object name; without it the callback would never
        // be found.
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("profileListMade"); }
    std::function<void(ProfileListWindow &)> made;
};

} // namespace

ProfileListWindow *profileList(TForm1 &form)
{
    // Only direct children are searched, so the list is found only while the form is its parent.
    if (auto *list = form.findChild<ProfileListWindow *>(QString(), Qt::FindDirectChildrenOnly))
        return list;
    // The facts are built once, from the catalogue store as it is when the list is made, and
    // shared as const.
    auto *list = new ProfileListWindow(std::make_shared<const profilelist::ProfileFacts>(
                                           profilelist::factsWithExtendedValues(form.catalogueDataSet().store())),
                                       &form);
    QObject::connect(list, &ProfileListWindow::cardRequested, &form, &TForm1::profileCardRequested);
    // The form is raised and activated only when showProfile returns true.
    QObject::connect(list, &ProfileListWindow::showProfileRequested, &form, [&form](std::size_t row) {
        if (form.showProfile(row)) {
            form.raise();
            form.activateWindow();
        }
    });
    // Reached only right after the list is made, so the callback runs once per list.
    if (auto *hook =
            static_cast<ListMadeHook *>(form.findChild<QObject *>(ListMadeHook::name(), Qt::FindDirectChildrenOnly));
        hook && hook->made)
        hook->made(*list);
    return list;
}

void attachProfileList(TForm1 &form, std::function<void(ProfileListWindow &)> made)
{
    // With no callback no hook is created and the lookup in profileList finds nothing.
    if (made)
        new ListMadeHook(std::move(made), &form);
    form.installEventFilter(new UnsavedListGuard(&form));
    // Each add goes through profileList, so it makes the list if needed but does not show it.
    const auto add = [&form](std::size_t row) { profileList(form)->addProfile(row); };
    QObject::connect(&form, &TForm1::addToListRequested, &form, add);
    // Ctrl+Enter on a profile the search found.
    QObject::connect(form.searchField(), &SearchField::addToListRequested, &form, add);

    // The grid's menu: the current profile to the list, and the list itself.
    auto *addCurrent = new QAction(QStringLiteral("Добавить в список профилей\tIns"), &form);
    // Does nothing when the data set is inactive or has no current row; the current position goes
    // through storedRow before it is added.
    QObject::connect(addCurrent, &QAction::triggered, &form, [&form, add] {
        const catalogue::CatalogueDataSet &data = form.catalogueDataSet();
        if (data.active() && data.current() != catalogue::CatalogueDataSet::npos)
            add(data.storedRow(data.current()));
    });
    auto *show = new QAction(QStringLiteral("Список профилей…"), &form);
    QObject::connect(show, &QAction::triggered, &form, [&form] {
        ProfileListWindow *list = profileList(form);
        list->show();
        list->raise();
        list->activateWindow();
    });
    // The same show action is put in both the grid's menu and the search menu.
    form.addGridAction(addCurrent);
    form.addGridAction(show);
    form.addSearchMenuAction(show);
}
