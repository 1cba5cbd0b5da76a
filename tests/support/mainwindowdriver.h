#pragma once

// The window driver of the main window TForm1, for the tests that link `browser`.

#include <algorithm>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>

#include "catalogue/dataset.h"
#include "windowdriver.h"
#include "picturebox.h"
#include "tform1.h"

using testsupport::typeKeys;

// Drives a main window as a user does: mouse input delivered to the window at a control's
// place in it, keys, and wheel turns; and reads what the window shows.
class WindowDriver {
protected:
    void setForm(TForm1 *form) { driven_ = form; }

    QTreeWidget *tree() const { return driven_->findChild<QTreeWidget *>("TreeView1"); }
    QTableView *grid() const { return driven_->findChild<QTableView *>("DBGrid1"); }
    QPushButton *button() const { return driven_->findChild<QPushButton *>("Button1"); }
    const catalogue::CatalogueDataSet &data() const { return driven_->catalogueDataSet(); }

    QTreeWidgetItem *node(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.front() : nullptr;
    }

    TForm1 *form() const { return driven_; }

    // Mouse input as the platform delivers it (windowdriver.h).
    static void click(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {})
    {
        testsupport::click(widget, pos, button, modifiers);
    }
    static void doubleClick(QWidget *widget, QPoint pos) { testsupport::doubleClick(widget, pos); }
    static void press(QWidget *widget, QPoint pos) { testsupport::press(widget, pos); }
    static void move(QWidget *widget, QPoint pos) { testsupport::move(widget, pos); }
    static void release(QWidget *widget, QPoint pos) { testsupport::release(widget, pos); }

    QPoint nodeCentre(QTreeWidgetItem *item) const
    {
        tree()->scrollToItem(item);
        return tree()->visualItemRect(item).center();
    }

    QPoint expandButton(QTreeWidgetItem *category) const
    {
        tree()->scrollToItem(category);
        const QRect rect = tree()->visualItemRect(category);
        return {rect.left() - tree()->indentation() / 2, rect.center().y()};
    }

    void clickExpandButton(QTreeWidgetItem *category) const { click(tree()->viewport(), expandButton(category)); }

    // Opens the node's category with its expand button if need be, then clicks the node.
    void clickNode(const QString &text) const
    {
        QTreeWidgetItem *item = node(text);
        QVERIFY2(item != nullptr, qPrintable(text));
        if (item->parent() != nullptr && !item->parent()->isExpanded()) {
            clickExpandButton(item->parent());
            QVERIFY(item->parent()->isExpanded());
        }
        click(tree()->viewport(), nodeCentre(item));
    }

    // Drags a column's caption with the mouse onto the caption now at visual place `to`.
    void dragColumn(int logical, int to) const
    {
        QHeaderView *captions = grid()->horizontalHeader();
        const int from = captions->sectionViewportPosition(logical) + captions->sectionSize(logical) / 2;
        const int target = captions->sectionViewportPosition(captions->logicalIndex(to)) + 5;
        const int y = captions->height() / 2;
        press(captions->viewport(), QPoint(from, y));
        for (int x = from; from > target ? x >= target : x <= target; x += from > target ? -10 : 10)
            move(captions->viewport(), QPoint(x, y));
        move(captions->viewport(), QPoint(target, y));
        release(captions->viewport(), QPoint(target, y));
    }

    QPoint cellCentre(int row, int column) const
    {
        return grid()->visualRect(grid()->model()->index(row, column)).center();
    }

    QStringList visiblePictures() const
    {
        QStringList names;
        for (const PictureBox *box : driven_->findChildren<PictureBox *>())
            if (!box->isHidden())
                names << box->objectName();
        return names;
    }

    static bool editorOpen(const QWidget *view)
    {
        const QList<QLineEdit *> editors = view->findChildren<QLineEdit *>();
        return std::any_of(editors.begin(), editors.end(), [](const QLineEdit *editor) { return editor->isVisible(); });
    }

    QString caption(const char *field) const { return driven_->columnByField(field)->caption(); }
    bool shown(const char *field) const { return driven_->columnByField(field)->isVisible(); }

    QString cell(int row, const char *field) const
    {
        const int column = driven_->columnByField(field)->logicalIndex();
        return grid()->model()->index(row, column).data().toString();
    }

    void turnWheel(QWidget *over, int angle, Qt::Orientation orientation = Qt::Vertical) const
    {
        // Delivered to the window, as the platform delivers a real turn.
        QWidget *window = over->window();
        const QPoint local = over->mapTo(window, over->rect().center());
        const QPoint delta = orientation == Qt::Vertical ? QPoint(0, angle) : QPoint(angle, 0);
        QWheelEvent wheel(local, window->mapToGlobal(local), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window->windowHandle(), &wheel);
    }

    // Gives the grid the focus and makes the given row current, with the mouse.
    void clickGridRow(int row) const
    {
        click(grid()->viewport(), cellCentre(row, 0));
        QTRY_VERIFY(grid()->hasFocus());
    }

private:
    TForm1 *driven_ = nullptr;
};
