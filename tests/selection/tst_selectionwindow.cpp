// The «Подбор сечения» window on the delivered catalogue, driven with real keys and clicks
// beside the main window it reports to.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/requirement.h"
#include "mainwindowdriver.h"
#include "resultsmodel.h"
#include "searchfield.h"
#include "contextmenu.h"
#include "selectionwindow.h"
#include "programwindows.h"
#include "tform1.h"

namespace {

const char *const kBeamsB = "Двутавры нормальные (Б) по ГОСТ 26020-83";
const char *const kBeamsK = "Двутавры колонные по ГОСТ 26020-83";

} // namespace

// init() builds a fresh main window and its window set for every test, and cleanup() drops the
// main window. The driver helpers used below (click, doubleClick, tree, grid, node, typeKeys) come
// through the private WindowDriver base, which init() points at the form with setForm.
class SelectionWindowTest : public QObject, private WindowDriver {
    Q_OBJECT

    std::unique_ptr<TForm1> main_;
    // Reassigned in every init(), so each test reaches the selection window of its own form.
    ProgramWindows *windows_ = nullptr; // owned by the main window

    SelectionWindow *window() const { return windows_->hasSelection() ? windows_->selection() : nullptr; }
    // Looked up by object name, like the labels, boxes and combos below. A renamed widget makes
    // findChild return null, and the next dereference would then fail.
    QTreeWidget *scope() const { return window()->findChild<QTreeWidget *>("scopeTree"); }
    QTableView *results() const { return window()->resultsView(); }
    selection::ResultsModel *model() const { return window()->results(); }
    QString label(const char *name) const { return window()->findChild<QLabel *>(name)->text(); }
    QLineEdit *edit(const char *name) const { return window()->findChild<QLineEdit *>(name); }
    QComboBox *combo(const char *name) const { return window()->findChild<QComboBox *>(name); }
    std::size_t field(const char *name) const { return std::size_t(main_->catalogueDataSet().fieldIndex(name)); }
    double value(int row, const char *name) const
    {
        return main_->catalogueDataSet().store()->column(field(name))[model()->storedRow(row)];
    }

    void openWithKeys()
    {
        // Ctrl+Shift+F sent to the main window is how the tests open the window. Waiting for
        // exposure makes sure that later clicks land on mapped widgets.
        QTest::keyClick(main_.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    // Select-all followed by Backspace empties the box through key events, so an empty text leaves
    // the box blank. The new text is then typed key by key, and the window sees the same editing
    // signals a user would cause.
    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // A click on the item's check box, where the style draws it.
    void clickCheckBox(QTreeWidgetItem *item) const
    {
        scope()->scrollToItem(item); // a box out of view takes no click
        // The style option is built like the view's own for this item, with the check-indicator
        // feature set. The style then returns the same indicator rectangle it paints, so the click
        // toggles the check as a user's would rather than through setCheckState.
        QStyleOptionViewItem option;
        option.initFrom(scope());
        option.rect = scope()->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = scope()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, scope());
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree widget itself.
        click(scope()->viewport(), box.center());
    }

    static void choose(QComboBox *box, const QString &text)
    {
        // findText matches exactly and case-sensitively by default, so the label must be spelt as
        // the combo shows it. A miss fails with the missing text in the message.
        const int at = box->findText(text);
        QVERIFY2(at >= 0, qPrintable(text));
        // setCurrentIndex emits currentIndexChanged but not activated. The window must therefore
        // react to the index change for these choices to take effect.
        box->setCurrentIndex(at);
    }

    // The window on the column I-beams of ГОСТ 26020 alone, ticked with the mouse.
    void openOnColumns()
    {
        // The window starts with the category of the shown section ticked, as
        // scopeStartsOnTheCategoryShownInTheMainWindow checks. The category click and the leaf
        // click below must end with only the column I-beams in scope, which the count of 18
        // confirms.
        QVERIFY(main_->showSection(catalogue::utf8ToCp1251(kBeamsK)));
        openWithKeys();
        // Top-level item 2 is the I-beam category, as untickingTheScopeWithTheMouse asserts by its
        // text.
        QTreeWidgetItem *beams = scope()->topLevelItem(2);
        clickCheckBox(beams);
        for (int i = 0; i < beams->childCount(); ++i)
            if (beams->child(i)->text(0) == QString::fromUtf8(kBeamsK))
                clickCheckBox(beams->child(i));
        QCOMPARE(model()->inScope(), 18);
    }

    // A column 6 m long about both axes under N kN, the steel as the window starts (С255).
    void checkColumn(const QString &force)
    {
        choose(combo("kindCombo"), QStringLiteral("Центрально сжатый"));
        type(edit("forceEdit"), force);
        type(edit("lxEdit"), QStringLiteral("6"));
        type(edit("lyEdit"), QStringLiteral("6"));
    }

    // «Карточка профиля» from the results' context menu on a row.
    void openCardFromMenu(int row)
    {
        // The context menu is raised on column 1, the grade column. QVERIFY fails the test when
        // the helper reports that the entry was not triggered.
        QVERIFY(testsupport::triggerContextMenuEntry(results(), model()->index(row, 1),
                                                     QStringLiteral("Карточка профиля")));
    }

    // Walks the whole scope tree but counts only items that have a parent. Top-level categories
    // and «Составные сечения» are never counted, whatever their check state.
    QStringList checkedLeaves() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(scope()); *it; ++it)
            if ((*it)->parent() && (*it)->checkState(0) == Qt::Checked)
                out << (*it)->text(0);
        return out;
    }

private slots:
    void init()
    {
        testsupport::failOnWarnings();
        QLocale::setDefault(QLocale::c());
        // A fresh form over the delivered catalogue in each test means bounds kept by a closed
        // window (theLastBoundsAreSaidAndCanBeReset) cannot carry into the next test.
        main_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        setForm(main_.get());
        windows_ = new ProgramWindows(*main_);
        // The form must be active so that the keyboard shortcut and search field input reach it.
        QVERIFY(testsupport::showActive(main_.get()));
    }

    // Only the form is released here. windows_ keeps its old value until the next init() reassigns
    // it.
    void cleanup() { main_.reset(); }

    void opensOnceWithCtrlShiftF()
    {
        // Before the first shortcut no selection window exists.
        QVERIFY(window() == nullptr); // made when first asked for
        openWithKeys();
        SelectionWindow *first = window();
        QCOMPARE(first->windowTitle(), QStringLiteral("Подбор сечения"));
        QVERIFY(!first->isModal());
        QVERIFY(first->isWindow());
        // Unequal minimum and maximum sizes mean the window can be resized.
        QVERIFY(first->minimumSize() != first->maximumSize());
        // The shortcut is sent again with the main window active, and it must reuse the open
        // window. The form must still have exactly one SelectionWindow child, and window() must
        // return the same pointer.
        main_->activateWindow();
        QTest::keyClick(main_.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(main_->findChildren<SelectionWindow *>().size(), 1);
        QCOMPARE(window(), first);
    }

    void scopeIsTheTreeWithAllTickedWhenNoStandardIsShown()
    {
        openWithKeys();
        // Items 0–8 mirror the main window's categories; item 9 holds the pairs and starts
        // unticked.
        QCOMPARE(scope()->topLevelItemCount(), 10); // the categories, then the pairs
        QCOMPARE(scope()->topLevelItem(9)->text(0), QStringLiteral("Составные сечения"));
        QCOMPARE(scope()->topLevelItem(9)->checkState(0), Qt::Unchecked);
        int leaves = 0, disabled = 0;
        for (int i = 0; i < 9; ++i) {
            QTreeWidgetItem *category = scope()->topLevelItem(i);
            QTreeWidgetItem *mainCategory = tree()->topLevelItem(i);
            QCOMPARE(category->text(0), mainCategory->text(0));
            // QIcon has no equality, so the icons are compared as 16-pixel images.
            QCOMPARE(category->icon(0).pixmap(16).toImage(), mainCategory->icon(0).pixmap(16).toImage());
            QCOMPARE(category->childCount(), mainCategory->childCount());
            for (int j = 0; j < category->childCount(); ++j) {
                QTreeWidgetItem *leaf = category->child(j);
                QCOMPARE(leaf->text(0), mainCategory->child(j)->text(0));
                ++leaves;
                // Disabled leaves are only counted. Every enabled leaf must start ticked when no
                // section is shown.
                if (!(leaf->flags() & Qt::ItemIsEnabled))
                    ++disabled;
                else
                    QCOMPARE(leaf->checkState(0), Qt::Checked);
            }
        }
        QCOMPARE(leaves, 46);
        QCOMPARE(disabled, 2); // the two standards with no rows
        // With everything in scope and no bounds, the found count equals the total.
        QCOMPARE(label("countLabel"), QStringLiteral("Найдено: 4571 из 4571"));
    }

    void scopeStartsOnTheCategoryShownInTheMainWindow()
    {
        QVERIFY(main_->showSection(catalogue::utf8ToCp1251(kBeamsB)));
        openWithKeys();
        const QStringList checked = checkedLeaves();
        QCOMPARE(checked.size(), 19); // the I-beams but the thin-walled ones, which have no rows
        for (const QString &leaf : checked)
            QVERIFY(node(leaf)->parent()->text(0) == QStringLiteral("Двутавры"));
    }

    void boundsTypedWithKeysNarrowTheResults()
    {
        openWithKeys();
        // boundBox(name, true) is the lower box («от») and false is the upper box («до»), as the
        // messages in badBoundsAreMarkedAndSaid pair them.
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        const int withWx = model()->rowCount();
        // The count must lie strictly between 0 and the total, so the bound really filters.
        QVERIFY(withWx > 0 && withWx < 4571);
        for (int row = 0; row < withWx; ++row)
            QVERIFY(value(row, "Wx") >= 500.0);
        QCOMPARE(label("countLabel"), QStringLiteral("Найдено: %1 из 4571").arg(withWx));

        // The H box takes mm and the store holds H so that 400 typed becomes an upper bound of
        // 40.0, checked row by row below.
        type(window()->boundBox("H", false), QStringLiteral("400")); // mm
        QVERIFY(model()->rowCount() < withWx);
        for (int row = 0; row < model()->rowCount(); ++row) {
            QVERIFY(value(row, "H") <= 40.0);
            if (row > 0)
                QVERIFY(value(row - 1, "P") <= value(row, "P"));
        }
        // The comma is accepted even under the C locale: "150,5" becomes a maximum of 150.5, and
        // the box stays unmarked.
        type(window()->boundBox("A", false), QStringLiteral("150,5")); // a decimal comma
        QCOMPARE(window()->requirement().bounds.at(field("A")).max, std::optional<double>(150.5));
        QVERIFY(!window()->boundBox("A", false)->property("invalid").toBool());
    }

    // The window is kept while closed, bounds and all: on opening again it says so, and
    // «Сбросить границы» clears them.
    void theLastBoundsAreSaidAndCanBeReset()
    {
        openWithKeys();
        auto *reset = window()->findChild<QPushButton *>("resetBounds");
        // On the first opening there is no kept-bounds note, and reset is disabled while no bound
        // is set.
        QCOMPARE(label("boundsKeptNote"), QString());
        QVERIFY(!reset->isEnabled());
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        const int bounded = model()->rowCount();
        QVERIFY(reset->isEnabled());
        QCOMPARE(label("boundsKeptNote"), QString()); // typed now, not kept

        // Closing keeps the window and its boxes. The main window is activated again so that the
        // shortcut reaches it.
        window()->close();
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
        openWithKeys();
        QCOMPARE(window()->boundBox("Wx", true)->text(), QStringLiteral("500"));
        QCOMPARE(label("boundsKeptNote"), QStringLiteral("Границы сохранены с прошлого подбора."));
        // The reset button's place is recorded so that clearing the note can be shown not to shift
        // it.
        const QRect resetAt = reset->geometry();

        // A reset empties the Wx box, brings back more rows than the bounded count, hides the note
        // and disables the button again.
        QTest::mouseClick(reset, Qt::LeftButton);
        QCOMPARE(window()->boundBox("Wx", true)->text(), QString());
        QVERIFY(model()->rowCount() > bounded);
        QCOMPARE(label("boundsKeptNote"), QString());
        QVERIFY(!reset->isEnabled());
        QCOMPARE(reset->geometry(), resetAt); // nothing moves
    }

    void badBoundsAreMarkedAndSaid_data()
    {
        // Each row gives both Wx boxes' texts, which boxes must be marked invalid, and a fragment
        // of the message label.
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("minBad");
        QTest::addColumn<bool>("maxBad");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "abc"
                                      << "" << true << false << "Wx, от: не число";
        QTest::newRow("two points") << "1.2.3"
                                    << "" << true << false << "Wx, от: не число";
        QTest::newRow("negative") << ""
                                  << "-5" << false << true << "Wx, до: отрицательное значение";
        // A lower bound above the upper one marks both boxes, not just one.
        QTest::newRow("min above max") << "600"
                                       << "500" << true << true << "Wx: нижняя граница больше верхней";
    }

    void badBoundsAreMarkedAndSaid()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, minBad);
        QFETCH(bool, maxBad);
        QFETCH(QString, message);
        openWithKeys();
        // Both boxes are always retyped, so an empty column clears the box rather than leaving an
        // earlier value.
        type(window()->boundBox("Wx", true), min);
        type(window()->boundBox("Wx", false), max);
        QCOMPARE(window()->boundBox("Wx", true)->property("invalid").toBool(), minBad);
        QCOMPARE(window()->boundBox("Wx", false)->property("invalid").toBool(), maxBad);
        QVERIFY2(label("messageLabel").contains(message), qPrintable(label("messageLabel")));
        QVERIFY(!window()->boundBox(minBad ? "Wx" : "P", minBad)->toolTip().isEmpty() || !minBad);
        // An invalid bound is not put into the requirement, so no Wx entry exists and all 4571
        // rows stay.
        QVERIFY(!window()->requirement().bounds.contains(field("Wx"))); // not applied
        QCOMPARE(model()->rowCount(), 4571);

        // Emptying both boxes must clear the lower box's mark and the message label.
        type(window()->boundBox("Wx", true), QString());
        type(window()->boundBox("Wx", false), QString());
        QVERIFY(!window()->boundBox("Wx", true)->property("invalid").toBool());
        QVERIFY(label("messageLabel").isEmpty());
    }

    void aColumnThatHasTheAreaFailsByBuckling()
    {
        openOnColumns();
        // The window starts with no check and with grade С255. Force and moment inputs are hidden
        // until a kind of member is chosen, and so is the failing-check count.
        QCOMPARE(combo("kindCombo")->currentText(), QStringLiteral("Без проверки"));
        QCOMPARE(combo("steelCombo")->currentText(), QStringLiteral("С255"));
        QVERIFY(!edit("forceEdit")->isVisible() && !edit("momentEdit")->isVisible());
        QVERIFY(!window()->findChild<QLabel *>("checkCountLabel")->isVisible());
        // What A ≥ N/(Ry·γc) asked for 2000 kN in С255: 83.3 cm², which 26К2 … 40К5 have.
        type(window()->boundBox("A", true), QStringLiteral("83,3"));
        // 13 of the 18 column I-beams meet the area bound. Row 2 is 30К1, which the buckling check
        // later drops.
        QCOMPARE(model()->rowCount(), 13);
        QCOMPARE(model()->index(2, 1).data().toString(), QStringLiteral("30К1"));

        choose(combo("kindCombo"), QStringLiteral("Центрально сжатый"));
        QVERIFY(edit("forceEdit")->isVisible() && edit("lxEdit")->isVisible() && !edit("momentEdit")->isVisible());
        // While a grade is chosen, Ry is not typed; the «Ry вручную» data row shows the box in
        // use.
        QVERIFY(!edit("ryEdit")->isVisible()); // a grade is chosen
        // With the kind set but N empty, the force box is marked and the rows stay at 13, because
        // the check is not applied.
        QVERIFY(edit("forceEdit")->property("invalid").toBool());
        QVERIFY2(label("messageLabel").contains(QStringLiteral("N: не задано")), qPrintable(label("messageLabel")));
        QCOMPARE(model()->rowCount(), 13); // not checked until the member is complete

        checkColumn(QStringLiteral("2000"));
        QVERIFY(label("messageLabel").isEmpty());
        // 13 rows meet the bound, 3 of them fail the check, and 13 − 3 = 10 remain out of 18 in
        // scope.
        QCOMPARE(label("countLabel"), QStringLiteral("Найдено: 10 из 18"));
        QCOMPARE(label("checkCountLabel"), QStringLiteral("Не проходят проверку: 3"));
        QCOMPARE(model()->index(0, 1).data().toString(), QStringLiteral("30К2"));
        const int u = model()->utilisationColumn();
        QCOMPARE(model()->index(0, u).data().toString(), QStringLiteral("0.97"));
        QVERIFY(model()
                    ->index(0, u)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Устойчивость при центральном сжатии, п. 7.1.3: 0.97")));
        // 30К1 has the area but fails by buckling, so it must be gone from every row.
        for (int row = 0; row < model()->rowCount(); ++row)
            QVERIFY(model()->index(row, 1).data().toString() != QStringLiteral("30К1"));

        // Dropping the check returns the 13 rows that meet the area bound alone and hides the
        // check inputs and count.
        choose(combo("kindCombo"), QStringLiteral("Без проверки")); // the bounds alone again
        QCOMPARE(model()->rowCount(), 13);
        QCOMPARE(model()->utilisationColumn(), -1);
        QVERIFY(!window()->findChild<QLabel *>("checkCountLabel")->isVisible());
        QVERIFY(!edit("forceEdit")->isVisible());
    }

    void aBadCheckBoxIsMarkedWithItsReason_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("fix");
        // Each row names a grade, the box to spoil, the bad text, the reason expected as the box's
        // tooltip and in the message, and a text that makes the member valid again.
        QTest::newRow("not a number") << "С255"
                                      << "forceEdit"
                                      << "2OOO"
                                      << "N: не число"
                                      << "2000";
        QTest::newRow("γc out of range") << "С255"
                                         << "gammaEdit"
                                         << "1,5"
                                         << "γc: должно быть больше нуля и не больше 1.2"
                                         << "0,95";
        QTest::newRow("a length emptied") << "С255"
                                          << "lyEdit"
                                          << ""
                                          << "ly: не задано"
                                          << "3";
        // «Ry вручную» makes the Ry box an input; 2400 is out of its range, and 240 is within it.
        QTest::newRow("Ry typed, too large") << "Ry вручную"
                                             << "ryEdit"
                                             << "2400"
                                             << "Ry: должно быть больше нуля и не больше 1000 МПа"
                                             << "240";
    }

    void aBadCheckBoxIsMarkedWithItsReason()
    {
        QFETCH(QString, steel);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QFETCH(QString, fix);
        openWithKeys();
        choose(combo("steelCombo"), steel);
        checkColumn(QStringLiteral("2000"));
        // With С255 the member is complete after checkColumn. With Ry typed by hand it is not
        // complete until Ry is given, so no member is expected then.
        QVERIFY(model()->member().has_value() || steel != QStringLiteral("С255"));
        // Box names are ASCII object names, so the Latin-1 bytes serve as the char* name.
        QLineEdit *wrong = edit(box.toLatin1().constData());
        type(wrong, text);
        QVERIFY(wrong->property("invalid").toBool());
        QCOMPARE(wrong->toolTip(), reason);
        QVERIFY2(label("messageLabel").contains(reason), qPrintable(label("messageLabel")));
        // A bad input drops the member entirely. With no bounds and the full scope, all 4571 rows
        // then show unchecked.
        QVERIFY(!model()->member());
        QCOMPARE(model()->rowCount(), 4571); // the check is not applied

        // Typing the fix clears the mark and the message and restores the member. At least one row
        // must then fail the check, so fewer than 4571 remain.
        type(wrong, fix);
        QVERIFY(!wrong->property("invalid").toBool());
        QVERIFY(label("messageLabel").isEmpty());
        QVERIFY(model()->member().has_value());
        QVERIFY(model()->rowCount() < 4571);
    }

    void nothingPassingNamesTheNearestProfileAndItsCheck()
    {
        openOnColumns();
        // At 8000 kN none of the 18 in scope passes. The shortfall names the closest one, 40К5,
        // with its governing check and a utilisation of 1.13.
        checkColumn(QStringLiteral("8000"));
        QCOMPARE(model()->rowCount(), 0);
        QCOMPARE(label("checkCountLabel"), QStringLiteral("Не проходят проверку: 18"));
        QCOMPARE(label("shortfallLabel"),
                 QStringLiteral("Ни один профиль в выбранных стандартах не проходит проверку; ближе всех — 40К5 "
                                "(ГОСТ 26020-83 К): устойчивость при центральном сжатии, п. 7.1.3, "
                                "использование 1.13."));
    }

    void theCardOfACheckedResultCarriesTheMember()
    {
        openOnColumns();
        checkColumn(QStringLiteral("2000"));
        // Two spies tell the card requests apart: while a check is active, only the signal
        // carrying the member may be emitted.
        QSignalSpy withCheck(window(), &SelectionWindow::profileCardWithCheckRequested);
        QSignalSpy plain(window(), &SelectionWindow::profileCardRequested);
        openCardFromMenu(1);
        QCOMPARE(withCheck.size(), 1);
        QCOMPARE(plain.size(), 0);
        // The signal carries the stored catalogue row, not the view row, followed by the member as
        // typed.
        QCOMPARE(withCheck.front().at(0).value<std::size_t>(), model()->storedRow(1));
        const auto member = withCheck.front().at(1).value<design::Member>();
        QCOMPARE(member.N, 2000.0);
        QCOMPARE(member.ly, 6.0);

        // Without a check, the card goes out as the plain request and the with-check count stays
        // at 1.
        choose(combo("kindCombo"), QStringLiteral("Без проверки"));
        openCardFromMenu(0);
        QCOMPARE(withCheck.size(), 1);
        QCOMPARE(plain.size(), 1);
        QCOMPARE(plain.front().front().value<std::size_t>(), model()->storedRow(0));
    }

    void enterAndDoubleClickShowTheProfileInTheMainWindow()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        QTableView *view = results();
        // A click gives the table focus first, because Return and Insert act on the focused view.
        // QTRY_VERIFY waits for the focus to arrive.
        click(view->viewport(), view->visualRect(model()->index(0, 1)).center());
        QTRY_VERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Return);
        const std::size_t first = model()->storedRow(0);
        const auto &data = main_->catalogueDataSet();
        // Return makes the main data set's current row the stored row of result 0. The main tree
        // then shows that profile's Type, converted from cp1251, and the data set is filtered on
        // it.
        QCOMPARE(data.storedRow(data.current()), first);
        const std::string type = std::string(data.store()->text(first, field("Type")));
        QCOMPARE(tree()->currentItem()->text(0), QString::fromStdString(catalogue::cp1251ToUtf8(type)));
        QCOMPARE(data.filter(), "Type = '" + type + "'");

        const std::size_t third = model()->storedRow(2);
        // A double-click does the same for row 2, and the main grid's current row must follow the
        // data set's current row.
        doubleClick(view->viewport(), view->visualRect(model()->index(2, 1)).center());
        QCOMPARE(data.storedRow(data.current()), third);
        QCOMPARE(grid()->currentIndex().row(), int(data.current()));
    }

    void insertSendsAResultToTheProfileList()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        QTableView *view = results();
        click(view->viewport(), view->visualRect(model()->index(1, 1)).center());
        QTRY_VERIFY(view->hasFocus());
        QSignalSpy added(window(), &SelectionWindow::addToListRequested);
        // Insert on the focused table emits the stored row of the current result, here view row 1.
        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.front().front().value<std::size_t>(), model()->storedRow(1));
    }

    // «Составные сечения» ticked in the scope: the pairs of the arrangement chosen under it
    // join the results, go to the list and open their card as pairs.
    void pairsInTheScope()
    {
        openWithKeys();
        QTreeWidgetItem *pairs = scope()->topLevelItem(9);
        // With no section shown, all nine categories start ticked, so one click each unticks them
        // all.
        for (int i = 0; i < 9; ++i)
            clickCheckBox(scope()->topLevelItem(i)); // every category off
        QCOMPARE(label("shortfallLabel"), QStringLiteral("Не выбран ни один стандарт."));
        clickCheckBox(pairs);
        QCOMPARE(pairs->checkState(0), Qt::Checked);
        QVERIFY(model()->rowCount() > 0);
        // The pairs' default arrangement yields names that begin with "2 ∟ " and, on the first
        // row, end with a = 10.
        for (int row = 0; row < model()->rowCount(); ++row)
            QVERIFY(model()->index(row, 1).data().toString().startsWith(QStringLiteral("2 ∟ ")));
        QVERIFY(model()->index(0, 1).data().toString().endsWith(QStringLiteral(", a = 10")));

        // The box needs its width; until it is typed the pairs are left out and the box says why.
        QComboBox *arrangement = combo("arrangementCombo");
        QLineEdit *gap = edit("gapEdit");
        // The box of channels needs a width B. Until it is typed, the pairs are left out, and with
        // no category ticked nothing remains.
        choose(arrangement, QStringLiteral("два швеллера полками друг к другу"));
        QVERIFY(gap->property("invalid").toBool());
        QCOMPARE(gap->toolTip(), QStringLiteral("B: не задано"));
        QVERIFY(label("messageLabel").contains(QStringLiteral("составные сечения (B: не задано)")));
        QCOMPARE(model()->rowCount(), 0);
        type(gap, QStringLiteral("200"));
        QVERIFY(!gap->property("invalid").toBool());
        QVERIFY(model()->rowCount() > 0);
        QVERIFY(model()->index(0, 1).data().toString().endsWith(QStringLiteral(" коробкой, B = 200")));
        // A bound a pair has no value of is said to be left out for them.
        type(window()->boundBox("H", false), QStringLiteral("100"));
        QVERIFY2(label("messageLabel").contains(QStringLiteral("для составных сечений — h")),
                 qPrintable(label("messageLabel")));

        QSignalSpy added(window(), &SelectionWindow::addPairToListRequested);
        QSignalSpy plain(window(), &SelectionWindow::addToListRequested);
        QTableView *view = results();
        click(view->viewport(), view->visualRect(model()->index(0, 1)).center());
        QTRY_VERIFY(view->hasFocus());
        // Insert on a pair emits the pair request with the stored row, the arrangement and B as
        // typed. The plain list request is not emitted.
        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(plain.size(), 0);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.front().at(0).value<std::size_t>(), model()->storedRow(0));
        QCOMPARE(added.front().at(1).value<sections::Arrangement>(), sections::Arrangement::ChannelsBox);
        QCOMPARE(added.front().at(2).toDouble(), 200.0);
        QSignalSpy card(window(), &SelectionWindow::pairCardRequested);
        openCardFromMenu(0);
        QCOMPARE(card.size(), 1);
        QCOMPARE(card.front().at(0).value<std::size_t>(), model()->storedRow(0));

        // γc of a truss web member is offered for a T of two angles in compression only.
        auto *offer = window()->findChild<QPushButton *>("trussWebGammaC");
        auto *bendingNote = window()->findChild<QLabel *>("pairBendingNote");
        // In compression with the box arrangement, the truss-web γc offer stays hidden.
        choose(combo("kindCombo"), QStringLiteral("Центрально сжатый"));
        QVERIFY(!offer->isVisible());
        choose(arrangement, QStringLiteral("тавр из равнополочных уголков"));
        // The 200 typed as the box's width is invalid as the T's gap, and the offer waits for a
        // valid gap.
        QVERIFY(gap->property("invalid").toBool()); // 200 mm is a width, no gap
        QVERIFY(!offer->isVisible());
        type(gap, QStringLiteral("12"));
        QVERIFY(offer->isVisible());
        QVERIFY(offer->toolTip().contains(QStringLiteral("таблица 1")));
        // Clicking the offer writes 0.8 into the γc box.
        click(offer, offer->rect().center());
        QCOMPARE(edit("gammaEdit")->text(), QStringLiteral("0.8"));
        // Bending hides the offer and shows the pairs' bending note. Unticking the pairs hides the
        // note as well.
        choose(combo("kindCombo"), QStringLiteral("Изгибаемый (ось x)"));
        QVERIFY(!offer->isVisible());
        QVERIFY(bendingNote->isVisible());
        clickCheckBox(pairs);
        QVERIFY(!bendingNote->isVisible());
    }

    // No box moves under the pointer: ticking «Составные сечения» offers γc of a truss web
    // member beside γc, and changing «Элемент» keeps the scope, the bounds and the boxes
    // every kind shows where they are.
    void boxesStayWhereTheyAre()
    {
        openWithKeys();
        choose(combo("kindCombo"), QStringLiteral("Центрально сжатый"));
        // A zero wait lets posted layout events run before any geometry is read.
        QTest::qWait(0);
        const QList<QWidget *> always = {scope(),
                                         window()->boundBox("H", true),
                                         window()->boundBox("Wx", false),
                                         combo("kindCombo"),
                                         combo("steelCombo"),
                                         edit("gammaEdit")};
        const QList<QWidget *> axial = {edit("forceEdit"), edit("lxEdit"), edit("lyEdit"), edit("lambdaEdit")};
        // The layout is activated before each reading, and each widget's origin is mapped into
        // window coordinates, so pending geometry changes cannot hide a shift.
        const auto places = [&](const QList<QWidget *> &widgets) {
            window()->layout()->activate();
            QList<QRect> at;
            for (QWidget *w : widgets)
                at << QRect(w->mapTo(window(), QPoint()), w->size());
            return at;
        };
        // Baselines are taken with compression chosen, so the axial boxes are laid out.
        const QList<QRect> first = places(always), firstAxial = places(axial);

        // Ticking the pairs and making the offer appear must not shift either group.
        clickCheckBox(scope()->topLevelItem(9));
        choose(combo("arrangementCombo"), QStringLiteral("тавр из равнополочных уголков"));
        type(edit("gapEdit"), QStringLiteral("12"));
        QVERIFY(window()->findChild<QPushButton *>("trussWebGammaC")->isVisible());
        QCOMPARE(places(always), first);
        QCOMPARE(places(axial), firstAxial);

        // The loop ends on compression, so the axial boxes are visible again when their places are
        // compared once more after the loop.
        for (const char *kind : {"Центрально растянутый", "Изгибаемый (ось x)", "Без проверки", "Центрально сжатый"}) {
            choose(combo("kindCombo"), QString::fromUtf8(kind));
            QCOMPARE(places(always), first);
        }
        QCOMPARE(places(axial), firstAxial);
    }

    void untickingTheScopeWithTheMouse()
    {
        openWithKeys();
        QTreeWidgetItem *beams = scope()->topLevelItem(2);
        QCOMPARE(beams->text(0), QStringLiteral("Двутавры"));
        clickCheckBox(beams);
        QCOMPARE(beams->checkState(0), Qt::Unchecked);
        // Once the I-beams are unticked, no remaining row's tooltip in column 2 may start with
        // «Двутавр». A failure lists the leaves still ticked.
        for (int row = 0; row < model()->rowCount(); ++row)
            QVERIFY2(!model()->index(row, 2).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Двутавр")),
                     qPrintable(checkedLeaves().join("|")));

        // Every category not already unticked is clicked, which leaves the unticked pairs item
        // alone.
        for (int i = 0; i < scope()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *category = scope()->topLevelItem(i);
            if (category->checkState(0) == Qt::Unchecked)
                continue;
            clickCheckBox(category);
        }
        QCOMPARE(model()->rowCount(), 0);
        // With nothing in scope the total drops too, so the label reads 0 of 0.
        QCOMPARE(label("countLabel"), QStringLiteral("Найдено: 0 из 0"));
        QCOMPARE(label("shortfallLabel"), QStringLiteral("Не выбран ни один стандарт."));
    }

    void noMatchSaysWhichBoundExcludesMost()
    {
        openWithKeys();
        // No profile reaches Wx 50000. The shortfall names the bound and then the largest value
        // available.
        type(window()->boundBox("Wx", true), QStringLiteral("50000"));
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY2(label("shortfallLabel")
                     .startsWith(QStringLiteral(
                         "Ни один профиль в выбранных стандартах не имеет Wx ≥ 50000 см³; наибольший — ")),
                 qPrintable(label("shortfallLabel")));
    }

    void headerClickSortsUntilTheBoundsChange()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("2000"));
        QTableView *view = results();
        // Column 4 is taken to hold Wx, and the test first confirms it through columnField.
        const int wxColumn = 4;
        QCOMPARE(model()->columnField(wxColumn), int(field("Wx")));
        QHeaderView *header = view->horizontalHeader();
        // The click falls in the middle of the section, in header viewport coordinates.
        click(header->viewport(),
              {header->sectionViewportPosition(wxColumn) + header->sectionSize(wxColumn) / 2, header->height() / 2});
        QCOMPARE(model()->sortColumn(), wxColumn);
        // The first click may sort either way, so either rising Wx or a descending indicator is
        // accepted.
        for (int row = 1; row < model()->rowCount(); ++row)
            QVERIFY(value(row - 1, "Wx") <= value(row, "Wx") || header->sortIndicatorOrder() == Qt::DescendingOrder);
        // Any change of bounds drops the header sort (-1), and rows return to rising P.
        type(window()->boundBox("Wx", true), QStringLiteral("3000"));
        QCOMPARE(model()->sortColumn(), -1);
        for (int row = 1; row < model()->rowCount(); ++row)
            QVERIFY(value(row - 1, "P") <= value(row, "P"));
    }

    void ctrlCCopiesTheResults()
    {
        // The Russian locale makes copied numbers use a comma: column 2, P, must hold a comma and
        // no point.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        QTest::mouseClick(results()->viewport(), Qt::LeftButton, {},
                          results()->visualRect(model()->index(0, 1)).center());
        QTest::keyClick(results(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData *mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime->hasText() && mime->hasHtml());
        const QStringList lines = mime->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The copy holds one header line plus one line per result row.
        QCOMPARE(lines.size(), model()->rowCount() + 1);
        QCOMPARE(lines.front(), QStringLiteral("Марка\tСтандарт\tP, кг/м\tWx, см³\tWx: использование"));
        const QStringList first = lines.at(1).split(QLatin1Char('\t'));
        QCOMPARE(first.front(), model()->index(0, 1).data().toString());
        QVERIFY(first.at(2).contains(QLatin1Char(',')) && !first.at(2).contains(QLatin1Char('.')));
        QVERIFY(mime->html().contains(QStringLiteral("<th>Марка</th>")));
    }

    void ctrlCCopiesTheCheckColumns()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        openOnColumns();
        checkColumn(QStringLiteral("2000"));
        QTest::mouseClick(results()->viewport(), Qt::LeftButton, {},
                          results()->visualRect(model()->index(0, 1)).center());
        QTest::keyClick(results(), Qt::Key_C, Qt::ControlModifier);
        const QStringList lines =
            QApplication::clipboard()->mimeData()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.front(), QStringLiteral("Марка\tСтандарт\tP, кг/м\tИспользование\tПроверка"));
        const QStringList first = lines.at(1).split(QLatin1Char('\t'));
        QCOMPARE(first.at(0), QStringLiteral("30К2"));
        QCOMPARE(first.at(3), QStringLiteral("0,97"));
        QCOMPARE(first.at(4), QStringLiteral("Устойчивость при центральном сжатии"));
    }

    void aRequirementTypedInTheSearchFieldOpensTheWindowWithItsBounds()
    {
        SearchField *search = main_->searchField();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("Wx > 500 h<=40"));
        // The search text holds h in cm, so h<=40 shows as 400 in the H box, which takes mm.
        QTest::keyClick(search, Qt::Key_Return); // the first entry: "Подобрать: Wx > 500 h<=40"
        QVERIFY(window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(window()->boundBox("Wx", true)->text(), QStringLiteral("500"));
        QCOMPARE(window()->boundBox("H", false)->text(), QStringLiteral("400"));
    }

    // A unit after a number is read; a length above a metre without one is taken as typed,
    // in cm, and the list's entry notes that mm are written with their unit.
    void aRequirementTypedWithUnits_data()
    {
        // Each row gives the typed text, the box expected to be filled (name and lower or upper),
        // its text, and whether the first entry carries the mm note.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("noted");
        QTest::newRow("mm") << "Wx>=500 h<=400мм"
                            << "H" << false << "400" << false;
        QTest::newRow("cm") << "h <= 40 cm"
                            << "H" << false << "400" << false;
        QTest::newRow("a superscript") << "A>=50 см²"
                                       << "A" << true << "50" << false;
        // With no unit, 400 is over a metre when read as cm, so it is kept as 400 cm. That is 4000
        // in the mm box, and the entry notes how to write mm.
        QTest::newRow("no unit, meant in mm") << "Wx>=500 h<=400"
                                              << "H" << false << "4000" << true;
    }

    void aRequirementTypedWithUnits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(bool, minimum);
        QFETCH(QString, boxText);
        QFETCH(bool, noted);
        SearchField *search = main_->searchField();
        search->setFocus();
        // Typing must open the match list, and its first entry must repeat the text after
        // «Подобрать: ».
        typeKeys(search, typed);
        QVERIFY(search->listOpen());
        const QString lead = search->matchList()->item(0)->text();
        QVERIFY2(lead.startsWith(QStringLiteral("Подобрать: ") + typed), qPrintable(lead));
        QCOMPARE(lead.contains(QStringLiteral("в мм пишите 400мм")), noted);
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(window()->boundBox(box.toStdString(), minimum)->text(), boxText);
    }

    // On a 1366×768 screen, less a task bar and the window's title bar: the window opens
    // within it, may be made no larger, and still shows every bound box and some results.
    void fitsA1366By768Screen()
    {
        openWithKeys();
        // 1366 − 16 by 768 − 40 − 40 gives 1350×688 of room.
        const QSize room(1366 - 16, 768 - 40 - 40);
        QVERIFY2(window()->width() <= room.width() && window()->height() <= room.height(),
                 qPrintable(QStringLiteral("%1×%2").arg(window()->width()).arg(window()->height())));
        // The least size the window can be given is the larger of its minimum size hint and its
        // minimum size.
        const QSize least = window()->minimumSizeHint().expandedTo(window()->minimumSize());
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                 qPrintable(QStringLiteral("%1×%2").arg(least.width()).arg(least.height())));
        // The checks run at the opened size and again at the least size.
        for (const QSize size : {window()->size(), least}) {
            window()->resize(size);
            QApplication::processEvents();
            for (const char *field : {"P", "H", "A", "Ix", "Wx", "It"})
                for (bool minimum : {true, false}) {
                    QLineEdit *box = window()->boundBox(field, minimum);
                    const QRect inWindow(box->mapTo(window(), QPoint()), box->size());
                    // Each of the six fields' two boxes must lie wholly inside the window and be
                    // at least 40 px wide.
                    QVERIFY2(window()->rect().contains(inWindow) && box->width() >= 40,
                             qPrintable(QStringLiteral("%1 at %2×%3: %4,%5 %6×%7")
                                            .arg(field)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(inWindow.x())
                                            .arg(inWindow.y())
                                            .arg(inWindow.width())
                                            .arg(inWindow.height())));
                }
            type(window()->boundBox("Wx", true), QStringLiteral("100"));
            // Rows visible are the viewport height divided by the default row height. At least 10
            // are required at the opened size and 4 at the least size.
            const int rows = results()->viewport()->height() / results()->verticalHeader()->defaultSectionSize();
            QVERIFY2(rows >= (size == least ? 4 : 10), qPrintable(QString::number(rows)));
        }
    }

    void opensWithTheBoundsOfARequirementText()
    {
        const catalogue::Requirement r =
            catalogue::parseRequirement("Wx>=500 h<=40", main_->catalogueDataSet().fields());
        // selection() is called directly, unlike window(), which first asks hasSelection. The
        // requirement is parsed without the search field.
        windows_->selection()->open(r);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(window()->boundBox("Wx", true)->text(), QStringLiteral("500"));
        QCOMPARE(window()->boundBox("H", false)->text(), QStringLiteral("400"));
        // The parsed h<=40 becomes a maximum of 40 in the requirement and shows as 400 in the H
        // box.
        QCOMPARE(window()->requirement().bounds.at(field("H")).max, std::optional<double>(40.0));
        QVERIFY(model()->rowCount() > 0);
    }
};

// QTEST_MAIN supplies a QApplication-based main, and the moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(SelectionWindowTest)
#include "tst_selectionwindow.moc"
