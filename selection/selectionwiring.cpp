#include "selectionwiring.h"

#include <exception>
#include <optional>

#include <QAction>

#include "catalogue/cp1251.h"
#include "catalogue/requirement.h"
#include "catalogue/units.h"
#include "quantities.h"
#include "searchfield.h"

#include "selectionwindow.h"
#include "tform1.h"

namespace {

// Holds what attachSelectionWindow was given to run on the window once it is made; a child
// of the main window, found by its name.
class MadeHook : public QObject {
public:
    MadeHook(std::function<void(SelectionWindow &)> made, QObject *parent) : QObject(parent), made(std::move(made))
    {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("selectionWindowMade"); }
    std::function<void(SelectionWindow &)> made;
};

} // namespace

SelectionWindow *selectionWindow(TForm1 &main)
{
    if (auto *window = main.findChild<SelectionWindow *>(QString(), Qt::FindDirectChildrenOnly))
        return window;
    auto *window = new SelectionWindow(main, &main);
    if (auto *hook = static_cast<MadeHook *>(main.findChild<QObject *>(MadeHook::name(), Qt::FindDirectChildrenOnly));
        hook && hook->made)
        hook->made(*window);
    return window;
}

void attachSelectionWindow(TForm1 &main, std::function<void(SelectionWindow &)> made)
{
    if (made)
        new MadeHook(std::move(made), &main);
    auto *open = new QAction(QStringLiteral("Подбор сечения…"), &main);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    open->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(open, &QAction::triggered, &main, [&main] { selectionWindow(main)->open(); });
    main.addAction(open);

    auto *fromGrid = new QAction(QStringLiteral("Подбор…"), &main);
    QObject::connect(fromGrid, &QAction::triggered, &main, [&main] { selectionWindow(main)->open(); });
    main.addGridAction(fromGrid);

    auto *fromSearch = new QAction(QStringLiteral("Подбор сечения…"), &main);
    QObject::connect(fromSearch, &QAction::triggered, &main, [&main] { selectionWindow(main)->open(); });
    main.addSearchMenuAction(fromSearch);

    // A search text that reads as bounds ("Wx>=500", "Wx > 500 h<=40", "h<=400мм") is
    // offered first, with a note when a length bound without a unit looks meant in mm.
    main.searchField()->setLeadProvider([&main](const QString &text) -> std::optional<SearchField::LeadEntry> {
        try {
            const std::string typed = catalogue::utf8ToCp1251(catalogue::plainSuperscripts(text.toStdString()));
            const auto &fields = main.catalogueDataSet().fields();
            const catalogue::Requirement r = catalogue::parseRequirement(typed, fields);
            if (r.bounds.empty())
                return std::nullopt;
            const QString note = selection::millimetreNote(typed, fields);
            return SearchField::LeadEntry{QStringLiteral("Подобрать: ") + text.trimmed()
                                              + (note.isEmpty() ? QString() : QStringLiteral(" · ") + note),
                                          QIcon(), [&main, r] { selectionWindow(main)->open(r); }};
        } catch (const std::exception &) { // not a requirement: the search lists as usual
            return std::nullopt;
        }
    });
}
