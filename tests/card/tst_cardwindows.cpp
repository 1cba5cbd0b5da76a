// The card and the calculator beside the real main window on the delivered catalogue,
// driven with keys and clicks: how the card opens and follows the grid, what the
// calculator says about impossible dimensions, and saving through the dialogs.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "checkpanel.h"
#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "customsection.h"
#include "drawingview.h"
#include "modaldialogs.h"
#include "positionsmodel.h"
#include "profilecard.h"
#include "profilelistwindow.h"
#include "programwindows.h"
#include "tform1.h"
#include "workedcases.h"
#include "windowdriver.h"

// Lets QtTest data columns and QVariant::value carry these enums, as calculatorBuildsAPair_data
// and the pair signal's spy need.
Q_DECLARE_METATYPE(sections::Kind)
Q_DECLARE_METATYPE(sections::Arrangement)

namespace {

// Kept in UTF-8 and passed through catalogue::utf8ToCp1251 before showSection, as init does.
const char *const beams = "Двутавры нормальные (Б) по ГОСТ 26020-83";

using testsupport::click;

// A press and release, then the double click.
void doubleClick(QWidget *widget, QPoint pos)
{
    // The widget gets the first click's press and release before the double-click event, as it
    // would from a real mouse.
    testsupport::press(widget, pos);
    testsupport::release(widget, pos);
    testsupport::doubleClick(widget, pos);
}

// The name typed over the suggested one, as a user does, and the dialog accepted.
void chooseFile(QFileDialog *dialog, const QString &path)
{
    // "fileNameEdit" is the name field of Qt's own file dialog, which initTestCase makes the only
    // kind. A failed QVERIFY here returns from this helper only, so the caller then sees an
    // unanswered dialog.
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name != nullptr);
    name->setText(path);
    // Called through the meta-object, the same as pressing the dialog's accept button, so the
    // dialog closes and its exec returns.
    QMetaObject::invokeMethod(dialog, "accept");
}

// Collects the Qt::UserRole key of each top-level row, leaving out rows without one, so tests
// check properties by key rather than by the text shown.
QStringList shownKeys(QTreeWidget *tree)
{
    QStringList keys;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (const QString key = tree->topLevelItem(i)->data(0, Qt::UserRole).toString(); !key.isEmpty())
            keys << key;
    return keys;
}

} // namespace

class CardWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    // Deleted along with the main window in cleanup, so this pointer is only good between init and
    // cleanup.
    ProgramWindows *windows_ = nullptr; // owned by the main window

    QTableView *grid() const { return form_->findChild<QTableView *>("DBGrid1"); }
    // Column 0 of a visible row, in viewport coordinates, which is where the clicks must go.
    QRect cell(int row) const { return grid()->visualRect(grid()->model()->index(row, 0)); }
    // Asking for the card is what makes it, so a hasCard check must come before any call of this.
    ProfileCard *card() const { return windows_->card(); }
    QString shownTitle() const { return card()->findChild<QLabel *>("title")->text(); }
    // Trimmed, because the card's title is compared against it.
    QString markaOf(int visibleRow) const { return grid()->model()->index(visibleRow, 0).data().toString().trimmed(); }
    DrawingView *drawingOf(QWidget *window) const { return window->findChild<DrawingView *>("drawing"); }

private slots:
    // The tests answer Qt's own file dialog; a platform's native one is out of their reach.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Each test gets a new main window on the delivered catalogue, made active so that key clicks
    // reach the grid, and showing the normal beams.
    void init()
    {
        testsupport::failOnWarnings();
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        windows_ = new ProgramWindows(*form_);
        QVERIFY(testsupport::showActive(form_.get()));
        QVERIFY(form_->showSection(catalogue::utf8ToCp1251(beams)));
    }

    // Destroys the main window, and with it every window ProgramWindows made for it, so no card or
    // calculator carries over into the next test.
    void cleanup() { form_.reset(); }

    void enterOpensTheCardOfTheGridRow()
    {
        QVERIFY(!windows_->hasCard()); // made when first asked for
        // The click makes row 3 current and puts the focus on the grid, so Return is sent to the
        // grid.
        click(grid()->viewport(), cell(3).center());
        QTest::keyClick(grid(), Qt::Key_Return);
        QVERIFY(card()->isVisible());
        QCOMPARE(shownTitle(), markaOf(3));
        QVERIFY(card()->windowTitle().endsWith(markaOf(3)));
        QVERIFY(!card()->isModal());
        QVERIFY(!drawingOf(card())->drawing().isEmpty());
        const QString standard = card()->findChild<QLabel *>("standard")->text();
        QVERIFY(standard.startsWith("ГОСТ 26020-83 «Двутавры"));
        QVERIFY(!card()->findChild<QLabel *>("provenance")->text().isEmpty());
        const QStringList keys = shownKeys(card()->findChild<QTreeWidget *>("properties"));
        // Keys a rolled beam's card must list: dimensions, mass, area, surface, the moduli about x
        // and y, torsion and warping.
        for (const char *key : {"h", "b", "s", "t", "r", "P", "A", "surface", "Ix", "Wx", "Sx", "I0x", "Iy", "It",
                                "Wpl_x", "Wpl_y", "Iw"})
            QVERIFY2(keys.contains(key), key);
        QVERIFY(!keys.contains("Imin")); // a beam has no principal axes apart from x and y
    }

    // Where the sizes come from, in one sentence that says what to do; the details (status,
    // source, what was taken as given, the count) in its tooltip.
    void cardTellsWhereTheSizesComeFrom_data()
    {
        // The sentence must match exactly; the detail only has to be part of the tooltip.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("detail");
        QTest::newRow("a manufacturer's catalogue")
            << QStringLiteral("Швеллеры с уклоном полок UPN по EN 10365")
            << QStringLiteral("Размеры взяты не из текста стандарта: перед применением сверьте их со стандартом.")
            << QStringLiteral("Принято: уклон внутренних граней полок 8 % при h ≤ 300 мм");
        QTest::newRow("summaries of the standard")
            << QStringLiteral("Уголки равнополочные по ГОСТ 8509-93")
            << QStringLiteral("Размеры взяты не из текста стандарта: перед применением сверьте их со стандартом.")
            << QStringLiteral("Размеров в каталоге: 121.");
        QTest::newRow("the standard's scan") << QStringLiteral("Трубы электросварные по ГОСТ 10704-91")
                                             << QStringLiteral("Размеры взяты из текста стандарта.")
                                             << QStringLiteral("Источник размеров: скан стандарта");
    }

    void cardTellsWhereTheSizesComeFrom()
    {
        QFETCH(QString, section);
        QFETCH(QString, sentence);
        QFETCH(QString, detail);
        // Each row shows its own section, so row 0 of the grid is that section's first size.
        QVERIFY(form_->showSection(catalogue::utf8ToCp1251(section.toStdString())));
        click(grid()->viewport(), cell(0).center());
        QTest::keyClick(grid(), Qt::Key_Return);
        const auto *provenance = card()->findChild<QLabel *>("provenance");
        QCOMPARE(provenance->text(), sentence);
        QVERIFY2(provenance->toolTip().contains(detail), qPrintable(provenance->toolTip()));
    }

    // Opened from the grid it follows the grid's row; opened from elsewhere it stays.
    void cardFollowsTheGridUntilOpenedFromElsewhere()
    {
        // A double click opens the card just as Enter does, and leaves it following the grid.
        doubleClick(grid()->viewport(), cell(1).center());
        QVERIFY(card()->isVisible());
        QCOMPARE(shownTitle(), markaOf(1));
        QVERIFY(card()->followsGrid());

        // The card took the activation when it opened; the main window is made active again so
        // that Down goes to the grid.
        grid()->activateWindow();
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(shownTitle(), markaOf(2));

        // One stored row before the beams' first row. In storage that is the last row of the
        // standard before them, so the card shows a size the grid is not on.
        const std::size_t elsewhere = form_->catalogueDataSet().storedRow(0) - 1; // another standard's last row
        card()->showProfile(elsewhere);
        QVERIFY(!card()->followsGrid());
        const QString kept = shownTitle();
        QVERIFY(kept != markaOf(2));
        // The grid moves on to row 3, and the detached card must not follow it.
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(shownTitle(), kept);

        // Enter from the keypad also opens the card. The grid is on row 3 after the Down above, so
        // the card takes row 3 again and follows the grid once more.
        QTest::keyClick(grid(), Qt::Key_Enter);
        QVERIFY(card()->followsGrid());
        QCOMPARE(shownTitle(), markaOf(3));
    }

    void gridMenuOpensTheCardOfTheRowClicked()
    {
        // Row 4 is right-clicked while another row is current, so the card must open for the row
        // under the mouse.
        click(grid()->viewport(), cell(4).center(), Qt::RightButton);
        QMenu *menu = nullptr;
        // The menu pops up on its own event, so the test waits and retries until the popup is
        // there.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == "Карточка профиля")
                entry = action;
        QVERIFY(entry != nullptr);
        // Action geometry is in the menu's own coordinates, which is where the click is sent.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QTRY_VERIFY(card()->isVisible());
        QCOMPARE(shownTitle(), markaOf(4));
        QVERIFY(card()->followsGrid());
    }

    void cardOpensTheCalculatorWithItsDimensions()
    {
        card()->showProfile(form_->catalogueDataSet().storedRow(5));
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        click(card()->findChild<QPushButton *>("customSection"));
        CustomSection *calculator = windows_->calculator();
        QVERIFY(calculator->isVisible());
        QCOMPARE(calculator->kind(), card()->profile().kind);
        for (const auto &[name, value] : card()->profile().dimensions)
            QCOMPARE(calculator->field(QString::fromStdString(name))->text().toDouble(), value);
        // Dimensions copied from a catalogue size must make a section.
        QVERIFY(calculator->profile().has_value());
    }

    void anotherWindowAsksForACard()
    {
        const std::size_t row = form_->catalogueDataSet().storedRow(4);
        // A card asked for by another window shows that stored row and is detached from the grid.
        windows_->openCard(row);
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        QCOMPARE(card()->storedRow(), std::optional<std::size_t>(row));
        QVERIFY(!card()->followsGrid());
    }

    void addToListSendsTheProfileShown()
    {
        const std::size_t row = form_->catalogueDataSet().storedRow(3);
        card()->showProfile(row);
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        // Connected before the click, so that the single emission carrying the stored row is
        // recorded.
        QSignalSpy added(card(), &ProfileCard::addToListRequested);
        click(card()->findChild<QPushButton *>("addToList"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.front().front().value<std::size_t>(), row);
        // ProgramWindows passes the signal on to the program's list, making the list when needed;
        // one position is now in it.
        QVERIFY(windows_->hasList()); // the program's list took it
        QCOMPARE(windows_->list()->positions()->rowCount(), 1);
    }

    // A pair is kept like a profile from elsewhere: the grid does not move it. Its card
    // names it, draws it, lists its values, sends the pair to the list and starts the
    // calculator with it.
    void cardShowsAPairAndKeepsIt()
    {
        const std::size_t angle = worked::findRow(1, "100x100x8");
        card()->showPair(angle, sections::Arrangement::Tee, 10);
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        // A pair's title is "2 ∟", the size and "a =" with the gap.
        QCOMPARE(shownTitle(), QStringLiteral("2 ∟ 100x100x8, a = 10"));
        QVERIFY(card()->windowTitle().endsWith(shownTitle()));
        QVERIFY(card()->findChild<QLabel *>("provenance")->text().startsWith("Составное сечение из двух профилей"));
        QVERIFY(!drawingOf(card())->drawing().isEmpty());
        const QStringList keys = shownKeys(card()->findChild<QTreeWidget *>("properties"));
        // "a" and "iOne" are listed for a pair; calculatorBuildsAPair checks that "iOne" is gone
        // again for a single profile.
        for (const char *key : {"b", "t", "a", "P", "A", "Ix", "Wx", "I0x", "Iy", "Wy", "I0y", "It", "surface", "iOne"})
            QVERIFY2(keys.contains(key), key);
        QVERIFY(!card()->followsGrid());
        // Clicking row 2 and moving down must leave the pair on the card.
        click(grid()->viewport(), cell(2).center());
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(shownTitle(), QStringLiteral("2 ∟ 100x100x8, a = 10"));

        // Both signals are watched: the button must send the pair, with its row, arrangement and
        // gap, and never the single profile.
        QSignalSpy pairs(card(), &ProfileCard::addPairToListRequested);
        QSignalSpy singles(card(), &ProfileCard::addToListRequested);
        click(card()->findChild<QPushButton *>("addToList"));
        QCOMPARE(singles.size(), 0);
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(pairs.front().at(0).value<std::size_t>(), angle);
        QCOMPARE(pairs.front().at(1).value<sections::Arrangement>(), sections::Arrangement::Tee);
        QCOMPARE(pairs.front().at(2).toDouble(), 10.0);

        click(card()->findChild<QPushButton *>("customSection"));
        CustomSection *calculator = windows_->calculator();
        QVERIFY(calculator->isVisible());
        // The calculator starts with the pair's arrangement and the gap typed as 10.
        QCOMPARE(calculator->findChild<QComboBox *>("arrangement")->currentText(),
                 QStringLiteral("тавр из равнополочных уголков"));
        QCOMPARE(calculator->findChild<QLineEdit *>("gap")->text(), QStringLiteral("10"));
        QVERIFY(calculator->profile() && calculator->profile()->pair);

        // From the grid again it is a single profile that follows the grid.
        QTest::keyClick(grid(), Qt::Key_Return);
        // The grid is on row 3 after the click on row 2 and the Down, so Return puts row 3, a
        // single profile, back on the card.
        QVERIFY(card()->followsGrid());
        QCOMPARE(shownTitle(), markaOf(3));
        QVERIFY(!card()->profile().pair);
    }

    // A kind's boxes are shown whatever the card showed before: a pair opened after a beam
    // was checked in bending shows every box of compression, each with room of its own.
    void aPairAfterABendingCheckShowsItsBoxes()
    {
        // The beam's check is switched to bending, then Escape hides the card. Hiding takes effect
        // through events, hence the wait.
        click(grid()->viewport(), cell(3).center());
        QTest::keyClick(grid(), Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        auto *check = card()->findChild<CheckPanel *>("check");
        auto *tabs = card()->findChild<QTabWidget *>("tabs");
        tabs->setCurrentWidget(check);
        auto *kind = check->findChild<QComboBox *>("kind");
        kind->setCurrentIndex(int(design::MemberKind::Bending));
        QTest::keyClick(card(), Qt::Key_Escape);
        QTRY_VERIFY(!card()->isVisible());

        // The card is hidden, not destroyed, so tabs, check and kind still point at live widgets.
        // The pair must reset the check kind to compression.
        card()->showPair(worked::findRow(1, "100x100x8"), sections::Arrangement::Tee, 10);
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        tabs->setCurrentWidget(check);
        QCOMPARE(kind->currentIndex(), int(design::MemberKind::Compression));
        QList<QRect> taken;
        // Each box is compared in the check panel's coordinates: visible, at least as tall as its
        // minimum size hint, and clear of every box placed before it.
        for (const char *name : {"kind", "steel", "gammaC", "trussWeb", "n", "lx", "ly", "typeX", "typeY", "purpose"}) {
            auto *box = check->findChild<QWidget *>(name);
            QVERIFY2(box && box->isVisible(), name);
            const QRect at(box->mapTo(check, QPoint()), box->size());
            QVERIFY2(at.height() >= box->minimumSizeHint().height(), name);
            for (const QRect &other : taken)
                QVERIFY2(!at.intersects(other), name);
            taken << at;
        }
        // These four boxes stay hidden for the compressed pair even though the bending check
        // showed them before.
        for (const char *name : {"m", "q", "lb", "span"})
            QVERIFY2(!check->findChild<QWidget *>(name)->isVisible(), name);
    }

    // A pair the profile cannot make: the engine's reason where the drawing would be, nothing
    // to copy, save or check.
    void anImpossiblePairSaysWhy()
    {
        // A gap of 45 is above the 40 mm that a tee of angles allows, so no section is made.
        card()->showPair(worked::findRow(1, "100x100x8"), sections::Arrangement::Tee, 45);
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        QVERIFY(drawingOf(card())->drawing().isEmpty());
        QCOMPARE(drawingOf(card())->note(), QStringLiteral("Составное сечение невозможно: a — больше 40 мм"));
        QCOMPARE(card()->findChild<QTreeWidget *>("properties")->topLevelItemCount(), 0);
        // With no section, the buttons that would copy, save, print or start the calculator stay
        // disabled.
        for (const char *button : {"copyDrawing", "saveDrawing", "print", "savePdf", "customSection"})
            QVERIFY2(!card()->findChild<QPushButton *>(button)->isEnabled(), button);
        QVERIFY(!card()->findChild<CheckPanel *>("check")->sheet());
    }

    void copyPutsPngAndSvgOnTheClipboard()
    {
        card()->showProfile(form_->catalogueDataSet().storedRow(0));
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        // Cleared first, so whatever is on the clipboard afterwards came from this click.
        QGuiApplication::clipboard()->clear();
        click(card()->findChild<QPushButton *>("copyDrawing"));
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasImage());
        QVERIFY(data->data("image/svg+xml").contains("<svg"));
    }

    void calculatorMarksWhatGivesNoSection_data()
    {
        QTest::addColumn<sections::Kind>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason"); // empty: the engine's own words
        QTest::addColumn<QString>("marked"); // the field the reason is given for, when another
        using sections::Kind;
        // "1e400" is beyond the range of double and "nan" is not a finite value; both are refused
        // as "не число", like letters are.
        QTest::newRow("letters") << Kind::IBeamParallel << "h"
                                 << "abc"
                                 << "не число"
                                 << "";
        QTest::newRow("nothing") << Kind::IBeamParallel << "b"
                                 << ""
                                 << "не задано"
                                 << "";
        QTest::newRow("overflow") << Kind::IBeamParallel << "s"
                                  << "1e400"
                                  << "не число"
                                  << "";
        QTest::newRow("nan") << Kind::IBeamParallel << "s"
                             << "nan"
                             << "не число"
                             << "";
        // For a negative or zero size the reason column is empty, so only the field's name at the
        // start of the message is checked, not its wording.
        QTest::newRow("negative") << Kind::EqualAngle << "t"
                                  << "-5"
                                  << ""
                                  << "";
        QTest::newRow("zero") << Kind::EqualAngle << "b"
                              << "0"
                              << ""
                              << "";
        QTest::newRow("flange thicker than half the height") << Kind::IBeamParallel << "t"
                                                             << "120"
                                                             << ""
                                                             << "";
        // A Z section's radius of 90 is reported against b, so b is the field that gets marked.
        QTest::newRow("radius that does not fit") << Kind::ZSection << "R"
                                                  << "90"
                                                  << ""
                                                  << "b";
        QTest::newRow("lip too long") << Kind::CSection << "c"
                                      << "150"
                                      << ""
                                      << "";
        QTest::newRow("wall thicker than the tube") << Kind::WeldedRoundTube << "s"
                                                    << "60"
                                                    << ""
                                                    << "";
    }

    void calculatorMarksWhatGivesNoSection()
    {
        QFETCH(sections::Kind, kind);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(QString, marked);
        // Unless the row names another field, the reason belongs to the field that was typed in.
        if (marked.isEmpty())
            marked = field;
        CustomSection *calculator = windows_->calculator();
        calculator->show();
        calculator->activateWindow();
        // Key clicks go to the focused widget, so the calculator must really be the active window
        // before typing starts.
        QTRY_COMPARE(QApplication::activeWindow(), calculator);
        auto *family = calculator->findChild<QComboBox *>("family");
        family->setFocus();
        QTest::keyClick(family, Qt::Key_Home);
        // Home, then Down until the kind matches. The count bounds the loop, so a family that is
        // not offered stops the loop and the comparison below fails.
        for (int i = 0; i < family->count() && calculator->kind() != kind; ++i)
            QTest::keyClick(family, Qt::Key_Down);
        QCOMPARE(calculator->kind(), kind);
        QVERIFY(calculator->profile().has_value()); // the example size is a section
        QVERIFY(!drawingOf(calculator)->drawing().isEmpty());

        QLineEdit *edit = calculator->field(field);
        const QString before = edit->text();
        click(edit);
        // Select all and delete empties the field. For the "nothing" row the typed text is empty,
        // so the field stays empty.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QVERIFY(!calculator->profile().has_value());
        QVERIFY(drawingOf(calculator)->drawing().isEmpty());
        QCOMPARE(calculator->findChild<QTreeWidget *>("properties")->topLevelItemCount(), 0);
        QVERIFY(!calculator->findChild<QPushButton *>("savePdf")->isEnabled());
        // The marked field gets a style sheet of its own while the reason stands; once the section
        // is made again its style sheet is empty.
        QVERIFY(!calculator->field(marked)->styleSheet().isEmpty());
        const QString shown = calculator->findChild<QLabel *>("problems")->text();
        // The problems label starts with the marked field's name and a colon, for example "b: ".
        QVERIFY2(shown.startsWith(marked + ": "), qPrintable(shown));
        if (!reason.isEmpty())
            QVERIFY2(shown.contains(reason), qPrintable(shown));

        // Typing over the selection puts back the example size's text, which must make a section
        // again and clear the mark and the message.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, before);
        QVERIFY(calculator->profile().has_value());
        QVERIFY(calculator->field(marked)->styleSheet().isEmpty());
        QVERIFY(calculator->findChild<QLabel *>("problems")->text().isEmpty());
        QVERIFY(!drawingOf(calculator)->drawing().isEmpty());
    }

    // The arrangements offered are those the family makes; the gap is checked as a
    // dimension is, with the engine's reason.
    void calculatorBuildsAPair_data()
    {
        QTest::addColumn<sections::Kind>("kind");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("start");   // the gap the calculator fills in
        QTest::addColumn<QString>("typed");   // then typed over it
        QTest::addColumn<QString>("problem"); // empty: a good pair
        using sections::Kind;
        const QStringList angles{"один профиль", "тавр из равнополочных уголков", "крест из равнополочных уголков"};
        const QStringList channels{"один профиль", "два швеллера стенками вместе", "два швеллера полками друг к другу"};
        // "12,5" is typed with a decimal comma and makes a good pair. The gap is then compared as
        // 12.5, after the comma has been replaced by a point.
        QTest::newRow("T") << Kind::EqualAngle << angles << angles[1] << "10"
                           << "12,5"
                           << "";
        QTest::newRow("gap above 40") << Kind::EqualAngle << angles << angles[2] << "10"
                                      << "41"
                                      << "a: больше 40 мм";
        QTest::newRow("no gap") << Kind::EqualAngle << angles << angles[1] << "10"
                                << ""
                                << "a: не задано";
        QTest::newRow("letters") << Kind::UnequalAngle
                                 << QStringList{"один профиль", "тавр из неравнополочных уголков, большие полки вместе",
                                                "тавр из неравнополочных уголков, меньшие полки вместе"}
                                 << "тавр из неравнополочных уголков, меньшие полки вместе"
                                 << "10"
                                 << "a"
                                 << "a: не число";
        QTest::newRow("box") << Kind::ChannelParallel << channels << channels[2] << "162"
                             << "300"
                             << "";
        // For a box the width B is the gap: 150 is less than the two flange widths of the bent
        // channel, so B is marked and named in the message.
        QTest::newRow("box too narrow") << Kind::BentChannel << channels << channels[2] << "170"
                                        << "150"
                                        << "B: меньше двух ширин полок швеллера";
        QTest::newRow("I-beam") << Kind::IBeamParallel << QStringList{"один профиль"} << "один профиль"
                                << ""
                                << ""
                                << "";
    }

    void calculatorBuildsAPair()
    {
        QFETCH(sections::Kind, kind);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        CustomSection *calculator = windows_->calculator();
        calculator->setKind(kind);
        calculator->show();
        QVERIFY(QTest::qWaitForWindowExposed(calculator));
        auto *arrangement = calculator->findChild<QComboBox *>("arrangement");
        auto *gap = calculator->findChild<QLineEdit *>("gap");
        QStringList items;
        for (int i = 0; i < arrangement->count(); ++i)
            items << arrangement->itemText(i);
        QCOMPARE(items, offered);
        // The arrangement box and the gap field are shown only when the family makes more than one
        // arrangement.
        QCOMPARE(arrangement->isVisible(), offered.size() > 1);
        arrangement->setCurrentIndex(arrangement->findText(chosen));
        QCOMPARE(gap->isVisible(), offered.size() > 1);
        // A family with one profile only: no pair is built and the rest of the test does not
        // apply.
        if (offered.size() == 1) {
            QVERIFY(!calculator->profile()->pair);
            return;
        }
        QCOMPARE(gap->text(), start);
        // Choosing an arrangement builds the pair at once with the gap the calculator filled in.
        QVERIFY(calculator->profile() && calculator->profile()->pair);
        QCOMPARE(calculator->profile()->pair->gap, start.toDouble());

        gap->setFocus();
        gap->selectAll();
        QTest::keyClick(gap, Qt::Key_Backspace);
        QTest::keyClicks(gap, typed);
        const QString shown = calculator->findChild<QLabel *>("problems")->text();
        QCOMPARE(shown, problem);
        // A message, a missing section, a styled gap field and an empty drawing all appear
        // together, or none of them does.
        QCOMPARE(calculator->profile().has_value(), problem.isEmpty());
        QCOMPARE(gap->styleSheet().isEmpty(), problem.isEmpty());
        QCOMPARE(drawingOf(calculator)->drawing().isEmpty(), !problem.isEmpty());
        if (problem.isEmpty()) {
            QVERIFY(shownKeys(calculator->findChild<QTreeWidget *>("properties")).contains("iOne"));
            QCOMPARE(calculator->profile()->pair->gap, QString(typed).replace(',', '.').toDouble());
        }

        // Back to one profile: no gap, the profile's own values.
        arrangement->setCurrentIndex(0);
        QVERIFY(!gap->isVisible());
        QVERIFY(calculator->profile() && !calculator->profile()->pair);
        QVERIFY(!shownKeys(calculator->findChild<QTreeWidget *>("properties")).contains("iOne"));
    }

    void calculatorTabsThroughItsFields()
    {
        CustomSection *calculator = windows_->calculator();
        calculator->setKind(sections::Kind::UnequalAngle);
        calculator->show();
        calculator->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), calculator);
        calculator->findChild<QComboBox *>("family")->setFocus();
        // For an unequal angle, Tab goes from the family box through h, b, t, R and r in that
        // order.
        for (const char *name : {"h", "b", "t", "R", "r"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), calculator->field(name));
        }
    }

    // Through the save dialog: a name chosen; then a folder that is not there, which gives
    // the reason in a message (or the dialog refuses it) and no file.
    void pdfIsSavedThroughTheDialog()
    {
        QTemporaryDir dir;
        card()->showProfile(form_->catalogueDataSet().storedRow(0));
        QVERIFY(QTest::qWaitForWindowExposed(card()));
        const QString path = dir.filePath("sheet.pdf");
        {
            // The answer is queued before the click that opens the dialog, and done confirms it
            // was given. The block closes before the file is read.
            testsupport::ModalAnswers answers;
            answers.then<QFileDialog>([path](QFileDialog *dialog) { chooseFile(dialog, path); });
            click(card()->findChild<QPushButton *>("savePdf"));
            QVERIFY(answers.done());
        }
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");

        const QString missing = dir.filePath("missing/sheet.pdf");
        QString message;
        testsupport::ModalAnswers answers;
        // The second answer takes whatever modal window follows the file dialog: the card's
        // warning is read and closed, and any other box is closed with Escape.
        answers.then<QFileDialog>([missing](QFileDialog *dialog) { chooseFile(dialog, missing); })
            .then([&message](QWidget *box) {
                if (auto *warning = qobject_cast<QMessageBox *>(box)) {
                    message = warning->text();
                    QTest::keyClick(warning, Qt::Key_Return);
                } else {
                    QTest::keyClick(box, Qt::Key_Escape); // the dialog refused the folder
                }
            });
        click(card()->findChild<QPushButton *>("savePdf"));
        // Waits until every modal window has closed before looking for the file.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!QFile::exists(missing));
        // The text is checked only when the card's own warning appeared.
        if (!message.isEmpty())
            QVERIFY(message.startsWith("Не удалось сохранить файл"));
    }
};

QTEST_MAIN(CardWindowsTest)
#include "tst_cardwindows.moc"
