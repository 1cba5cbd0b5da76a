// Saves pictures of the profile list for the documentation: the program started on the
// delivered catalogue, offscreen; profiles shown in the main window and added with the
// grid's Insert key, a few lengths and counts typed into the take-off; then the list of the
// specification's tests opened and its specification shown and saved as PDF.
// Usage: profilelist-screenshot OUTPUT-DIRECTORY

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "programwindows.h"
#include "modaldialogs.h"
#include "positionsmodel.h"
#include "profilelistwindow.h"
#include "tform1.h"
#include "screenshotdriver.h"
#include "windowdriver.h"

namespace {

QString outputDirectory;
bool saved = false;

bool save(QWidget *widget, const QString &name)
{
    return testsupport::savePicture(widget, QDir(outputDirectory).filePath(name));
}

// Types a value into a cell of the take-off as a user does: select, type, Enter.
void type(QTableView *view, int row, int column, const QString &text)
{
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClicks(view, text.left(1)); // opens the editor, which takes the rest
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // the editor commits from the event loop
}

void drive()
{
    TForm1 *form = testsupport::topLevel<TForm1>();
    if (form == nullptr || !QTest::qWaitForWindowActive(form)) {
        saved = false;
        if (form != nullptr)
            form->close();
        return;
    }
    ProfileListWindow *list = form->findChild<ProgramWindows *>()->list(); // the program's own list
    const struct {
        const char *section;
        const char *designation;
    } profiles[] = {
        {"Двутавры с уклоном полок по ГОСТ 8239-89", "20"},
        {"Двутавры нормальные (Б) по ГОСТ 26020-83", "20Б1"},
        {"Двутавры с уклоном полок по ГОСТ 8239-89", "24"},
        {"Швеллеры с уклоном полок по ГОСТ 8240-97", "20"},
        {"Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003", "120x120x5"},
        {"Трубы электросварные по ГОСТ 10704-91", "159x5.0"},
    };
    auto *grid = form->findChild<QTableView *>("DBGrid1");
    for (const auto &profile : profiles) {
        const auto row = list->positions()->facts().find(profile.section, profile.designation);
        if (!row || !form->showProfile(*row)) {
            std::fprintf(stderr, "no profile %s %s\n", profile.section, profile.designation);
            form->close();
            return;
        }
        QTest::keyClick(grid, Qt::Key_Insert);
    }
    list->resize(1220, 660);
    list->show();
    list->activateWindow();
    if (!QTest::qWaitForWindowExposed(list))
        std::fprintf(stderr, "the list window was not shown\n");
    auto *tabs = list->findChild<QTabWidget *>("views");
    tabs->setCurrentIndex(0);
    QHeaderView *header = list->comparisonView()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
    saved = save(list, "profile-list-comparison.png");

    tabs->setCurrentIndex(1);
    QTableView *positions = list->positionsView();
    const char *lengths[] = {"6", "6", "12", "5,85", "3", "11.7"};
    const char *counts[] = {"4", "2", "2", "10", "8", "3"};
    for (int row = 0; row < positions->model()->rowCount(); ++row) {
        type(positions, row, PositionsModel::Length, lengths[row]);
        type(positions, row, PositionsModel::Count, counts[row]);
    }
    positions->clearSelection();
    saved = saved && save(list, "profile-list-takeoff.png");
    const QString pdf = QDir(outputDirectory).filePath("profile-list-takeoff.pdf");
    saved = saved && list->writePdf(pdf);

    // Pairs beside them: two angles as a T on a 10 mm gusset, two channels back to back.
    const auto &facts = list->positions()->facts();
    const auto angle = facts.find("Уголки равнополочные по ГОСТ 8509-93", "100x100x8");
    const auto channel = facts.find("Швеллеры с уклоном полок по ГОСТ 8240-97", "20");
    if (angle && channel) {
        list->addPair(*angle, sections::Arrangement::Tee, 10.0);
        list->addPair(*channel, sections::Arrangement::ChannelsBack, 12.0);
        type(positions, 6, PositionsModel::Length, "2,4");
        type(positions, 6, PositionsModel::Count, "16");
        positions->clearSelection();
        saved = saved && save(list, "profile-list-pairs-takeoff.png");
        tabs->setCurrentIndex(0);
        saved = saved && save(list, "profile-list-pairs.png");
        saved = saved && list->writePdf(QDir(outputDirectory).filePath("profile-list-pairs.pdf"));
    } else {
        std::fprintf(stderr, "no angle 100x100x8 or channel 20\n");
        saved = false;
    }
    // The steel specification of the tests' list: four standards, two grades, three groups.
    testsupport::ModalAnswers letGo; // the list was never saved
    letGo.then<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Discard)->click(); });
    saved = saved && list->openList(QStringLiteral(SPECIFICATION_LIST));
    tabs->setCurrentIndex(2);
    list->resize(1220, 760);
    saved = saved && save(list, "profile-list-specification.png");
    saved = saved && list->writeSpecificationPdf(QDir(outputDirectory).filePath("profile-list-specification.pdf"));
    form->close();
}

} // namespace

int main(int argc, char *argv[])
{
    return runScreenshotDriver(argc, argv, outputDirectory, drive, saved);
}
