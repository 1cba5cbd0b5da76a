// The program's wiring of «Подбор сечения» to the card: a result, a profile or a pair, opened
// in the card while a member check is set shows that member's sheet. And a pair's way
// between the card and the profile list.
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTimer>

#include "catalogue/delivered.h"
#include "checkpanel.h"
#include "contextmenu.h"
#include "positionsmodel.h"
#include "profilecard.h"
#include "profilelistwindow.h"
#include "storedprofile.h"
#include "resultsmodel.h"
#include "selectionwindow.h"
#include "programwindows.h"
#include "tform1.h"
#include "windowdriver.h"

// Tests how the selection window's results and the profile list reach the profile card. In the
// first two tests, member inputs are typed into the selection window and the top result is opened
// through its context-menu entry. The card must then hold that result's stored row and carry the
// typed member into its check panel and sheet. The third test adds a pair from the card to the
// list, then sends the list's pair-card signal back to the card. Every test starts with a new main
// window on the delivered catalogue, and `ProgramWindows` is rebuilt over it.
class CheckCardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    ProgramWindows *windows_ = nullptr; // owned by the main window

    template <class Widget> Widget *child(QWidget *parent, const char *name)
    {
        // Searches the whole subtree of `parent` by object name, so a control nested in layouts or
        // tabs is still found.
        auto *widget = parent->findChild<Widget *>(QString::fromLatin1(name));
        // A missing control stops the whole test program through `qFatal`, instead of letting the
        // test dereference a null pointer later.
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }

    static void type(QLineEdit *box, const QString &text)
    {
        // Selecting first makes the typed text replace the field's content; without it the keys
        // would be appended to whatever the field already holds.
        box->selectAll();
        // Typing goes through key events, so the window reacts as it does to a user typing, not to
        // a direct `setText`.
        QTest::keyClicks(box, text);
    }

private slots:
    void init()
    {
        testsupport::failOnWarnings();
        // A new main window for each test keeps the windows and the typed values of one test from
        // reaching the next.
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        windows_ = new ProgramWindows(*form_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Destroying the main window also ends `windows_`, which the main window owns; `init` sets the
    // pointer again before the next test.
    void cleanup() { form_.reset(); }

    void aCheckedResultOpensTheCardWithItsMember()
    {
        SelectionWindow *selection = windows_->selection();
        selection->open();
        auto *kind = child<QComboBox>(selection, "kindCombo");
        kind->setCurrentIndex(kind->findText(QStringLiteral("Центрально сжатый")));
        type(child<QLineEdit>(selection, "forceEdit"), QStringLiteral("1234"));
        type(child<QLineEdit>(selection, "lxEdit"), QStringLiteral("4,5"));
        type(child<QLineEdit>(selection, "lyEdit"), QStringLiteral("3"));
        // The results may appear only after events are processed, so this polls until the results
        // model holds a member.
        QTRY_VERIFY(selection->results()->member().has_value());
        QVERIFY(selection->results()->rowCount() > 0);
        // The stored row of the first result is read before the card opens, so the card's own row
        // can be checked against it.
        const std::size_t row = selection->results()->storedRow(0);

        QVERIFY(testsupport::triggerContextMenuEntry(selection->resultsView(), selection->results()->index(0, 1),
                                                     QStringLiteral("Карточка профиля")));

        ProfileCard *card = windows_->card();
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(card->storedRow(), std::optional<std::size_t>(row));
        const QString sheet = child<QTextBrowser>(card, "sheet")->toPlainText();
        // The sheet writes lx with the current locale's decimal point. For the typed "4,5" the
        // expected piece is "4,5" in a comma locale and "4.5" in a point locale.
        const QString lx = QStringLiteral("4") + QLocale().decimalPoint() + QStringLiteral("5");
        for (const QString &piece :
             {QStringLiteral("N = 1234 кН"), lx, QStringLiteral("Устойчивость при центральном сжатии, п. 7.1.3")})
            QVERIFY2(sheet.contains(piece), qPrintable(piece));
    }

    // A pair of the results opens its card with the window's member as a single profile does:
    // the steel, γc and the loads typed, not the card's own start.
    void aCheckedPairOpensTheCardWithItsMember()
    {
        SelectionWindow *selection = windows_->selection();
        selection->open();
        auto *scope = child<QTreeWidget>(selection, "scopeTree");
        // Every scope entry but the last is unchecked, so only the last one stays in the search
        // and the first result must be a pair, as checked below.
        for (int i = 0; i < scope->topLevelItemCount() - 1; ++i)
            scope->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        scope->topLevelItem(scope->topLevelItemCount() - 1)->setCheckState(0, Qt::Checked); // «Составные сечения»
        auto *kind = child<QComboBox>(selection, "kindCombo");
        kind->setCurrentIndex(kind->findText(QStringLiteral("Центрально сжатый")));
        auto *steel = child<QComboBox>(selection, "steelCombo");
        steel->setCurrentIndex(steel->findText(QStringLiteral("С345")));
        // The comma is typed as in the other fields; the member is expected to hold γc as 0.9.
        type(child<QLineEdit>(selection, "gammaEdit"), QStringLiteral("0,9"));
        type(child<QLineEdit>(selection, "forceEdit"), QStringLiteral("300"));
        type(child<QLineEdit>(selection, "lxEdit"), QStringLiteral("2"));
        type(child<QLineEdit>(selection, "lyEdit"), QStringLiteral("2,5"));
        QTRY_VERIFY(selection->results()->member().has_value());
        QVERIFY(selection->results()->rowCount() > 0);
        QVERIFY(selection->results()->isPair(0));
        // The pair's stored row is taken before the card opens; the card must show this row rather
        // than its own start.
        const std::size_t row = selection->results()->storedRow(0);

        QVERIFY(testsupport::triggerContextMenuEntry(selection->resultsView(), selection->results()->index(0, 1),
                                                     QStringLiteral("Карточка профиля")));

        ProfileCard *card = windows_->card();
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(card->storedRow(), std::optional<std::size_t>(row));
        QVERIFY(card->profile().pair.has_value());
        // The card must open on its check tab, not on the tab it last showed.
        QCOMPARE(child<QTabWidget>(card, "tabs")->currentWidget()->objectName(), QStringLiteral("check"));
        const std::optional<design::Member> &member = child<CheckPanel>(card, "check")->member();
        QVERIFY(member.has_value());
        QCOMPARE(member->kind, design::MemberKind::Compression);
        QCOMPARE(QString::fromStdString(std::string(member->steel.name())), QStringLiteral("С345"));
        // `QCOMPARE` on doubles compares fuzzily, so 0.9 parsed from "0,9" matches.
        QCOMPARE(member->gammaC, 0.9);
        QCOMPARE(member->N, 300.0);
        QCOMPARE(member->lx, 2.0);
        QCOMPARE(member->ly, 2.5);
        const QString sheet = child<QTextBrowser>(card, "sheet")->toPlainText();
        QVERIFY2(sheet.contains(QStringLiteral("N = 300 кН")), qPrintable(sheet));
    }

    void aPairGoesFromTheCardToTheListAndBack()
    {
        const catalogue::Catalogue &store = *form_->catalogueDataSet().store();
        std::size_t angle = 0;
        // Walks the stored rows in order and stops at the first one whose profile is an equal
        // angle; rows `storedProfile` gives no profile for are skipped.
        while (angle < store.rowCount()) {
            const auto profile = card::storedProfile(store, angle);
            if (profile && profile->kind == sections::Kind::EqualAngle)
                break;
            ++angle;
        }
        // Fails if the catalogue holds no equal angle at all, since `angle` then equals the row
        // count.
        QVERIFY(angle < store.rowCount());

        ProfileCard *card = windows_->card();
        // Builds a tee pair of that angle with gap 12, without going through the selection window.
        card->showPair(angle, sections::Arrangement::Tee, 12.0);
        QVERIFY(card->profile().pair.has_value());
        child<QPushButton>(card, "addToList")->click();
        ProfileListWindow *list = windows_->list();
        // The list was empty before, so the click must have added exactly one position.
        QCOMPARE(list->positions()->rowCount(), 1);
        const QString name = list->positions()->index(0, PositionsModel::Designation).data().toString();
        // U+221F is the angle sign. A pair with gap 12 must be named "2 ∟ <angle>, a = 12".
        QVERIFY2(name.startsWith(QStringLiteral("2 \u221F ")) && name.endsWith(QStringLiteral(", a = 12")),
                 qPrintable(name));

        // The list asks for a pair's card: the card shows that pair.
        emit list->pairCardRequested(angle, sections::Arrangement::Cross, 8.0);
        // These checks run right after the emit with no waiting, so the card must change while the
        // signal is being delivered.
        QVERIFY(card->profile().pair.has_value());
        QCOMPARE(card->profile().pair->arrangement, sections::Arrangement::Cross);
        QCOMPARE(card->profile().pair->gap, 8.0);
    }
};

QTEST_MAIN(CheckCardTest)
#include "tst_checkcard.moc"
