// Saves pictures of the profile card and the calculator for the documentation: the
// program started on the delivered catalogue, offscreen; a standard is clicked in the
// tree, a grid row chosen with the keyboard and opened with Enter, as a user does. Also
// writes the card's PDF sheet (card-sheet.pdf) and a member check's (check-sheet.pdf) for
// scripts/screenshot-card to render. Then the cards of two pairs of profiles.
// Usage: balkosbor-screenshot-card OUTPUT-DIRECTORY
// With CARD_EVERY_FAMILY=1 it also saves the calculator at each family's example size.

#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "cardexport.h"
#include "checkpanel.h"
#include "checksheet.h"
#include "customsection.h"
#include "profilecard.h"
#include "tform1.h"
#include "workedcases.h"
#include "screenshotdriver.h"
#include "windowdriver.h"

namespace {

QString outputDirectory;
bool saved = true;

using testsupport::topLevel;

void save(QWidget *window, const QString &name)
{
    saved = testsupport::savePicture(window, QDir(outputDirectory).filePath(name)) && saved;
}

// Clicks the standard in the tree, moves down the grid `down` rows and presses Enter.
ProfileCard *openCard(TForm1 *form, const QString &category, const QString &standard, int down)
{
    auto *tree = form->findChild<QTreeWidget *>("TreeView1");
    QTreeWidgetItem *parent = tree->findItems(category, Qt::MatchExactly).value(0);
    if (!parent->isExpanded()) {
        const QRect rect = tree->visualItemRect(parent);
        testsupport::click(tree->viewport(), QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
    }
    QTreeWidgetItem *leaf = tree->findItems(standard, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    tree->scrollToItem(leaf);
    testsupport::click(tree->viewport(), tree->visualItemRect(leaf).center());
    auto *grid = form->findChild<QTableView *>("DBGrid1");
    testsupport::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    for (int i = 0; i < down; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    ProfileCard *card = topLevel<ProfileCard>();
    if (card != nullptr && !QTest::qWaitForWindowExposed(card))
        return nullptr;
    return card;
}

// The check tab of the beam 30Б1 with a member as a selection gives it, and its sheet as
// check-sheet.pdf.
void saveCheck(TForm1 *form)
{
    const QString beams = "Двутавры нормальные (Б) по ГОСТ 26020-83";
    openCard(form, "Двутавры", beams, 0);
    auto *grid = form->findChild<QTableView *>("DBGrid1");
    int row = 0;
    while (row < grid->model()->rowCount() && grid->model()->index(row, 0).data().toString().trimmed() != "30Б1")
        ++row;
    ProfileCard *card = openCard(form, "Двутавры", beams, row);
    if (card == nullptr) {
        saved = false;
        return;
    }
    // The sheet as a Russian system writes its numbers: decimal commas.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    card->setMember(worked::beam());
    card->resize(1100, 720);
    save(card, "card-check.png");
    const auto &sheet = card->findChild<CheckPanel *>("check")->sheet();
    const card::ProfileDrawing drawing(card->profile().kind, card->profile().dimensions);
    const QString pdf = QDir(outputDirectory).filePath("check-sheet.pdf");
    const QString failure = sheet ? card::saveCheckSheetPdf(*sheet, ',', &drawing, pdf) : QString("no sheet");
    std::fprintf(stderr, "%s %s %s\n", failure.isEmpty() ? "saved" : "could not save", qPrintable(pdf),
                 qPrintable(failure));
    saved = saved && failure.isEmpty();
}

// The check tab of the К-column 26К2 as a beam-column: N 1000 kN, Mx 100 kN·m, 4.2 m, С255.
void saveBeamColumn(TForm1 *form)
{
    const QString columns = "Двутавры колонные по ГОСТ 26020-83";
    openCard(form, "Двутавры", columns, 0);
    auto *grid = form->findChild<QTableView *>("DBGrid1");
    int row = 0;
    while (row < grid->model()->rowCount() && grid->model()->index(row, 0).data().toString().trimmed() != "26К2")
        ++row;
    ProfileCard *card = openCard(form, "Двутавры", columns, row);
    if (card == nullptr) {
        saved = false;
        return;
    }
    card->setMember(worked::beamColumn());
    card->resize(1100, 720);
    save(card, "card-beam-column.png");
}

// Cards of two pairs: a T of angles 100x100x8 on a 10 mm gusset with its check tab as a
// compressed truss web member, and a box of channels 20П 200 mm wide.
void savePairs(ProfileCard *card)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    card->showPair(worked::findRow(1, "100x100x8"), sections::Arrangement::Tee, 10);
    card->resize(980, 640);
    save(card, "card-pair-tee.png");
    design::Member strut = worked::column();
    strut.N = 300;
    strut.lx = strut.ly = 2.5;
    strut.lambdaU = 150;
    card->setMember(strut);
    card->findChild<QCheckBox *>("trussWeb")->setChecked(true);
    card->resize(1100, 720);
    save(card, "card-pair-check.png");
    card->findChild<QTabWidget *>("tabs")->setCurrentIndex(0);
    card->showPair(worked::findRow(4, "20П"), sections::Arrangement::ChannelsBox, 200);
    card->resize(980, 640);
    save(card, "card-pair-box.png");
    QLocale::setDefault(QLocale::c());
}

void drive()
{
    auto *form = topLevel<TForm1>();
    if (form == nullptr || !QTest::qWaitForWindowActive(form)) {
        saved = false;
        return;
    }
    ProfileCard *card = openCard(form, "Двутавры", "Двутавры нормальные (Б) по ГОСТ 26020-83", 8);
    if (card == nullptr) {
        saved = false;
        form->close();
        return;
    }
    card->resize(980, 640);
    save(card, "card-ibeam.png");
    const QString pdf = QDir(outputDirectory).filePath("card-sheet.pdf");
    const QString failure = card::saveSheetPdf(card->profile(), pdf);
    std::fprintf(stderr, "%s %s %s\n", failure.isEmpty() ? "saved" : "could not save", qPrintable(pdf),
                 qPrintable(failure));
    saved = saved && failure.isEmpty();

    openCard(form, "Уголки", "Уголки неравнополчные по ГОСТ 8510-86", 20);
    save(card, "card-unequal-angle.png");
    openCard(form, "Гнутые С-образные профили",
             "Гнутые равнополочные С-образные профили по ГОСТ 8282-83* и ТУ 67-559-83", 5);
    save(card, "card-c-section.png");
    openCard(form, "Квадратные трубы", "Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003", 12);
    save(card, "card-tube.png");

    // The calculator from the card, a Z section typed in.
    testsupport::click(card->findChild<QPushButton *>("customSection"), QPoint(5, 5));
    auto *calculator = topLevel<CustomSection>();
    if (calculator == nullptr) {
        saved = false;
    } else {
        saved = saved && QTest::qWaitForWindowExposed(calculator);
        calculator->resize(1100, 640);
        auto *family = calculator->findChild<QComboBox *>("family");
        family->setFocus();
        QTest::keyClick(family, Qt::Key_Home);
        for (int i = 0; i < family->count() && calculator->kind() != sections::Kind::ZSection; ++i)
            QTest::keyClick(family, Qt::Key_Down);
        QLineEdit *height = calculator->field("h");
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, "250");
        save(calculator, "calculator.png");
        height->selectAll();
        QTest::keyClicks(height, "7");
        save(calculator, "calculator-impossible.png");
        // Then a channel's box typed in.
        calculator->setKind(sections::Kind::ChannelParallel);
        auto *arrangement = calculator->findChild<QComboBox *>("arrangement");
        arrangement->setCurrentIndex(arrangement->findData(int(sections::Arrangement::ChannelsBox)));
        save(calculator, "calculator-pair.png");
        if (qEnvironmentVariableIntValue("CARD_EVERY_FAMILY") != 0)
            for (int i = 0; i < family->count(); ++i) {
                family->setCurrentIndex(i);
                save(calculator, QStringLiteral("family-%1.png").arg(i));
            }
    }
    savePairs(card);
    saveCheck(form);
    saveBeamColumn(form);
    form->close();
}

} // namespace

int main(int argc, char *argv[])
{
    return runScreenshotDriver(argc, argv, outputDirectory, drive, saved);
}
