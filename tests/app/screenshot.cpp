// Saves pictures of the main window for the documentation: the program started on the
// delivered catalogue, offscreen, driven with the mouse like a user; popups (the grid's
// menu, tooltips) are drawn over the window where the screen shows them.
// Usage: balkosbor-screenshot OUTPUT-DIRECTORY

#include <cstdio>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "mainwindowdriver.h"
#include "searchfield.h"
#include "tform1.h"
#include "screenshotdriver.h"
#include "windowdriver.h"

namespace {

QString outputDirectory;
bool saved = false;

QTreeWidgetItem *node(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// Opens the category with its expand button, then clicks the standard.
void choose(QTreeWidget *tree, const QString &category, const QString &standard)
{
    QTreeWidgetItem *parent = node(tree, category);
    const QRect rect = tree->visualItemRect(parent);
    testsupport::click(tree->viewport(), QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
    QTreeWidgetItem *leaf = node(tree, standard);
    tree->scrollToItem(leaf);
    testsupport::click(tree->viewport(), tree->visualItemRect(leaf).center());
}

bool save(QWidget *form, const QString &name)
{
    return testsupport::savePicture(form, QDir(outputDirectory).filePath(name));
}

// The window with the given popups drawn over it, on a canvas that holds them all.
bool saveWithPopups(QWidget *form, const QList<QWidget *> &popups, const QString &name)
{
    QApplication::processEvents();
    const QPoint origin = form->mapToGlobal(QPoint());
    QRect canvas = form->rect();
    for (const QWidget *popup : popups)
        canvas |= QRect(popup->mapToGlobal(QPoint()) - origin, popup->size());
    const qreal scale = form->devicePixelRatioF();
    QPixmap shot(canvas.size() * scale);
    shot.setDevicePixelRatio(scale);
    shot.fill(form->palette().color(QPalette::Window));
    QPainter painter(&shot);
    painter.drawPixmap(-canvas.topLeft(), form->grab());
    for (QWidget *popup : popups)
        painter.drawPixmap(popup->mapToGlobal(QPoint()) - origin - canvas.topLeft(), popup->grab());
    painter.end();
    const QString path = QDir(outputDirectory).filePath(name);
    const bool ok = shot.save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

// The tooltip shown once the pointer rests at pos of widget, or null.
QWidget *hover(QWidget *widget, QPoint pos)
{
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000))
        return nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    return nullptr;
}

bool saveMenuAndToolTips(TForm1 *form, QTreeWidget *tree)
{
    auto *grid = form->findChild<QTableView *>("DBGrid1");
    choose(tree, "Двутавры", "Двутавры колонные по ГОСТ 26020-83");
    const QRect row = grid->visualRect(grid->model()->index(4, 0));
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, grid->viewport()->mapTo(form, row.center()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return false;
    QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(menu->actions().value(1)).center());
    bool ok = saveWithPopups(form, {menu}, "grid-menu.png");
    menu->close();

    // The biggest seamless tubes: their columns widen to the numbers, the grid scrolls sideways.
    choose(tree, "Круглые трубы", "Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78");
    const int last = grid->model()->rowCount() - 1;
    testsupport::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    for (int up = 0; up < 4; ++up) // onto 550x60
        QTest::keyClick(grid, Qt::Key_Up);
    grid->scrollTo(grid->model()->index(last, form->columnByField("Wx")->logicalIndex()));
    ok = ok && save(form, "grid-wide-numbers.png");

    // A column the user narrows cuts its numbers short: the cell then shows its whole text.
    GridColumn *moment = form->columnByField("Ix");
    moment->setWidth(40);
    grid->scrollTo(grid->model()->index(last, moment->logicalIndex()));
    QWidget *tip =
        hover(grid->viewport(), grid->visualRect(grid->model()->index(last, moment->logicalIndex())).center());
    ok = ok && tip != nullptr && saveWithPopups(form, {tip}, "tooltip-cell.png");
    QToolTip::hideText();
    QTest::qWait(400);

    QTreeWidgetItem *leaf = node(tree, "Уголки равнополочные по ГОСТ 8509-93");
    leaf->parent()->setExpanded(true);
    tree->scrollToItem(leaf);
    tip = hover(tree->viewport(), tree->visualItemRect(leaf).center());
    ok = ok && tip != nullptr && saveWithPopups(form, {tip}, "tooltip-standard.png");
    QToolTip::hideText();
    return ok;
}

void drive()
{
    TForm1 *form = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if ((form = qobject_cast<TForm1 *>(widget)) != nullptr)
            break;
    if (form == nullptr || !QTest::qWaitForWindowActive(form))
        return;
    auto *tree = form->findChild<QTreeWidget *>("TreeView1");
    saved = save(form, "main-window-start.png");
    choose(tree, "Двутавры", "Двутавры колонные по ГОСТ 26020-83");
    saved = saved && save(form, "main-window.png");
    choose(tree, "Круглые трубы", "Трубы электросварные по ГОСТ 10704-91");
    saved = saved && save(form, "main-window-round-tubes.png");
    saved = saved && saveMenuAndToolTips(form, tree);

    // The search field: typed into after Ctrl+F, its list open, then a profile chosen.
    SearchField *field = form->searchField();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    typeKeys(field, QStringLiteral("20Б"));
    saved = saved && save(form, "search-list.png");
    typeKeys(field, QStringLiteral("1"));
    saved = saved && save(form, "search-field.png");
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Return);
    saved = saved && save(form, "search-chosen.png");
    field->clear();
    QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
    typeKeys(field, QStringLiteral("швеллер"));
    saved = saved && save(form, "search-standards.png");
    field->clear();

    // One current standard of each kind: I-beams, channels, angles.
    choose(tree, "Двутавры", "Двутавры нормальные (Б) по ГОСТ Р 57837-2017");
    saved = saved && save(form, "main-window-gost-r57837.png");
    choose(tree, "Швеллеры", "Швеллеры с уклоном полок UPN по EN 10365");
    saved = saved && save(form, "main-window-upn.png");
    choose(tree, "Уголки", "Уголки равнополочные по EN 10056-1");
    saved = saved && save(form, "main-window-en-angles.png");
    form->close();
}

} // namespace

int main(int argc, char *argv[])
{
    return runScreenshotDriver(argc, argv, outputDirectory, drive, saved);
}
