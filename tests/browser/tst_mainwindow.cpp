// The main window driven as a user drives it: mouse clicks on the tree's nodes and expand
// buttons, keys, wheel turns and header drags, on a small catalogue of three rows per
// standard.

#include <algorithm>
#include <memory>

#include <QDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "catalogue/cp1251.h"
#include "cataloguemodel.h"
#include "mainwindowdriver.h"
#include "smallcatalogue.h"
#include "picturebox.h"
#include "gridlayout.h"
#include "tform1.h"

namespace {

// Each standard gets three rows in the test catalogue, so selecting any one standard must leave
// exactly this many records. The expected marks of the first rows, "1-1" and "1-2", come from this
// block.
constexpr int rowsPerStandard = 3;

// Turns UTF-8 text into a QString. Used both for the standard texts from the test support code and
// for Type values after they are converted from CP1251.
QString u(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// Private inheritance lets every test call the driver's helpers unqualified: grid(), tree(),
// data(), clickNode, turnWheel and the rest. Each test relies on init having pointed the driver at
// the fresh form through setForm.
class MainWindowTest : public QObject, private WindowDriver {
    Q_OBJECT

private:
    // Built once, when the test object is created, and handed to every new form in init. Every
    // test therefore starts from the same catalogue bytes.
    std::vector<std::byte> block_ =
        testsupport::catalogueBlock(testsupport::rowsOfEveryStandard(rowsPerStandard), testsupport::Unnamed::Labelled);
    // Owns the window under test. It is replaced in each init and destroyed in cleanup, so focus,
    // selection and grid state never carry from one test or data row into the next.
    std::unique_ptr<TForm1> form_;

private slots:
    // Qt Test runs this before every test function and before every data row.
    void init()
    {
        testsupport::failOnWarnings();
        form_ = std::make_unique<TForm1>(block_);
        setForm(form_.get());
        // Aborts the test if the window cannot become the active one. The key, focus and wheel
        // tests below all depend on the window being active.
        QVERIFY(testsupport::showActive(form_.get()));
    }

    // Destroying the form here means the next init builds its window from scratch, with the button
    // focused and nothing selected in the tree.
    void cleanup() { form_.reset(); }

    // Exact pixel rectangles of the form's direct children. The panel is 177×209 at (8, 8). The
    // pictures test expects the pictures to fill its inner area of 175×207 at (1, 1), which is 1
    // pixel in from each side.
    void windowLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 177, 209);
        QTest::newRow("Button1") << "Button1" << QRect(884, 194, 91, 25);
        QTest::newRow("DBGrid1") << "DBGrid1" << QRect(8, 224, 969, 289);
        QTest::newRow("TreeView1") << "TreeView1" << QRect(192, 8, 545, 209);
        QTest::newRow("Label1") << "Label1" << QRect(744, 8, 225, 185);
    }

    // Each named control must be found, must be parented directly to the form rather than to some
    // container, and must be visible with exactly the listed geometry.
    void windowLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto *control = form_->findChild<QWidget *>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->parentWidget(), form_.get());
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(control->isVisible());
    }

    // Equal size, minimum and maximum make the window fixed at 984×521. The missing maximize hint
    // and the present minimize hint are checked separately.
    void window()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Балкосбор 1.2"));
        QCOMPARE(form_->size(), QSize(984, 521));
        QCOMPARE(form_->minimumSize(), QSize(984, 521));
        QCOMPARE(form_->maximumSize(), QSize(984, 521));
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form_->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form_->font().pointSize(), 8);
        // Whatever face stands in for it is a sans-serif one.
        const QStringList sansSerif = {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "DejaVu Sans",
                                       "Liberation Sans"};
        // QFontInfo reports the face actually chosen, which may carry a bracketed foundry suffix.
        // section(" [", 0, 0) keeps only what comes before it, so "DejaVu Sans [foundry]" becomes
        // "DejaVu Sans".
        const QString face = QFontInfo(form_->font()).family().section(" [", 0, 0); // without the foundry
        QVERIFY2(sansSerif.contains(face), qPrintable(face));
        QCOMPARE(button()->text(), QStringLiteral("О программе"));
        // The button holds the focus at start-up. buttonArrowKeys and
        // firstWheelTurnMovesFocusFromButton both begin from this state.
        QCOMPARE(QApplication::focusWidget(), button());
    }

    void legend()
    {
        auto *label = form_->findChild<QLabel *>("Label1");
        const QStringList expected = {
            "P - масса одного метра погонного",
            "h - высота сечения",
            "b - ширина сечения",
            "s - толщина (толщина стенки)",
            "t - толщина полки",
            "r - радиус перехода стенки в полку",
            "d - диаметр",
            "A - площадь",
            "Ix, Iy - моменты инерции",
            "Wx, Wy - моменты сопротивления",
            "Sx, Sy - Статические моменты",
            "ix, iy - радиусы инерции",
            "It - момент инерции при кручении",
        };
        // The label's text is split on newlines so that every legend line is compared on its own
        // and a single wrong line shows up clearly.
        QCOMPARE(label->text().split('\n'), expected);
        QVERIFY(label->wordWrap());
        // The 13 lines fit the label's fixed height at the window's font.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    }

    // At start no standard is selected. The whole catalogue is active, the grid shows every record
    // with the first one current, no picture is visible and B keeps its default caption.
    void startUpState()
    {
        QVERIFY(data().active());
        QCOMPARE(data().recordCount(), data().totalCount());
        QCOMPARE(std::size_t(grid()->model()->rowCount()), data().totalCount());
        QCOMPARE(data().current(), std::size_t(0));
        QCOMPARE(grid()->currentIndex().row(), 0);
        QCOMPARE(cell(0, "Marka"), QStringLiteral("1-1"));
        QCOMPARE(visiblePictures(), QStringList());
        // Every column in the stored layout must be visible at start. The field name is passed
        // with an explicit length, so the conversion does not depend on a terminating null.
        for (const GridColumnSpec &spec : gridColumnLayout())
            QVERIFY(
                form_->columnByField(QString::fromUtf8(spec.field.data(), qsizetype(spec.field.size())))->isVisible());
        QCOMPARE(caption("B"), QStringLiteral("b, см"));
        // The catalogue's file name must end in /Balkosbor.xml.
        QVERIFY(data().fileName().ends_with("/Balkosbor.xml"));
    }

    // The sizes are those of each loaded picture itself, not of its widget. Nine pictures are
    // 171×205 and ImZ alone is 170×205.
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char *name :
             {"ImDvutavr", "ImTavr", "ImShveller", "ImNUgolok", "ImRUgolok", "ImRect", "ImKvadrat", "ImKrug", "ImC"})
            QTest::newRow(name) << name << QSize(171, 205);
        QTest::newRow("ImZ") << "ImZ" << QSize(170, 205);
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        auto *picture = form_->findChild<PictureBox *>(name);
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->parentWidget()->objectName(), QStringLiteral("Panel1"));
        // The panel is 177×209, so its 1-pixel border leaves 175×207 inside.
        QCOMPARE(picture->geometry(), QRect(1, 1, 175, 207)); // the panel's inner area
        QVERIFY(picture->isLoaded());
        QCOMPARE(picture->pictureSize(), size);
    }

    // The row tags "0" to "16" serve twice. gridColumns parses each tag as the column's expected
    // visual position. Marka alone is left-aligned and every other column is centred.
    void gridColumns_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("alignment");
        const int centre = Qt::AlignHCenter;
        QTest::newRow("0") << "Marka"
                           << "Марка" << 80 << int(Qt::AlignLeft);
        QTest::newRow("1") << "P"
                           << "P, кг/м" << 50 << centre;
        QTest::newRow("2") << "H"
                           << "h, см" << 50 << centre;
        QTest::newRow("3") << "B"
                           << "b, см" << 50 << centre;
        QTest::newRow("4") << "Ts"
                           << "s, см" << 50 << centre;
        QTest::newRow("5") << "Tf"
                           << "t, см" << 50 << centre;
        QTest::newRow("6") << "R"
                           << "r, см" << 50 << centre;
        QTest::newRow("7") << "A"
                           << "A, см2" << 50 << centre;
        QTest::newRow("8") << "Ix"
                           << "Ix, см4" << 58 << centre;
        QTest::newRow("9") << "Wx"
                           << "Wx, см3" << 50 << centre;
        QTest::newRow("10") << "Sx"
                            << "Sx, см3" << 53 << centre;
        QTest::newRow("11") << "I0x"
                            << "ix, см" << 50 << centre;
        QTest::newRow("12") << "Iy"
                            << "Iy, см4" << 58 << centre;
        QTest::newRow("13") << "Wy"
                            << "Wy, см3" << 50 << centre;
        QTest::newRow("14") << "Sy"
                            << "Sy, см3" << 53 << centre;
        QTest::newRow("15") << "I0y"
                            << "iy, см" << 50 << centre;
        QTest::newRow("16") << "It"
                            << "It, см4" << 58 << centre;
    }

    void gridColumns()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(int, alignment);
        // The data tag doubles as the expected visual index. For example, row "8" requires Ix to
        // stand at visual position 8.
        const int place = QString(QTest::currentDataTag()).toInt();
        // Looks the column up by field name, so the test holds however the columns are ordered
        // logically.
        GridColumn *column = form_->columnByField(field);
        QVERIFY(column != nullptr);
        QCOMPARE(column->visualIndex(), place);
        QCOMPARE(column->caption(), caption);
        // The caption is checked twice: on the column object and through the model's horizontal
        // header.
        QCOMPARE(grid()->model()->headerData(column->logicalIndex(), Qt::Horizontal).toString(), caption);
        // The stored width is the least a column gets; a number column of the whole catalogue
        // shown at start may be wider, to show its longest number whole.
        const auto layout = gridColumnLayout();
        // The stored width for the field is looked up in the layout table by comparing each spec's
        // field name with the fetched one.
        QCOMPARE(std::find_if(layout.begin(), layout.end(),
                              [&](const GridColumnSpec &spec) {
                                  return QString::fromLatin1(spec.field.data(), qsizetype(spec.field.size())) == field;
                              })
                     ->width,
                 width);
        // On failure, QVERIFY2 prints the column's actual width.
        QVERIFY2(column->width() >= width, qPrintable(QString::number(column->width())));
        // The view's width for the logical column must match the width the column object reports.
        QCOMPARE(grid()->columnWidth(column->logicalIndex()), column->width());
        const QModelIndex first = grid()->model()->index(0, column->logicalIndex());
        // Only the horizontal bits are compared, so any vertical flag the model combines into the
        // alignment role does not affect the result.
        QCOMPARE(first.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, alignment);
        QCOMPARE(grid()->model()->headerData(column->logicalIndex(), Qt::Horizontal, Qt::TextAlignmentRole).toInt()
                     & Qt::AlignHorizontal_Mask,
                 alignment);
        // The stored text, unchanged (the space that begins A included).
        QCOMPARE(first.data().toString(), field == "Marka" ? QStringLiteral("1-1")
                                          : field == "A"   ? QStringLiteral(" A:1")
                                                           : field + ":1");
    }

    // Tries every usual way of editing a cell on row 1: a double click, F2 and typing. The cell
    // must still read "1-2" and no editor may be open.
    void gridIsReadOnly()
    {
        clickGridRow(1);
        QCOMPARE(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        doubleClick(grid()->viewport(), cellCentre(1, 0));
        QTest::keyClick(grid(), Qt::Key_F2);
        QTest::keyClicks(grid(), "x");
        QVERIFY(!editorOpen(grid()));
        QCOMPARE(cell(1, "Marka"), QStringLiteral("1-2"));
        QVERIFY(!(grid()->model()->flags(grid()->model()->index(1, 0)) & Qt::ItemIsEditable));
    }

    // The vertical header marks the current record through CatalogueModel::CurrentRowRole. The
    // test checks both that role and the drawn pixels.
    void indicatorMarksTheCurrentRow()
    {
        QAbstractItemModel *model = grid()->model();
        // Collects every row whose header reports the current-row role. Exactly one row is
        // expected each time.
        auto marked = [&] {
            QList<int> rows;
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->headerData(row, Qt::Vertical, CatalogueModel::CurrentRowRole).toBool())
                    rows << row;
            return rows;
        };
        QCOMPARE(marked(), QList<int>{0});
        clickGridRow(4);
        QCOMPARE(marked(), QList<int>{4});
        QCOMPARE(data().current(), std::size_t(4));
        // Drawn on that row and no other.
        QHeaderView *indicator = grid()->verticalHeader();
        // Grabs only the header section of the given row, positioned with sectionViewportPosition
        // so that scrolling is allowed for. It then counts pixels with a gray level below 80 as
        // dark.
        auto darkPixels = [&](int row) {
            const QImage image = indicator->viewport()
                                     ->grab(QRect(0, indicator->sectionViewportPosition(row), indicator->width(),
                                                  indicator->sectionSize(row)))
                                     .toImage();
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 80;
            return dark;
        };
        // The marked row must hold at least six dark pixels, while its neighbours above and below
        // hold none.
        QVERIFY(darkPixels(4) >= 6);
        QCOMPARE(darkPixels(3), 0);
        QCOMPARE(darkPixels(5), 0);
        // Ctrl+End must move the current record to the last one, and the mark must follow it to
        // the last model row.
        QTest::keyClick(grid(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(data().current(), data().recordCount() - 1);
        QCOMPARE(marked(), QList<int>{model->rowCount() - 1});
        QCOMPARE(grid()->verticalHeader()->width(), 12);
    }

    void wholeRowHighlightedWhileFocused()
    {
        // Clicking one cell must select the whole row: one index per column, each on row 2.
        clickGridRow(2);
        const QModelIndexList selected = grid()->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), grid()->model()->columnCount());
        for (const QModelIndex &index : selected)
            QCOMPARE(index.row(), 2);
        // Without the focus the highlight takes the colours of plain cells.
        const QPalette palette = grid()->palette();
        // With equal Inactive Highlight and Base colours, a selected row looks like plain cells
        // once the grid loses focus.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
                 palette.color(QPalette::Inactive, QPalette::Base));
    }

    // Inside the grid, Tab and Shift+Tab move the current column instead of the focus. The current
    // record stays at row 1 throughout.
    void tabMovesBetweenColumns()
    {
        clickGridRow(1);
        QCOMPARE(grid()->currentIndex().column(), 0);
        QTest::keyClick(grid(), Qt::Key_Tab);
        QCOMPARE(grid()->currentIndex().column(), 1);
        QTest::keyClick(grid(), Qt::Key_Tab);
        QCOMPARE(grid()->currentIndex().column(), 2);
        QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid()->currentIndex().column(), 1);
        QVERIFY(grid()->hasFocus());
        QCOMPARE(data().current(), std::size_t(1));
    }

    // Arrow keys on the button act as focus moves. Up and Left go to Edit1, while Down, Right and
    // Tab go to the grid. The target is identified by object name.
    void buttonArrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Up") << int(Qt::Key_Up) << "Edit1";
        QTest::newRow("Left") << int(Qt::Key_Left) << "Edit1";
        QTest::newRow("Down") << int(Qt::Key_Down) << "DBGrid1";
        QTest::newRow("Right") << int(Qt::Key_Right) << "DBGrid1";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "DBGrid1";
    }

    void buttonArrowKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, focused);
        QCOMPARE(QApplication::focusWidget(), button());
        QTest::keyClick(button(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(data().current(), std::size_t(0)); // the key only moved the focus
    }

    void tabOrder()
    {
        // Panel1 and the legend are no tab stops; the tree hands Tab to the search field, the
        // last stop, which hands it back to the button.
        QVERIFY(!(form_->findChild<QWidget *>("Panel1")->focusPolicy() & Qt::TabFocus));
        QVERIFY(!(form_->findChild<QWidget *>("Label1")->focusPolicy() & Qt::TabFocus));
        // As in buttonArrowKeys, Up from the button moves the focus to Edit1.
        QTest::keyClick(button(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit1")); // Up is no tab key
        // Shift+Tab from the search field goes back to the tree, its previous tab stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), tree());
        QTest::keyClick(tree(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button());
    }

    // Angles are in eighths of a degree, so 120 is one notch and negative means toward the user.
    // Starting from row 2, any turn toward the user gives row 3 and any turn away gives row 1. Six
    // notches (-720) or a fine 8 still move exactly one row.
    void wheelOverGrid_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("row");
        QTest::newRow("toward the user") << -120 << 3;
        QTest::newRow("away from the user") << 120 << 1;
        QTest::newRow("a large turn is one row") << -720 << 3;
        QTest::newRow("a fine turn is one row") << 8 << 1;
    }

    void wheelOverGrid()
    {
        QFETCH(int, angle);
        QFETCH(int, row);
        clickGridRow(2);
        // Counting current-row changes proves that a large turn moves the row once, not once per
        // notch.
        QSignalSpy moves(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged);
        turnWheel(grid()->viewport(), angle);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(data().current(), std::size_t(row));
        QCOMPARE(grid()->currentIndex().row(), row);
        QVERIFY(grid()->hasFocus());
    }

    // A horizontal turn must not move the current record, which stays at row 2.
    void horizontalWheelIsNoKey()
    {
        clickGridRow(2);
        turnWheel(grid()->viewport(), -120, Qt::Horizontal);
        QCOMPARE(data().current(), std::size_t(2));
    }

    // With the button focused, the first turn only moves the focus to the grid and the record
    // stays at 0. Only the second turn moves it to row 1.
    void firstWheelTurnMovesFocusFromButton()
    {
        QCOMPARE(QApplication::focusWidget(), button());
        turnWheel(grid()->viewport(), -120);
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(data().current(), std::size_t(0));
        turnWheel(grid()->viewport(), -120);
        QCOMPARE(data().current(), std::size_t(1));
    }

    // A wheel turn over the tree moves the selection to the next leaf without resetting the grid.
    // The grid and the picture stay with the clicked standard.
    void wheelOverTreeMovesSelectionWithoutClick()
    {
        clickNode("Уголки равнополочные по ГОСТ 8509-93");
        QCOMPARE(visiblePictures(), QStringList{"ImRUgolok"});
        QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
        turnWheel(tree()->viewport(), -120);
        QCOMPARE(tree()->selectedItems().value(0), node("Уголки неравнополчные по ГОСТ 8510-86"));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(visiblePictures(), QStringList{"ImRUgolok"});
    }

    // Each row is tagged by its top-level index. icon indexes the form's image list, firstLeaf is
    // the offset into the standard texts and leaves is the child count. Each offset is the
    // previous one plus the previous count: 0+4=4, 4+7=11, 11+20=31, and so on up to 44+2=46, the
    // total number of standards.
    void treeContent_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("firstLeaf"); // in the standards' tree order
        QTest::addColumn<int>("leaves");
        QTest::newRow("0") << "Уголки" << 7 << 0 << 4;
        QTest::newRow("1") << "Швеллеры" << 0 << 4 << 7;
        QTest::newRow("2") << "Двутавры" << 1 << 11 << 20;
        QTest::newRow("3") << "Тавры" << 8 << 31 << 3;
        QTest::newRow("4") << "Круглые трубы" << 4 << 34 << 3;
        QTest::newRow("5") << "Квадратные трубы" << 5 << 37 << 3;
        QTest::newRow("6") << "Прямоугольные трубы" << 6 << 40 << 3;
        QTest::newRow("7") << "Гнутые С-образные профили" << 2 << 43 << 1;
        QTest::newRow("8") << "Гнутые Z-образные профили" << 3 << 44 << 2;
    }

    void treeContent()
    {
        QFETCH(QString, category);
        QFETCH(int, icon);
        QFETCH(int, firstLeaf);
        QFETCH(int, leaves);
        // There are nine categories, and each starts collapsed.
        QCOMPARE(tree()->topLevelItemCount(), 9);
        QTreeWidgetItem *top = tree()->topLevelItem(QString(QTest::currentDataTag()).toInt());
        QCOMPARE(top->text(0), category);
        QVERIFY(!top->isExpanded());
        // Icons are compared by cache key. Each category and all of its leaves must use the same
        // image from the form's image list, and that image must not be null.
        const qint64 iconKey = form_->imageList()[std::size_t(icon)].cacheKey();
        QVERIFY(!form_->imageList()[std::size_t(icon)].isNull());
        QCOMPARE(top->icon(0).cacheKey(), iconKey);
        QCOMPARE(top->childCount(), leaves);
        for (int i = 0; i < leaves; ++i) {
            QTreeWidgetItem *leaf = top->child(i);
            // The leaves appear in the order of the standard texts, starting at this category's
            // offset.
            QCOMPARE(leaf->text(0), u(testsupport::standardTexts()[std::size_t(firstLeaf + i)]));
            QCOMPARE(leaf->icon(0).cacheKey(), iconKey);
            // The whole text first, then what is known of the standard.
            QVERIFY(QTextDocumentFragment::fromHtml(leaf->toolTip(0)).toPlainText().startsWith(leaf->text(0) + '\n'));
            QCOMPARE(leaf->childCount(), 0);
            // A leaf passes if it is not editable, or if the tree allows no edit triggers at all.
            QVERIFY(!(leaf->flags() & Qt::ItemIsEditable)
                    || tree()->editTriggers() == QAbstractItemView::NoEditTriggers);
        }
    }

    // Fixed tree settings: 19-pixel indentation, 12×12 icons, a hidden header and no selection
    // before the first click.
    void treeSettings()
    {
        QCOMPARE(tree()->indentation(), 19);
        QCOMPARE(tree()->iconSize(), QSize(12, 12));
        QCOMPARE(tree()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(tree()->isHeaderHidden());
        QVERIFY(tree()->selectedItems().isEmpty());
        // Nodes can't be edited: a double click or F2 opens no editor.
        clickNode("Уголки равнополочные по ГОСТ 8509-93");
        QTest::keyClick(tree(), Qt::Key_F2);
        doubleClick(tree()->viewport(), nodeCentre(node("Уголки равнополочные по ГОСТ 8509-93")));
        QVERIFY(!editorOpen(tree()));
    }

    // For each of the 46 standards, in tree order, this lists the picture shown, whether the H, Tf
    // and R columns are visible, and B's caption. Only the round tubes hide all three columns and
    // relabel B as "d, см".
    void familyViews_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("h");
        QTest::addColumn<bool>("t");
        QTest::addColumn<bool>("r");
        QTest::addColumn<QString>("width");
        const auto &texts = testsupport::standardTexts();
        struct View {
            const char *picture;
            bool h, t, r;
            const char *width;
        };
        const View equal{"ImRUgolok", false, false, true, "b, см"}, unequal{"ImNUgolok", true, false, true, "b, см"},
            channel{"ImShveller", true, true, true, "b, см"}, iBeam{"ImDvutavr", true, true, true, "b, см"},
            tee{"ImTavr", true, true, true, "b, см"}, round{"ImKrug", false, false, false, "d, см"},
            square{"ImKvadrat", false, false, true, "b, см"}, rect{"ImRect", true, false, true, "b, см"},
            c{"ImC", true, false, true, "b, см"}, z{"ImZ", true, false, true, "b, см"};
        // In tree order: the current standards follow each category's first leaves.
        const View views[] = {
            equal,   unequal, equal,   unequal,                                                   // Уголки
            channel, channel, channel, channel, channel, channel, channel,                        // Швеллеры
            iBeam,   iBeam,   iBeam,   iBeam,   iBeam,   iBeam,   iBeam,   iBeam,  iBeam,  iBeam, // Двутавры
            iBeam,   iBeam,   iBeam,   iBeam,   iBeam,   iBeam,   iBeam,   iBeam,  iBeam,  iBeam, //
            tee,     tee,     tee,     round,   round,   round,   square,  square, square, rect,  rect, rect, c, z, z};
        // Keeps the views table in step with the 46 standards. Each data row indexes it with the
        // same position it takes in the standard texts.
        static_assert(std::size(views) == 46);
        // Each data row is tagged with the standard's own UTF-8 text.
        for (std::size_t i = 0; i < texts.size(); ++i)
            QTest::newRow(texts[i].c_str())
                << u(texts[i]) << views[i].picture << views[i].h << views[i].t << views[i].r << views[i].width;
    }

    // Clicking a standard filters the grid to its three records, with the first one current. The
    // test also checks the picture, the shown columns and B's caption.
    void familyViews()
    {
        QFETCH(QString, standard);
        QFETCH(QString, picture);
        QFETCH(bool, h);
        QFETCH(bool, t);
        QFETCH(bool, r);
        QFETCH(QString, width);
        clickNode(standard);
        QCOMPARE(tree()->selectedItems().value(0), node(standard));
        QCOMPARE(data().recordCount(), std::size_t(rowsPerStandard));
        QCOMPARE(data().current(), std::size_t(0));
        QCOMPARE(grid()->currentIndex().row(), 0);
        for (int row = 0; row < rowsPerStandard; ++row)
            QCOMPARE(u(catalogue::cp1251ToUtf8(data().text(std::size_t(row), std::size_t(data().fieldIndex("Type"))))),
                     standard);
        QCOMPARE(visiblePictures(), QStringList{picture});
        QCOMPARE(shown("H"), h);
        QCOMPARE(shown("Tf"), t);
        QCOMPARE(shown("R"), r);
        QCOMPARE(caption("B"), width);
        // Every column other than H, Tf and R stays visible for every standard.
        for (const char *other : {"Marka", "P", "B", "Ts", "A", "Ix", "Wx", "Sx", "I0x", "Iy", "Wy", "Sy", "I0y", "It"})
            QVERIFY2(shown(other), other);
    }

    // A category click shows no records and no picture, but keeps the columns and the B caption of
    // the standard shown before it. For example, round tubes followed by "Уголки" leaves h, t and
    // r hidden and B reading "d, см". A category clicked first keeps the defaults.
    void viewAfterView_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("h");
        QTest::addColumn<bool>("t");
        QTest::addColumn<bool>("r");
        QTest::addColumn<QString>("width");
        QTest::newRow("square after round")
            << QStringList{"Трубы электросварные по ГОСТ 10704-91",
                           "Гнутые замкнутые сварные профили квадратного сечения по ТУ 36-2287-80"}
            << rowsPerStandard << "ImKvadrat" << false << false << true << "b, см";
        QTest::newRow("category after I-beams")
            << QStringList{"Двутавры колонные по ГОСТ 26020-83", "Тавры"} << 0 << "" << true << true << true << "b, см";
        QTest::newRow("category after round tubes keeps their columns")
            << QStringList{"Трубы электросварные по ГОСТ 10704-91", "Уголки"} << 0 << "" << false << false << false
            << "d, см";
        QTest::newRow("I-beams after round tubes")
            << QStringList{"Трубы электросварные по ГОСТ 10704-91", "Двутавры колонные по ГОСТ 26020-83"}
            << rowsPerStandard << "ImDvutavr" << true << true << true << "b, см";
        QTest::newRow("a category first") << QStringList{"Швеллеры"} << 0 << "" << true << true << true << "b, см";
    }

    void viewAfterView()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, rows);
        QFETCH(QString, picture);
        QFETCH(bool, h);
        QFETCH(bool, t);
        QFETCH(bool, r);
        QFETCH(QString, width);
        // The clicks are made in order, and only the last one decides the selection, the records
        // and the picture.
        for (const QString &text : clicks)
            clickNode(text);
        QCOMPARE(tree()->selectedItems().value(0)->text(0), clicks.back());
        QCOMPARE(data().recordCount(), std::size_t(rows));
        QCOMPARE(grid()->model()->rowCount(), rows);
        QCOMPARE(visiblePictures(), picture.isEmpty() ? QStringList() : QStringList{picture});
        QCOMPARE(shown("H"), h);
        QCOMPARE(shown("Tf"), t);
        QCOMPARE(shown("R"), r);
        QCOMPARE(caption("B"), width);
    }

    // H is hidden for round tubes. When the I-beams bring it back, both the view and the column
    // object must report its stored width of 50.
    void hiddenColumnComesBackWithItsWidth()
    {
        clickNode("Трубы электросварные по ГОСТ 10704-91");
        QVERIFY(!shown("H"));
        clickNode("Двутавры колонные по ГОСТ 26020-83");
        QVERIFY(shown("H"));
        QCOMPARE(grid()->columnWidth(form_->columnByField("H")->logicalIndex()), 50);
        QCOMPARE(form_->columnByField("H")->width(), 50);
    }

    // A width set while the column is hidden must be reported at once and applied to the view when
    // the column is shown again.
    void widthSetWhileHiddenIsKept()
    {
        GridColumn *h = form_->columnByField("H");
        h->setVisible(false);
        h->setWidth(70);
        QCOMPARE(h->width(), 70);
        h->setVisible(true);
        QCOMPARE(h->width(), 70);
        QCOMPARE(grid()->columnWidth(h->logicalIndex()), 70);
    }

    // Clicking the standard that is already shown resets the current record from 2 back to 0. Its
    // first mark is "15-1".
    void sameStandardTwiceReturnsToFirstRow()
    {
        const QString standard = "Двутавры колонные по ГОСТ 26020-83";
        clickNode(standard);
        clickGridRow(0);
        QTest::keyClick(grid(), Qt::Key_Down);
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(data().current(), std::size_t(2));
        clickNode(standard);
        QCOMPARE(data().current(), std::size_t(0));
        QCOMPARE(grid()->currentIndex().row(), 0);
        QCOMPARE(cell(0, "Marka"), QStringLiteral("15-1"));
    }

    void showProfileGoesThereAsAUserWould()
    {
        // Searches the unfiltered store for the channel standard's first row, comparing against
        // the CP1251 form of its text. The test relies on each standard's rows being contiguous.
        const auto store = data().store();
        const auto type = std::size_t(store->fieldIndex("Type"));
        std::size_t row = 0;
        while (store->text(row, type) != catalogue::utf8ToCp1251("Швеллеры с уклоном полок по ГОСТ 8240-97"))
            ++row;
        row += 2; // the standard's third row
        // showProfile takes a stored row index and goes there as a user would. It selects and
        // reveals the standard's node, filters the grid, makes the matching record current and
        // gives the grid the focus.
        QVERIFY(form_->showProfile(row));
        QCOMPARE(tree()->selectedItems().value(0), node("Швеллеры с уклоном полок по ГОСТ 8240-97"));
        QVERIFY(node("Швеллеры")->isExpanded());
        QCOMPARE(data().recordCount(), std::size_t(rowsPerStandard));
        // storedRow maps the filtered current record back to the store. It must return the exact
        // row that was asked for.
        QCOMPARE(data().storedRow(data().current()), row);
        QCOMPARE(grid()->currentIndex().row(), 2);
        QVERIFY(grid()->hasFocus());
        QCOMPARE(visiblePictures(), QStringList{"ImShveller"});

        // A row equal to rowCount lies past the end, and an unknown section name fails as well.
        // Both calls return false and leave the current record where it was.
        QVERIFY(!form_->showProfile(store->rowCount()));
        QVERIFY(!form_->showSection("no such standard"));
        QCOMPARE(data().storedRow(data().current()), row);
        // showSection takes the standard's CP1251 text and starts on the standard's first record.
        QVERIFY(form_->showSection(catalogue::utf8ToCp1251("Тавры колонные по ТУ 14-2-685-86")));
        QCOMPARE(data().current(), std::size_t(0));
        QCOMPARE(visiblePictures(), QStringList{"ImTavr"});
    }

    // Expanding a different category re-runs the selected standard. There is exactly one model
    // reset, the current record returns from 2 to 0, and the selection stays on the same leaf.
    void expandButtonRerunsTheSelectedStandard()
    {
        clickNode("Уголки неравнополчные по ГОСТ 8510-86");
        clickGridRow(2);
        QCOMPARE(data().current(), std::size_t(2));
        QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
        clickExpandButton(node("Тавры"));
        QVERIFY(node("Тавры")->isExpanded());
        QCOMPARE(resets.size(), 1);
        QCOMPARE(tree()->selectedItems().value(0), node("Уголки неравнополчные по ГОСТ 8510-86"));
        QCOMPARE(data().current(), std::size_t(0));
        QCOMPARE(data().recordCount(), std::size_t(rowsPerStandard));
        QCOMPARE(visiblePictures(), QStringList{"ImNUgolok"});
    }

    void clickWithNoSelectedNodeDoesNothing()
    {
        // Below the last node: nothing is selected yet.
        const QPoint empty(tree()->viewport()->width() / 2, tree()->viewport()->height() - 4);
        QVERIFY(tree()->itemAt(empty) == nullptr);
        QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
        click(tree()->viewport(), empty);
        // With nothing selected, neither the empty-space click nor the expand button may reset the
        // grid, which still shows the whole catalogue.
        clickExpandButton(node("Уголки"));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(data().recordCount(), data().totalCount());
        QCOMPARE(visiblePictures(), QStringList());

        // Ctrl+click takes the selection away from the node it lands on.
        const QString standard = "Уголки равнополочные по ГОСТ 8509-93";
        clickNode(standard);
        QCOMPARE(resets.size(), 1);
        // After the Ctrl+click nothing is selected, yet the reset count stays at 1 and the picture
        // stays with the standard.
        click(tree()->viewport(), nodeCentre(node(standard)), Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(tree()->selectedItems().isEmpty());
        QCOMPARE(resets.size(), 1);
        QCOMPARE(visiblePictures(), QStringList{"ImRUgolok"});
    }

    // reports is the number of model resets a gesture causes, and nextSelected says whether the
    // selection moves to the second leaf. A click on empty space still re-runs the selected first
    // leaf. A press released outside, or a key, moves the selection without a reset.
    void whatIsAClick_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("nextSelected");
        QTest::newRow("left click on a node") << "click" << 1 << true;
        QTest::newRow("double click on a node") << "double" << 1 << true;
        QTest::newRow("left click on empty space") << "empty" << 1 << false;
        QTest::newRow("right click on a node") << "right" << 0 << false;
        QTest::newRow("middle click on a node") << "middle" << 0 << false;
        QTest::newRow("press inside, release outside") << "away" << 0 << true;
        QTest::newRow("keys") << "keys" << 0 << true;
    }

    void whatIsAClick()
    {
        QFETCH(QString, gesture);
        QFETCH(int, reports);
        QFETCH(bool, nextSelected);
        const QString first = "Уголки равнополочные по ГОСТ 8509-93";
        const QString next = "Уголки неравнополчные по ГОСТ 8510-86";
        clickNode(first);
        QWidget *viewport = tree()->viewport();
        const QPoint onNext = nodeCentre(node(next));
        QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
        if (gesture == "click") {
            click(viewport, onNext);
        } else if (gesture == "double") {
            doubleClick(viewport, onNext);
        } else if (gesture == "empty") {
            click(viewport, QPoint(viewport->width() / 2, viewport->height() - 4));
        } else if (gesture == "right") {
            click(viewport, onNext, Qt::RightButton);
        } else if (gesture == "middle") {
            click(viewport, onNext, Qt::MiddleButton);
        } else if (gesture == "away") {
            press(viewport, onNext);
            // The release happens 40 pixels past the viewport's right edge, on the same row as the
            // press.
            release(viewport, QPoint(viewport->width() + 40, onNext.y()));
        } else if (gesture == "keys") {
            QTest::keyClick(tree(), Qt::Key_Down);
        }
        QCOMPARE(resets.size(), reports);
        QCOMPARE(tree()->selectedItems().size(), 1);
        QCOMPARE(tree()->selectedItems().front()->text(0), nextSelected ? next : first);
        // The grid shows the standard of the last click.
        const QString shownType = u(catalogue::cp1251ToUtf8(data().fieldText("Type")));
        QCOMPARE(shownType, reports > 0 ? tree()->selectedItems().front()->text(0) : first);
    }

    // Enter or Space on a leaf does what a click does; moving by keys alone, keys on a
    // category and keys with a modifier are no click.
    void treeKeys_data()
    {
        QTest::addColumn<QString>("keys"); // pressed on the tree after a click on the first leaf
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("nextShown"); // else the first leaf's standard stays
        QTest::newRow("Down") << "Down" << 0 << false;
        QTest::newRow("Down, Enter") << "Down Return" << 1 << true;
        QTest::newRow("Down, keypad Enter") << "Down Enter" << 1 << true;
        QTest::newRow("Down, Space") << "Down Space" << 1 << true;
        QTest::newRow("Enter on the shown leaf") << "Return" << 1 << false;
        QTest::newRow("Down, Ctrl+Enter") << "Down Ctrl+Return" << 0 << false;
        QTest::newRow("Down, Shift+Space") << "Down Shift+Space" << 0 << false;
        QTest::newRow("up to the category, Enter") << "Up Return" << 0 << false;
        QTest::newRow("up to the category, Space") << "Up Space" << 0 << false;
    }

    void treeKeys()
    {
        QFETCH(QString, keys);
        QFETCH(int, reports);
        QFETCH(bool, nextShown);
        const QString first = "Уголки равнополочные по ГОСТ 8509-93";
        const QString next = "Уголки неравнополчные по ГОСТ 8510-86";
        clickNode(first);
        // Moving the current record to row 1 reveals whether a key reset it to 0. Handing the
        // focus back to the tree makes the keys reach it.
        clickGridRow(1);
        tree()->setFocus();
        QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
        // Each space-separated token is one key, with "+"-separated modifier prefixes. For
        // example, "Down Ctrl+Return" sends Down and then Return with Ctrl. A name that is not
        // recognised falls through to Space.
        for (const QString &press : keys.split(' ')) {
            const QStringList parts = press.split('+');
            Qt::KeyboardModifiers modifiers;
            if (parts.contains("Ctrl"))
                modifiers |= Qt::ControlModifier;
            if (parts.contains("Shift"))
                modifiers |= Qt::ShiftModifier;
            const QString name = parts.back();
            const Qt::Key key = name == "Down"     ? Qt::Key_Down
                                : name == "Up"     ? Qt::Key_Up
                                : name == "Return" ? Qt::Key_Return
                                : name == "Enter"  ? Qt::Key_Enter
                                                   : Qt::Key_Space;
            // "Enter" stands for the keypad key, so it is sent with KeypadModifier added to any
            // other modifiers.
            QTest::keyClick(tree(), key, name == "Enter" ? modifiers | Qt::KeypadModifier : modifiers);
        }
        QCOMPARE(resets.size(), reports);
        const QString shownType = u(catalogue::cp1251ToUtf8(data().fieldText("Type")));
        QCOMPARE(shownType, nextShown ? next : first);
        QCOMPARE(visiblePictures(), QStringList{nextShown ? "ImNUgolok" : "ImRUgolok"});
        // A click returns the grid to the first row; a key that is no click leaves it be.
        QCOMPARE(data().current(), std::size_t(reports > 0 ? 0 : 1));
        // No key, whether or not it acts as a click, may take the focus away from the tree.
        QCOMPARE(QApplication::focusWidget(), tree());
        // When a key did act as a click, the selected node must name the standard now shown.
        if (reports > 0)
            QCOMPARE(tree()->selectedItems().value(0)->text(0), shownType);
    }

    // Focused by a key, the tree marks its current node, selected or not; without the focus
    // it shows no selection at all.
    void treeShowsItsFocus_data()
    {
        QTest::addColumn<bool>("leafChosen"); // else the tree has no selected node yet
        QTest::newRow("nothing chosen yet") << false;
        QTest::newRow("a leaf chosen") << true;
    }

    void treeShowsItsFocus()
    {
        QFETCH(bool, leafChosen);
        if (leafChosen) {
            clickNode("Уголки неравнополчные по ГОСТ 8510-86");
            clickGridRow(1);
        } else {
            // Without a chosen leaf, the grid takes the focus, so the tree has neither focus nor
            // selection when the unfocused image is grabbed.
            grid()->setFocus();
        }
        const QImage unfocused = tree()->viewport()->grab().toImage();
        QWidget *search = form_->findChild<QWidget *>("Edit1");
        // Focusing Edit1 and then pressing Shift+Tab gives the tree its focus by key, which is the
        // case where it must mark its current node.
        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), tree());
        QVERIFY(tree()->currentItem() != nullptr);
        const QRect current = tree()->visualItemRect(tree()->currentItem());
        const QImage focused = tree()->viewport()->grab().toImage();
        int marked = 0;
        for (int y = current.top(); y <= current.bottom(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                marked += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
        // More changed pixels than half the row's width count as a visible focus mark. On failure,
        // the count is printed.
        QVERIFY2(marked > current.width() / 2, qPrintable(QString::number(marked)));
        // Elsewhere the tree looks as it did.
        int elsewhere = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width() && (y < current.top() - 1 || y > current.bottom() + 1); ++x)
                elsewhere += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
        QCOMPARE(elsewhere, 0);
        const QPalette palette = tree()->palette();
        // Out of focus, the tree draws a selection in the plain background colour.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
                 palette.color(QPalette::Inactive, QPalette::Base));
    }

    // Tab and Shift+Tab stay in the grid (they move between its columns); the focus leaves it
    // by the mouse or another window, and Tab back into it finds the row and column the user
    // left.
    void tabKeepsTheRow_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::newRow("every column shown") << "Двутавры колонные по ГОСТ 26020-83";
        QTest::newRow("h, t and r hidden") << "Трубы электросварные по ГОСТ 10704-91";
    }

    void tabKeepsTheRow()
    {
        QFETCH(QString, standard);
        clickNode(standard);
        clickGridRow(2);
        QTest::keyClick(grid(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(grid()->currentIndex().row(), 2);
        // Even when h, t and r are hidden, Tab must land on a column that is shown.
        QVERIFY(!grid()->isColumnHidden(grid()->currentIndex().column()));
        const QModelIndex left = grid()->currentIndex();
        // The tree takes the focus with a mouse reason, the way a click would give it.
        tree()->setFocus(Qt::MouseFocusReason);
        // Shift+Tab from the tree must return to the grid with the same index the user left, row 2
        // included.
        QTest::keyClick(tree(), Qt::Key_Backtab, Qt::ShiftModifier); // the tree's previous tab stop
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(grid()->currentIndex(), left);
        QCOMPARE(data().current(), std::size_t(2));
    }

    void doubleClickKeepsItsNodeWhenTheTreeMoves()
    {
        // The first press collapses a category of the tree scrolled to its end, so the
        // tree scrolls and a leaf slides under the pointer before the second press.
        const QString standard = "Уголки равнополочные по ГОСТ 8509-93";
        clickNode(standard);
        tree()->expandAll();
        tree()->scrollToBottom();
        QTreeWidgetItem *category = node("Прямоугольные трубы");
        const QRect row = tree()->visualItemRect(category);
        // The point sits half an indentation (19 / 2 = 9 pixels) left of the category's item
        // rectangle, where its expand button is drawn.
        const QPoint onButton(row.left() - tree()->indentation() / 2, row.center().y());
        QVERIFY(tree()->viewport()->rect().contains(onButton));
        QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
        // The first press collapses the category and the tree scrolls. The second press then lands
        // on whatever slid under the pointer.
        doubleClick(tree()->viewport(), onButton);
        QVERIFY(!category->isExpanded());
        QTreeWidgetItem *slidIn = tree()->itemAt(onButton);
        // What slid in is a leaf, since it has a parent, yet it must not become selected.
        QVERIFY(slidIn != nullptr && slidIn->parent() != nullptr);
        // One click, and the grid and the picture still belong to the selected node.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(tree()->selectedItems().value(0), node(standard));
        QCOMPARE(visiblePictures(), QStringList{"ImRUgolok"});
    }

    void movedColumnOfBStillGetsItsCaption()
    {
        QHeaderView *captions = grid()->horizontalHeader();
        GridColumn *width = form_->columnByField("B");
        QCOMPARE(width->visualIndex(), 3);
        // Drags B from visual position 3 onto position 0, which pushes Marka to position 1. The
        // logical indexes are unchanged.
        dragColumn(width->logicalIndex(), 0); // onto the first column
        QCOMPARE(width->visualIndex(), 0);
        QCOMPARE(form_->columnByField("Marka")->visualIndex(), 1);

        // Records every header caption by logical index, so that after the click only B's caption
        // may differ.
        QStringList before;
        for (int logical = 0; logical < grid()->model()->columnCount(); ++logical)
            before << grid()->model()->headerData(logical, Qt::Horizontal).toString();
        clickNode("Трубы электросварные по ГОСТ 10704-91");
        // Relabelling for round tubes must reach B's column even though it has moved, and the
        // header must still show it at position 0.
        QCOMPARE(width->caption(), QStringLiteral("d, см"));
        QCOMPARE(captions->logicalIndex(0), width->logicalIndex());
        for (int logical = 0; logical < grid()->model()->columnCount(); ++logical)
            if (logical != width->logicalIndex())
                QCOMPARE(grid()->model()->headerData(logical, Qt::Horizontal).toString(), before[logical]);
        // The cell is found by field name, so it reads B's stored text even though the column was
        // moved.
        QCOMPARE(cell(0, "B"), QStringLiteral("B:103"));
    }

    void aboutButtonShowsTheAboutWindowModally()
    {
        // The dialog is parented to the form, so it is destroyed with the form in cleanup. The
        // list gives the wheel a control to act on.
        auto *about = new QDialog(form_.get());
        auto *list = new QListWidget(about);
        list->addItems({"one", "two", "three"});
        (new QVBoxLayout(about))->addWidget(list);
        form_->setAboutWindow(about);
        // Opens the dialog twice, so the test also checks that it can be shown again after
        // closing.
        for (int time = 0; time < 2; ++time) {
            bool seen = false;
            // The zero-delay timer is tied to the dialog as its context. The check after the click
            // expects this code to have run before the click returned, which is while the dialog
            // was running.
            QTimer::singleShot(0, about, [&] {
                if (about->isVisible() && about->isModal()
                    && QTest::qWaitFor([&] { return QApplication::activeWindow() == about; })) {
                    // A wheel turn while it is open reaches its focused control as a key.
                    list->setFocus();
                    list->setCurrentRow(0);
                    // The wheel turn must move the list's current row from 0 to 1, while the grid
                    // behind the dialog stays at record 0.
                    turnWheel(list->viewport(), -120);
                    seen = list->currentRow() == 1 && data().current() == 0;
                }
                // Rejecting in every case closes the dialog even when a check failed, so the click
                // can return and the loop can go on.
                about->reject();
            });
            click(button(), button()->rect().center());
            QVERIFY(seen);
            QVERIFY(!about->isVisible());
        }
    }

    void closingTheWindowClosesTheCatalogue()
    {
        // close() must succeed. Afterwards the catalogue is inactive and the grid shows no rows.
        QVERIFY(form_->close());
        QVERIFY(!data().active());
        QCOMPARE(grid()->model()->rowCount(), 0);
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test. The generated moc file
// must be included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
