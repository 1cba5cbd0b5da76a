// The search field of the main window on the delivered catalogue, driven with real keys and
// clicks: typing lists matches, the keys and the mouse choose one, and the window then shows
// it the way the tree does.

#include <memory>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "mainwindowdriver.h"
#include "searchfield.h"

// Tests the search field on the delivered catalogue; private inheritance from WindowDriver gives
// the slots its helpers (tree(), grid(), data(), clicks and keys), which act on the window handed
// to setForm in init.
class SearchFieldTest : public QObject, private WindowDriver {
    Q_OBJECT

private:
    // A new window for each test, made in init and destroyed in cleanup, so no search text, open
    // list or selection carries over from one test to the next.
    std::unique_ptr<TForm1> form_;

    // Looked up by object name on every call, so it always follows the window now held in form_.
    SearchField *field() const { return form_->findChild<SearchField *>("Edit1"); }
    QListWidget *list() const { return field()->matchList(); }
    // False both when the list was never made and when it exists but is hidden, so a closed list
    // can be asserted either way.
    bool listShown() const { return list() != nullptr && list()->isVisible(); }

    QStringList entries() const
    {
        QStringList texts;
        // The condition rechecks the list on every pass, so a field without a list gives an empty
        // QStringList instead of a null dereference.
        for (int i = 0; list() != nullptr && i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }

    QString selectedLeaf() const
    {
        const QList<QTreeWidgetItem *> selected = tree()->selectedItems();
        // Empty unless exactly one tree item is selected, so an empty or multiple selection fails
        // any comparison with a leaf name.
        return selected.size() == 1 ? selected.front()->text(0) : QString();
    }

    // The Marka field of the current record is converted from CP1251 to UTF-8 before it is
    // compared with QStringLiteral text.
    QString currentMarka() const { return QString::fromStdString(catalogue::cp1251ToUtf8(data().fieldText("Marka"))); }

    // Ctrl+F, then the text typed key by key.
    void type(const QString &text)
    {
        // Ctrl+F goes to whichever widget has the focus, so the shortcut is tried from the current
        // place; the next line checks that the field took the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), field());
        typeKeys(field(), text);
    }

private slots:
    void init()
    {
        testsupport::failOnWarnings();
        // setForm must come before any WindowDriver helper is used, since they all work on the
        // form it was given.
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        setForm(form_.get());
        // Keys and clicks only reach a shown, active window; if the wait fails, the test stops
        // here.
        QVERIFY(testsupport::showActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void fieldSitsLeftOfTheButton()
    {
        QVERIFY(field() != nullptr);
        QCOMPARE(field()->parentWidget(), form_.get());
        // Exact geometry in window coordinates, so any layout change that moves or resizes the
        // field fails here.
        QCOMPARE(field()->geometry(), QRect(744, 196, 134, 21));
        QVERIFY(field()->isVisible());
        QCOMPARE(field()->placeholderText(), QStringLiteral("Поиск: 20Б1, 100x8, 8732"));
        QVERIFY(field()->text().isEmpty());
        QVERIFY(!listShown());
        QVERIFY(!field()->menuButton()->isVisible());    // no other windows yet
        QCOMPARE(QApplication::focusWidget(), button()); // the start-up focus stays
    }

    void isTheLastTabStop()
    {
        tree()->setFocus();
        // The tab order runs tree, field, button; Up on the button steps back to the field.
        QTest::keyClick(tree(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field());
        QTest::keyClick(field(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button());
        QTest::keyClick(button(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), field());
    }

    void ctrlFFocusesFromAnywhere()
    {
        clickGridRow(3);
        QTest::keyClick(grid(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), field());
        typeKeys(field(), "20Б1");
        // Clicking a tree node moves the focus to the tree without clearing the field, so the
        // second Ctrl+F finds the earlier text still there.
        clickNode("Двутавры колонные по ГОСТ 26020-83");
        QCOMPARE(QApplication::focusWidget(), tree());
        QTest::keyClick(tree(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), field());
        QCOMPARE(field()->selectedText(), QStringLiteral("20Б1")); // typing replaces it
        QCOMPARE(data().current(), std::size_t(0));                // Ctrl+F moved nothing
    }

    void typingListsRankedMatches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("first");
        // Each profile entry is its mark, a dash and the leaf it lies in; the rows for a standard
        // and for the tees list leaf names alone.
        const QString b = " — Двутавры нормальные (Б) по ГОСТ 26020-83";
        QTest::newRow("20Б1") << "20Б1" << QStringList{"20Б1" + b, "20Б1 — Двутавры нормальные (Б) по СТО АСЧМ 20-93"};
        // The comma sits on the key that carries Б in the Russian layout, so "20,1" must still
        // find 20Б1.
        QTest::newRow("wrong layout") << "20,1" << QStringList{"20Б1" + b};
        // A Latin K typed in a mark must match the Cyrillic К of the catalogue.
        QTest::newRow("Latin K") << "40K1" << QStringList{"40К1 — Двутавры колонные по ГОСТ 26020-83"};
        QTest::newRow("angle") << "уголок 100x8" << QStringList{"100x100x8 — Уголки равнополочные по ГОСТ 8509-93"};
        QTest::newRow("standard") << "8732"
                                  << QStringList{"Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78"};
        QTest::newRow("tees") << "тавр"
                              << QStringList{"Тавры с параллельными гранями полок по ТУ 14-2-685-86",
                                             "Тавры широкополочные по ТУ 14-2-685-86",
                                             "Тавры колонные по ТУ 14-2-685-86"};
    }

    void typingListsRankedMatches()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, first);
        type(typed);
        QVERIFY(listShown());
        QCOMPARE(QApplication::focusWidget(), field()); // the field keeps the focus
        const QStringList shown = entries();
        QVERIFY(shown.size() <= int(SearchField::maxMatches));
        // Only the leading entries are compared, which fixes the ranking at the top while later
        // matches may vary.
        QCOMPARE(shown.mid(0, first.size()), first);
        QCOMPARE(list()->currentRow(), 0);
        QVERIFY(!list()->item(0)->icon().isNull());
        // Below the field, inside the window, wide enough for its texts.
        QCOMPARE(list()->geometry().top(), field()->geometry().bottom() + 1);
        QVERIFY(form_->rect().contains(list()->geometry()));
        QVERIFY(list()->width() >= list()->sizeHintForColumn(0));
    }

    void oneFifteenAtMost()
    {
        type("1");
        // "1" matches more than maxMatches entries, so the list is cut to exactly that many.
        QCOMPARE(list()->count(), int(SearchField::maxMatches));
    }

    void enterChoosesAProfile()
    {
        // Latin r sits on the key that carries К in the Russian layout, so "40r1" leads with 40К1.
        type("40r1");
        QTest::keyClick(field(), Qt::Key_Return);
        QVERIFY(!listShown());
        QCOMPARE(selectedLeaf(), QStringLiteral("Двутавры колонные по ГОСТ 26020-83"));
        // Choosing narrows the data to the chosen leaf, which holds 18 records in the delivered
        // catalogue.
        QCOMPARE(data().recordCount(), std::size_t(18));
        QCOMPARE(currentMarka(), QStringLiteral("40К1"));
        QCOMPARE(grid()->currentIndex().row(), int(data().current()));
        // The chosen row has been scrolled into view: the centre of its cell lies inside the
        // viewport.
        QVERIFY(grid()->viewport()->rect().contains(grid()->visualRect(grid()->currentIndex()).center()));
        QCOMPARE(visiblePictures(), QStringList{"ImDvutavr"});
        // The focus reaches the grid only after some delay, hence QTRY; the typed text stays in
        // the field.
        QTRY_COMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(field()->text(), QStringLiteral("40r1"));
    }

    void downThenEnterChoosesTheNext()
    {
        type("20Б1");
        // Three entries, so from row 0 the third Down has nowhere to go and the current row stays
        // at 2.
        QCOMPARE(list()->count(), 3);
        QTest::keyClick(field(), Qt::Key_Down);
        QTest::keyClick(field(), Qt::Key_Down);
        QTest::keyClick(field(), Qt::Key_Down); // stops at the last
        QCOMPARE(list()->currentRow(), 2);
        QTest::keyClick(field(), Qt::Key_Enter); // the keypad's
        QCOMPARE(selectedLeaf(), QStringLiteral("Двутавры нормальные (Б) по ГОСТ Р 57837-2017"));
        QCOMPARE(currentMarka(), QStringLiteral("20Б1"));
    }

    void upStopsAtTheFirstEntry()
    {
        type("20Б");
        QTest::keyClick(field(), Qt::Key_Up);
        QCOMPARE(list()->currentRow(), 0);
        // PageDown jumps straight to the last entry, whatever the count.
        QTest::keyClick(field(), Qt::Key_PageDown);
        QCOMPARE(list()->currentRow(), list()->count() - 1);
    }

    void aWheelTurnMovesInTheList()
    {
        type("20Б");
        // A negative delta is a notch toward the user and moves one row down; turning the wheel
        // does not close the list.
        turnWheel(list()->viewport(), -120);
        QCOMPARE(list()->currentRow(), 1);
        turnWheel(list()->viewport(), 120);
        QCOMPARE(list()->currentRow(), 0);
        QVERIFY(listShown());
    }

    void aClickChoosesAStandard()
    {
        // Starting in another leaf makes the click change both the tree selection and the grid.
        clickNode("Двутавры колонные по ГОСТ 26020-83");
        type("8732");
        QListWidgetItem *item = list()->item(0);
        click(list()->viewport(), list()->visualItemRect(item).center());
        QVERIFY(!listShown());
        QCOMPARE(selectedLeaf(), QStringLiteral("Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78"));
        QCOMPARE(data().recordCount(), std::size_t(1276));
        QCOMPARE(data().current(), std::size_t(0));
        QCOMPARE(visiblePictures(), QStringList{"ImKrug"});
        // After a pipe standard is chosen, column B is captioned as a diameter and column H is
        // hidden.
        QCOMPARE(caption("B"), QStringLiteral("d, см"));
        QVERIFY(!shown("H"));
    }

    void aProfileOfASlopedBeamBySign()
    {
        // "I" followed by a number puts the sloped-flange beam of that number first.
        type("I20");
        QCOMPARE(entries().value(0), QStringLiteral("20 — Двутавры с уклоном полок по ГОСТ 8239-89"));
        QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(selectedLeaf(), QStringLiteral("Двутавры с уклоном полок по ГОСТ 8239-89"));
        QCOMPARE(currentMarka(), QStringLiteral("20"));
    }

    void escapeClosesTheListThenClearsTheField()
    {
        type("20Б1");
        // The first Esc only hides the list, the second clears the text, and the field keeps the
        // focus throughout.
        QTest::keyClick(field(), Qt::Key_Escape);
        QVERIFY(!listShown());
        QCOMPARE(field()->text(), QStringLiteral("20Б1"));
        QTest::keyClick(field(), Qt::Key_Escape);
        QVERIFY(field()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), field());
        QCOMPARE(data().recordCount(), data().totalCount()); // nothing was chosen
        // With the field empty, Return neither opens a list nor chooses anything.
        QTest::keyClick(field(), Qt::Key_Return);            // nothing to search: nothing happens
        QVERIFY(!listShown());
    }

    void enterReopensAClosedList()
    {
        type("20Б1");
        QTest::keyClick(field(), Qt::Key_Escape);
        // Return on a closed list with text still in the field opens the list again at row 0
        // instead of choosing.
        QTest::keyClick(field(), Qt::Key_Return);
        QVERIFY(listShown());
        QCOMPARE(list()->currentRow(), 0);
    }

    void noMatchNoList()
    {
        type("zzzz");
        QVERIFY(!listShown());
        // Four Backspaces in all remove "zzzz"; with the text empty no list may appear.
        QTest::keyClick(field(), Qt::Key_Backspace);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field(), Qt::Key_Backspace);
        QVERIFY(field()->text().isEmpty());
        QVERIFY(!listShown());
    }

    void aClickElsewhereClosesTheList()
    {
        type("20Б1");
        click(form_->findChild<QWidget *>("Label1"), QPoint(5, 5)); // takes no focus
        QVERIFY(!listShown());
        type("20Б1");
        // A click on a grid row closes the list but chooses nothing, so the data stays unfiltered.
        clickGridRow(2);
        QVERIFY(!listShown());
        QCOMPARE(data().recordCount(), data().totalCount());
    }

    void ctrlEnterAsksToAddAProfile()
    {
        // The spy counts addToListRequested emissions; its first argument is a row index into the
        // data store.
        QSignalSpy asked(field(), &SearchField::addToListRequested);
        type("40К1");
        QTest::keyClick(field(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(asked.size(), 1);
        // The first argument of the first emission, read as the store row that was asked for.
        const auto row = asked.front().front().value<std::size_t>();
        const auto store = data().store();
        QCOMPARE(
            QString::fromStdString(catalogue::cp1251ToUtf8(store->text(row, std::size_t(store->fieldIndex("Marka"))))),
            QStringLiteral("40К1"));
        QVERIFY(listShown());                                // more may follow
        QCOMPARE(data().recordCount(), data().totalCount()); // nothing chosen
        type("8732");
        QTest::keyClick(field(), Qt::Key_Return, Qt::ControlModifier);
        // Ctrl+Return on a standard entry emits nothing, so the count stays at one.
        QCOMPARE(asked.size(), 1); // a standard is no profile
    }

    void aLeadEntryComesFirst()
    {
        int chosen = 0;
        // The provider offers an extra entry only for text starting with "Wx"; for other text the
        // list is built as usual.
        field()->setLeadProvider([&](const QString &text) -> std::optional<SearchField::LeadEntry> {
            if (!text.startsWith("Wx"))
                return std::nullopt;
            return SearchField::LeadEntry{"Подобрать: " + text, QIcon(), [&] { ++chosen; }};
        });
        type("Wx>=500");
        // The list holds the lead entry alone, since no catalogue match is listed for this text.
        QCOMPARE(entries(), QStringList{"Подобрать: Wx>=500"});
        QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(chosen, 1);
        QVERIFY(!listShown());
        // Choosing a lead entry runs its action once, hides the list and empties the field,
        // leaving the data unfiltered.
        QCOMPARE(field()->text(), QString()); // the bounds went on to the window that chooses by them
        QCOMPARE(data().recordCount(), data().totalCount());
        type("20Б1");
        // With the provider still set, text it declines gets the ordinary ranking.
        QCOMPARE(entries().value(0), QStringLiteral("20Б1 — Двутавры нормальные (Б) по ГОСТ 26020-83"));
    }

    void theMenuButtonListsOtherWindows()
    {
        QAction window("Подбор профилей");
        QSignalSpy opened(&window, &QAction::triggered);
        form_->addSearchMenuAction(&window);
        // The menu action becomes visible only once another window has been added to the menu.
        QVERIFY(field()->menuButton()->isVisible());
        QToolButton *button = nullptr;
        // menuButton() is an action here, so the tool button showing it is found by its default
        // action; the last match wins.
        for (QToolButton *b : field()->findChildren<QToolButton *>())
            if (b->defaultAction() == field()->menuButton())
                button = b;
        QVERIFY(button != nullptr);
        QVERIFY(button->isVisible());
        QVERIFY(field()->rect().contains(button->geometry()));
        // The button lies within 8 pixels of the field's right edge.
        QVERIFY(button->geometry().right() > field()->width() - 8); // at the right end
        click(button, button->rect().center());
        QMenu *menu = field()->findChild<QMenu *>();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions(), QList<QAction *>{&window});
        // Down then Return picks the only action, which fires once and closes the menu.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QTRY_VERIFY(!menu->isVisible());
    }
};

QTEST_MAIN(SearchFieldTest)
#include "tst_searchfield.moc"
