// The program's wiring of «Подбор сечения» to the card: a result opened in the card while a
// member check is set shows that member's sheet. And a pair's way between the card and the
// profile list.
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
#include <QTextBrowser>
#include <QTimer>

#include "catalogue/delivered.h"
#include "cardwindows.h"
#include "contextmenu.h"
#include "positionsmodel.h"
#include "profilecard.h"
#include "profilelistwindow.h"
#include "storedprofile.h"
#include "resultsmodel.h"
#include "selectionwindow.h"
#include "tform1.h"
#include "windowwiring.h"
#include "windowdriver.h"

class CheckCardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    template <class Widget> Widget *child(QWidget *parent, const char *name)
    {
        auto *widget = parent->findChild<Widget *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }

    static void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

private slots:
    void init()
    {
        testsupport::failOnWarnings();
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        attachWindows(*form_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void aCheckedResultOpensTheCardWithItsMember()
    {
        SelectionWindow *selection = selectionWindow(*form_);
        selection->open();
        auto *kind = child<QComboBox>(selection, "kindCombo");
        kind->setCurrentIndex(kind->findText(QStringLiteral("Центрально сжатый")));
        type(child<QLineEdit>(selection, "forceEdit"), QStringLiteral("1234"));
        type(child<QLineEdit>(selection, "lxEdit"), QStringLiteral("4,5"));
        type(child<QLineEdit>(selection, "lyEdit"), QStringLiteral("3"));
        QTRY_VERIFY(selection->results()->member().has_value());
        QVERIFY(selection->results()->rowCount() > 0);
        const std::size_t row = selection->results()->storedRow(0);

        QVERIFY(testsupport::triggerContextMenuEntry(selection->resultsView(), selection->results()->index(0, 1),
                                                     QStringLiteral("Карточка профиля")));

        ProfileCard *card = profileCard(*form_);
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(card->storedRow(), std::optional<std::size_t>(row));
        const QString sheet = child<QTextBrowser>(card, "sheet")->toPlainText();
        const QString lx = QStringLiteral("4") + QLocale().decimalPoint() + QStringLiteral("5");
        for (const QString &piece :
             {QStringLiteral("N = 1234 кН"), lx, QStringLiteral("Устойчивость при центральном сжатии, п. 7.1.3")})
            QVERIFY2(sheet.contains(piece), qPrintable(piece));
    }

    void aPairGoesFromTheCardToTheListAndBack()
    {
        const catalogue::Catalogue &store = *form_->catalogueDataSet().store();
        std::size_t angle = 0;
        while (angle < store.rowCount()) {
            const auto profile = card::storedProfile(store, angle);
            if (profile && profile->kind == sections::Kind::EqualAngle)
                break;
            ++angle;
        }
        QVERIFY(angle < store.rowCount());

        ProfileCard *card = profileCard(*form_);
        card->showPair(angle, sections::Arrangement::Tee, 12.0);
        QVERIFY(card->profile().pair.has_value());
        child<QPushButton>(card, "addToList")->click();
        ProfileListWindow *list = profileList(*form_);
        QCOMPARE(list->positions()->rowCount(), 1);
        const QString name = list->positions()->index(0, PositionsModel::Designation).data().toString();
        QVERIFY2(name.startsWith(QStringLiteral("2 \u221F ")) && name.endsWith(QStringLiteral(", a = 12")),
                 qPrintable(name));

        // The list asks for a pair's card: the card shows that pair.
        emit list->pairCardRequested(angle, sections::Arrangement::Cross, 8.0);
        QVERIFY(card->profile().pair.has_value());
        QCOMPARE(card->profile().pair->arrangement, sections::Arrangement::Cross);
        QCOMPARE(card->profile().pair->gap, 8.0);
    }
};

QTEST_MAIN(CheckCardTest)
#include "tst_checkcard.moc"
