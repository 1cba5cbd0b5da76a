#include "selectionwiring.h"

#include <QAction>

#include "selectionwindow.h"
#include "tform1.h"

SelectionWindow *selectionWindow(TForm1 &main)
{
    if (auto *window = main.findChild<SelectionWindow *>(QString(), Qt::FindDirectChildrenOnly))
        return window;
    return new SelectionWindow(main, &main);
}

void attachSelectionWindow(TForm1 &main)
{
    auto *open = new QAction(QStringLiteral("Подбор сечения…"), &main);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    open->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(open, &QAction::triggered, &main, [&main] { selectionWindow(main)->open(); });
    main.addAction(open);

    auto *fromGrid = new QAction(QStringLiteral("Подбор…"), &main);
    QObject::connect(fromGrid, &QAction::triggered, &main, [&main] { selectionWindow(main)->open(); });
    main.addGridAction(fromGrid);
}
