// The profile list window on a small catalogue, wired to a real main window as the program
// does it: Insert on the grid, Delete, the base by a click on a caption, Enter back to the
// main window, edits typed into the take-off, list files, copy, CSV and PDF.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "comparisondrawings.h"
#include "comparisonmodel.h"
#include "contextmenu.h"
#include "listfixture.h"
#include "positionsmodel.h"
#include "profilelistwindow.h"
#include "searchfield.h"
#include "programwindows.h"
#include "tform1.h"
#include "totalsmodel.h"
#include "windowdriver.h"

// Each test gets a fresh main window on the standard block, with its ProgramWindows and list
// window. Every dialog of the list is replaced by a lambda that records what it was shown and
// answers from the fields below.
class TestWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    ProgramWindows *windows_ = nullptr; // owned by the main window
    // Taken from windows_ in init; it lives as long as form_.
    ProfileListWindow *list_ = nullptr;
    // Every message the warning dialog would show, in order.
    QStringList warnings_;
    // Every question about unsaved changes, in order.
    QStringList questions_;
    // The answer to each unsaved-changes question; set back to Discard before each test.
    ProfileListWindow::Unsaved answer_ = ProfileListWindow::Unsaved::Discard;
    QString chosen_; // what the file dialog gives
    // A new empty folder for each test, holding every file the test writes.
    std::unique_ptr<QTemporaryDir> dir_;

    // The main window's grid, found by its object name.
    QTableView *grid() const { return form_->findChild<QTableView *>("DBGrid1"); }
    QTabWidget *tabs() const { return list_->findChild<QTabWidget *>("views"); }
    // The catalogue row of the main window's current record.
    std::size_t currentStoredRow() const
    {
        const catalogue::CatalogueDataSet &data = form_->catalogueDataSet();
        return data.storedRow(data.current());
    }
    // The catalogue row of each position, in the list's order.
    QList<qulonglong> storedRows() const
    {
        QList<qulonglong> rows;
        for (const auto &position : list_->positions()->positions())
            rows << position.placed.storedRow;
        return rows;
    }
    // Shows the profile in the main grid and presses Insert there. A failing QVERIFY ends only
    // this helper, not the test.
    void insert(std::size_t storedRow)
    {
        QVERIFY(form_->showProfile(storedRow));
        QTest::keyClick(grid(), Qt::Key_Insert);
    }
    QString path(const QString &name) const { return dir_->filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Types into a cell of the take-off as a user does, and lets the editor commit.
    void type(int row, int column, const QString &text)
    {
        QTableView *view = list_->positionsView();
        // The window is activated and waited for, so the keys reach the list and not the main
        // window.
        list_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), list_);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, column));
        // The first character goes to the view and opens the cell's editor with it. The rest goes
        // to whatever has the focus by then, the editor.
        QTest::keyClicks(view, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        // Return commits the editor, and the event loop runs once so the commit reaches the model
        // before the caller looks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // Chooses or types a grade or group as a user does: F2 opens the cell's list, the text
    // replaces what it shows, Enter commits.
    void choose(int row, int column, const QString &text)
    {
        QTableView *view = list_->positionsView();
        list_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), list_);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, column));
        // F2 opens the cell's editor. The focus may land on the combo box or on its line edit, so
        // the parent is tried too.
        QTest::keyClick(view, Qt::Key_F2);
        QWidget *focus = QApplication::focusWidget();
        auto *box = qobject_cast<QComboBox *>(focus);
        if (box == nullptr && focus != nullptr)
            box = qobject_cast<QComboBox *>(focus->parentWidget());
        QVERIFY(box != nullptr && box->isEditable());
        // Everything is selected so the typed text replaces what the box shows.
        box->lineEdit()->selectAll();
        // The key code only tells ASCII from the rest; the character itself travels as the event's
        // text.
        for (const QChar character : text) // QTest types ASCII only: the rest as the keyboard sends it
            QTest::sendKeyEvent(QTest::Click, box->lineEdit(), character.unicode() < 128 ? Qt::Key_A : Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        // The order matters. The folder and main window come first, then ProgramWindows on that
        // window, and its list gets the recording dialogs before the main window is shown and made
        // active.
        testsupport::failOnWarnings();
        dir_ = std::make_unique<QTemporaryDir>();
        form_ = std::make_unique<TForm1>(listfixture::standardBlock());
        // Created with new and left to the main window, which owns it.
        windows_ = new ProgramWindows(*form_);
        list_ = windows_->list();
        warnings_.clear();
        questions_.clear();
        answer_ = ProfileListWindow::Unsaved::Discard;
        chosen_.clear();
        ProfileListWindow::Dialogs dialogs;
        // The file dialog answers chosen_ whatever it is asked. An empty chosen_ stands for a
        // cancelled dialog.
        dialogs.fileName = [this](const QString &, const QString &, const QString &, bool) { return chosen_; };
        dialogs.warning = [this](const QString &message) { warnings_ << message; };
        dialogs.unsaved = [this](const QString &question) {
            questions_ << question;
            return answer_;
        };
        // The print dialog answers false every time.
        dialogs.print = [](const auto &) { return false; };
        list_->setDialogs(dialogs);
        QVERIFY(testsupport::showActive(form_.get()));
    }
    void cleanup()
    {
        // The main window goes first, and with it the ProgramWindows it owns; then the folder goes
        // with what the test wrote.
        form_.reset();
        dir_.reset();
    }

    void insertOnTheGridAddsAndShowsTheList()
    {
        // The list stays hidden until something is added.
        QVERIFY(!list_->isVisible());
        insert(1);
        QVERIFY(list_->isVisible());
        // After an insert, the focus stays in the main window.
        QCOMPARE(QApplication::activeWindow(), form_.get()); // the user goes on in the main window
        insert(2);
        insert(1); // the same profile again
        // The same profile may stand in the list twice.
        QCOMPARE(storedRows(), (QList<qulonglong>{1, 2, 1}));
        QCOMPARE(list_->findChild<QLabel *>("countLabel")->text(), "Позиций: 3");
        QCOMPARE(list_->notice(), "Добавлен 24 — Двутавры с уклоном полок по ГОСТ 8239-89.");
        // Shift+Insert is not the list's key and adds nothing.
        QTest::keyClick(grid(), Qt::Key_Insert, Qt::ShiftModifier); // not ours
        QCOMPARE(list_->positions()->rowCount(), 3);
        // Row 99 is not in the small catalogue, so the answer is a notice rather than a dialog.
        list_->addProfile(99);
        QCOMPARE(list_->notice(), "Этого профиля нет в каталоге.");
    }

    // Ctrl+Enter on a search match reaches the list through the field's signal; the list is
    // in the search field's menu too.
    void searchFieldFeedsTheList()
    {
        // The signal is emitted directly, as the search field does on Ctrl+Enter over a match.
        emit form_->searchField()->addToListRequested(2);
        QCOMPARE(storedRows(), (QList<qulonglong>{2}));
        const auto *menu = form_->searchField()->findChild<QMenu *>();
        QVERIFY(menu != nullptr);
        const QList<QAction *> entries = menu->actions();
        QVERIFY(
            std::any_of(entries.begin(), entries.end(), [](QAction *a) { return a->text() == "Список профилей…"; }));
        QVERIFY(form_->searchField()->menuButton()->isVisible());
    }

    void deleteRemovesPositionsAndColumns()
    {
        // Stored rows 0, 1, 2 and 4 become positions 0 to 3.
        for (std::size_t row : {0, 1, 2, 4})
            insert(row);
        tabs()->setCurrentIndex(1);
        QTableView *view = list_->positionsView();
        list_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), list_);
        view->setFocus();
        // Positions 1 and 3 are selected as whole rows, and Delete takes both at once: stored rows
        // 1 and 4.
        view->selectionModel()->select(view->model()->index(1, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->selectionModel()->select(view->model()->index(3, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(storedRows(), (QList<qulonglong>{0, 2}));

        tabs()->setCurrentIndex(0);
        QTableView *compared = list_->comparisonView();
        compared->setFocus();
        // In the comparison each column is a position. With the current cell in column 1, at any
        // property row, Delete removes position 1, which is stored row 2.
        compared->setCurrentIndex(compared->model()->index(3, 1));
        QTest::keyClick(compared, Qt::Key_Delete);
        QCOMPARE(storedRows(), (QList<qulonglong>{0}));
    }

    void captionClickMakesTheBaseAndEnterShowsTheProfile()
    {
        for (std::size_t row : {0, 1, 2})
            insert(row);
        list_->activateWindow();
        QTableView *compared = list_->comparisonView();
        QHeaderView *header = compared->horizontalHeader();
        // A point in the middle of the third caption, section 2.
        const QPoint second(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(list_->comparison()->baseColumn(), 2);
        // The base column shows its plain value, and another column shows its value with its
        // difference from the base. For example, 1840.0 against 18.61 gives 1840 / 18.61 − 1 ≈
        // 97.87, written +9787 %.
        QCOMPARE(compared->model()->index(7, 2).data().toString(), "18.61");
        QCOMPARE(compared->model()->index(7, 0).data().toString(), "1840.0  +9787 %");

        // The main window is first moved to another profile, so the jump back can be seen.
        QVERIFY(form_->showProfile(4));
        compared->setFocus();
        compared->setCurrentIndex(compared->model()->index(0, 1));
        // Return on column 1 shows that position's profile, stored row 1, and hands the focus to
        // the grid.
        QTest::keyClick(compared, Qt::Key_Return);
        QCOMPARE(currentStoredRow(), std::size_t(1));
        QCOMPARE(QApplication::focusWidget(), grid());

        tabs()->setCurrentIndex(1);
        list_->positionsView()->setFocus();
        list_->positionsView()->setCurrentIndex(list_->positions()->index(2, PositionsModel::Mass));
        // Enter in the take-off does the same for the current row's profile, from any of its
        // cells.
        QTest::keyClick(list_->positionsView(), Qt::Key_Enter);
        QCOMPARE(currentStoredRow(), std::size_t(2));
    }

    // The profiles are drawn above their columns at one scale: the one the largest needs. A
    // profile of no known geometry leaves its place blank.
    void drawingsStandAboveTheirColumnsAtOneScale()
    {
        insert(0); // the I-beams 20 and 24
        insert(1);
        list_->addProfile(3); // of a section the catalogue has no geometry for
        list_->activateWindow();
        tabs()->setCurrentIndex(0);
        ComparisonDrawings *strip = list_->comparisonDrawings();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        QHeaderView *header = list_->comparisonView()->horizontalHeader();
        // The first section is widened so the columns differ in width and the centring is really
        // tested.
        header->resizeSection(0, 200);
        const auto columnCentre = [&](int column) {
            // The header viewport's left edge in the strip's coordinates: both are mapped into the
            // list window and subtracted.
            const int left = header->viewport()->mapTo(list_, QPoint(0, 0)).x() - strip->mapTo(list_, QPoint(0, 0)).x();
            return left + header->sectionViewportPosition(column) + header->sectionSize(column) / 2.0;
        };
        // Each drawing is centred on its column.
        for (int column = 0; column < 3; ++column)
            QCOMPARE(strip->place(column).center().x(), columnCentre(column));

        const double scale = strip->mmPerPixel();
        QVERIFY(scale > 0);
        // 240 and 200 are taken as the heights in millimetres of the two I-beams. With one scale
        // for all, the 24 fills its place within 2 pixels, while the 20 ends at least 10 pixels
        // short of its place.
        QVERIFY(qAbs(240.0 / scale - strip->place(1).height()) < 2); // the 24 fills its height
        QVERIFY(200.0 / scale < strip->place(0).height() - 10);      // the 20 is drawn smaller, not fitted

        const QImage picture = strip->grab().toImage();
        const auto inked = [&](int column) {
            // A place counts as drawn when any pixel in it is not white.
            const QRect place = strip->place(column).toRect();
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    if (picture.pixel(x, y) != qRgb(255, 255, 255))
                        return true;
            return false;
        };
        QVERIFY(inked(0));
        QVERIFY(inked(1));
        // The profile with no geometry leaves its place white.
        QVERIFY(!inked(2));
    }

    // Pairs come in by addPair (the selection results, a pair's card), are drawn, open their
    // own card and go through a list file.
    void pairsInTheList()
    {
        using sections::Arrangement;
        // The fixture's rows 5 and 6 are an equal angle and the channel 20П.
        constexpr std::size_t angle = 5, channel = 6;
        list_->addPair(angle, Arrangement::Tee, 12.0);
        QVERIFY(list_->isVisible());
        QCOMPARE(list_->notice(), "Добавлен 2 ∟ 100x100x8, a = 12 — Уголки равнополочные по ГОСТ 8509-93.");
        // Refused additions leave a notice and add no position. A channel cannot make a tee of
        // angles, a box with B = 100 mm is narrower than two channel flanges, and row 99 is
        // unknown.
        list_->addPair(channel, Arrangement::Tee, 10.0);
        QCOMPARE(list_->notice(),
                 "Из профиля 20П не составить «тавр из равнополочных уголков»: нужен равнополочный уголок.");
        list_->addPair(channel, Arrangement::ChannelsBox, 100.0);
        QCOMPARE(list_->notice(), "Из профиля 20П не составить «два швеллера полками друг к другу»: B = 100 мм: "
                                  "меньше двух ширин полок швеллера.");
        list_->addPair(99, Arrangement::Tee, 10.0);
        QCOMPARE(list_->notice(), "Этого профиля нет в каталоге.");
        list_->addPair(channel, Arrangement::ChannelsBack, 10.0);
        list_->addProfile(angle);
        // Three positions remain: the tee of angles, the channels back to back and the single
        // angle.
        QCOMPARE(storedRows(), (QList<qulonglong>{angle, channel, angle}));

        // Each pair is drawn; the single angle beside them at the same scale.
        list_->activateWindow();
        tabs()->setCurrentIndex(0);
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        ComparisonDrawings *strip = list_->comparisonDrawings();
        const QImage picture = strip->grab().toImage();
        const auto inkedWidth = [&](int column) {
            const QRect place = strip->place(column).toRect();
            // The bounds start crossed, so a blank place gives a negative width and fails the
            // checks below.
            int left = place.right(), right = place.left();
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    if (picture.pixel(x, y) != qRgb(255, 255, 255))
                        left = std::min(left, x), right = std::max(right, x);
            return right - left;
        };
        QVERIFY(inkedWidth(0) > 0);
        QVERIFY(inkedWidth(1) > 0);
        // 2 × 100 mm + 12 mm against 100 mm.
        QVERIFY2(std::abs(inkedWidth(0) / double(inkedWidth(2)) - 2.12) < 0.1,
                 qPrintable(QStringLiteral("%1 %2").arg(inkedWidth(0)).arg(inkedWidth(2))));

        // The card of a pair is the pair's.
        QList<std::tuple<std::size_t, Arrangement, double>> asked;
        connect(list_, &ProfileListWindow::pairCardRequested, this, [&](std::size_t row, Arrangement a, double gap) {
            asked.append({row, a, gap});
        });
        QList<std::size_t> cards;
        connect(list_, &ProfileListWindow::cardRequested, this, [&](std::size_t row) { cards << row; });
        QTableView *compared = list_->comparisonView();
        // Column 1 is the channel pair and asks for a pair's card. Column 2 is the single angle
        // and asks for the plain card.
        QVERIFY(testsupport::triggerContextMenuEntry(compared, compared->model()->index(0, 1), "Карточка профиля"));
        QVERIFY(testsupport::triggerContextMenuEntry(compared, compared->model()->index(0, 2), "Карточка профиля"));
        QCOMPARE(asked,
                 (QList<std::tuple<std::size_t, Arrangement, double>>{{channel, Arrangement::ChannelsBack, 10.0}}));
        QCOMPARE(cards, QList<std::size_t>{angle});

        QVERIFY(list_->saveList(path("pairs.csv")));
        QFile file(path("pairs.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After length and count, a pair's line carries its arrangement and gap, then the default
        // grade and group. Lines end in CRLF.
        QVERIFY(file.readAll().contains("\r\nШвеллеры с параллельными гранями полок по ГОСТ 8240-97;20П;1;1;"
                                        "channels-back;10;С255;Прочие\r\n"));
        // The list is emptied and reopened; the pairs come back from the file with their
        // designations and in their order.
        list_->positions()->removePositions({0, 1, 2});
        QVERIFY(list_->openList(path("pairs.csv")));
        QCOMPARE(list_->positions()->index(0, PositionsModel::Designation).data().toString(), "2 ∟ 100x100x8, a = 12");
        QCOMPARE(list_->positions()->index(1, PositionsModel::Designation).data().toString(), "2 [ 20П, a = 10");
        QCOMPARE(list_->positions()->index(2, PositionsModel::Designation).data().toString(), "100x100x8");
    }

    void captionDragMovesThePosition()
    {
        for (std::size_t row : {0, 1, 2})
            insert(row);
        QHeaderView *header = list_->comparisonView()->horizontalHeader();
        // moveSection is what a finished drag calls. The list moves the position, so stored row 0
        // goes from first to last.
        header->moveSection(0, 2); // as a drag along the captions ends
        QCOMPARE(storedRows(), (QList<qulonglong>{1, 2, 0}));
        // The header's visual order is put back, so the move lives in the model alone.
        QCOMPARE(header->visualIndex(0), 0);
        // The base follows its position to column 2.
        QCOMPARE(list_->comparison()->baseColumn(), 2); // the base went along
    }

    void typedLengthsAndCountsAreChecked()
    {
        insert(0);
        insert(2);
        tabs()->setCurrentIndex(1);
        // A decimal comma is accepted as typed.
        type(0, PositionsModel::Length, "5,85");
        type(0, PositionsModel::Count, "10");
        QCOMPARE(list_->positions()->index(0, PositionsModel::Mass).data().toString(), "1228.50"); // 21 × 5.85 × 10
        // A unit after the number is refused with a notice naming position 2.
        type(1, PositionsModel::Length, "12m");
        QCOMPARE(list_->notice(), "Позиция 2: длина — число метров, например 6 или 5,85.");
        type(1, PositionsModel::Count, "-3");
        QCOMPARE(list_->notice(), "Позиция 2: количество — целое число от 1 до 1000000.");
        // The refused values leave the defaults of 1 m and 1 piece in place.
        QCOMPARE(list_->positions()->index(1, PositionsModel::Length).data().toString(), "1");
        QCOMPARE(list_->positions()->index(1, PositionsModel::Count).data().toString(), "1");
        QCOMPARE(list_->totals()->index(2, TotalsModel::MassKg).data().toString(), "1232.49"); // + 3.99
    }

    void saveAndOpenRoundTrip()
    {
        list_->addProfile(3); // of a section the tree does not show
        insert(0);
        insert(0);
        // The model takes a dot-decimal text directly.
        QVERIFY(list_->positions()->setData(list_->positions()->index(1, PositionsModel::Length), "12.5"));
        QVERIFY(list_->positions()->setData(list_->positions()->index(2, PositionsModel::Count), "7"));
        const auto before = list_->positions()->placed();
        QVERIFY(list_->saveList(path("list.csv")));
        // Saving over the same path replaces the file and leaves nothing else in the folder.
        QVERIFY(list_->saveList(path("list.csv"))); // replaced
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"list.csv"});

        // The removal is unsaved, so opening asks once, and answer_ Discard lets the open go on.
        list_->positions()->removePositions({0, 1});
        QVERIFY(list_->openList(path("list.csv")));
        QCOMPARE(questions_, QStringList{"Сохранить изменения в списке?"});
        const auto after = list_->positions()->placed();
        QCOMPARE(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].storedRow, before[i].storedRow);
            QCOMPARE(after[i].length, before[i].length);
            QCOMPARE(after[i].count, before[i].count);
        }
        QVERIFY(warnings_.isEmpty());

        // Cancelled: nothing changes.
        answer_ = ProfileListWindow::Unsaved::Cancel;
        list_->positions()->removePositions({0});
        // With Cancel the open returns false and the list keeps its two positions.
        QVERIFY(!list_->openList(path("list.csv")));
        QCOMPARE(list_->positions()->rowCount(), 2);
    }

    void titleNamesTheFileAndMarksChanges()
    {
        // "[*]" is where Qt shows the modified mark. With no file, the title is the window's name
        // alone.
        QCOMPARE(list_->windowTitle(), "Список профилей[*]");
        QVERIFY(!list_->isWindowModified());
        PositionsModel *positions = list_->positions();
        // Each change is applied after a fresh save, so each one must set the modified mark on its
        // own.
        const std::pair<const char *, std::function<void()>> changes[] = {
            {"added", [&] { insert(1); }},
            {"length typed", [&] { positions->setData(positions->index(0, PositionsModel::Length), "7.5"); }},
            {"count typed", [&] { positions->setData(positions->index(1, PositionsModel::Count), "4"); }},
            {"moved", [&] { positions->movePositions({1}, 0); }},
            {"removed", [&] { positions->removePositions({0}); }},
        };
        // Two positions come first, so the length, count, move and remove changes have rows to act
        // on.
        insert(0);
        insert(2);
        for (const auto &[change, make] : changes) {
            QVERIFY(list_->saveList(path("steel.csv")));
            // Once saved, the title leads with the file's name.
            QCOMPARE(list_->windowTitle(), "steel.csv[*] — Список профилей");
            QVERIFY2(!list_->isWindowModified(), change);
            make();
            QVERIFY2(list_->isWindowModified(), change);
        }
        // Opening the saved file clears the mark, although the list had just changed; answer_
        // Discard answers the question.
        QVERIFY(list_->openList(path("steel.csv")));
        QVERIFY(!list_->isWindowModified());
        // A refused edit is no change.
        positions->setData(positions->index(0, PositionsModel::Count), "-1");
        QVERIFY(!list_->isWindowModified());
    }

    // Closing the list, closing the main window and opening another list over unsaved changes
    // ask what to do with them; Отмена, or a save dialog cancelled, keeps everything as it was.
    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("savedBefore"); // into before.csv, then changed unless answer is -1
        QTest::addColumn<int>("answer");       // Unsaved, or -1: nothing unsaved, no question
        QTest::addColumn<QString>("chosen");   // in the save dialog
        QTest::addColumn<bool>("proceeds");
        QTest::addColumn<QString>("written"); // the file the changes went to
        QTest::addColumn<int>("saved");       // its positions
        using U = ProfileListWindow::Unsaved;
        // Each way runs seven cases. "save into its file" writes the third position to before.csv
        // without the dialog. "discard" leaves before.csv with the two positions saved before the
        // change. An empty dialog answer or a missing folder stops the action, as Cancel does.
        for (const char *way : {"close list", "close main window", "open another"}) {
            // newRow returns a reference; the lambda hands back its address so each row can be
            // dereferenced and filled with <<.
            const auto row = [way](const char *name) { return &QTest::newRow((QString(way) + ": " + name).toUtf8()); };
            *row("save") << way << false << int(U::Save) << "chosen.csv" << true << "chosen.csv" << 2;
            *row("save into its file") << way << true << int(U::Save) << "" << true << "before.csv" << 3;
            *row("save, no file chosen") << way << false << int(U::Save) << "" << false << "" << 0;
            *row("save into a missing folder")
                << way << false << int(U::Save) << "missing/chosen.csv" << false << "" << 0;
            *row("discard") << way << true << int(U::Discard) << "chosen.csv" << true << "before.csv" << 2;
            *row("cancel") << way << false << int(U::Cancel) << "chosen.csv" << false << "" << 0;
            *row("nothing unsaved") << way << true << -1 << "chosen.csv" << true << "before.csv" << 2;
        }
    }
    void unsavedChangesAreAskedAbout()
    {
        QFETCH(QString, way);
        QFETCH(bool, savedBefore);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, proceeds);
        QFETCH(QString, written);
        QFETCH(int, saved);
        // other.csv holds one known position, the 24, which is stored row 1.
        write("other.csv", "Стандарт;Профиль;Длина (м);Количество\n"
                           "Двутавры с уклоном полок по ГОСТ 8239-89;24;6;2\n");
        insert(0);
        insert(2);
        if (savedBefore)
            QVERIFY(list_->saveList(path("before.csv")));
        // An answer of -1 changes nothing after the save, so no question comes. Otherwise a third
        // position is added when there is a file; without a file, the two inserts are already
        // unsaved.
        if (answer >= 0) {
            if (savedBefore)
                insert(1);
            answer_ = ProfileListWindow::Unsaved(answer);
        }
        // An empty chosen makes the dialog answer an empty string, which is a cancelled save.
        chosen_ = chosen.isEmpty() ? QString() : path(chosen);
        const auto placed = storedRows();

        bool done = false;
        // Each way reports whether it went through; a close counts only if the window is hidden
        // afterwards.
        if (way == "close list")
            done = list_->close() && !list_->isVisible();
        else if (way == "close main window")
            done = form_->close() && !form_->isVisible();
        else
            done = list_->openList(path("other.csv"));

        if (way == "close main window" && proceeds)
            QApplication::closeAllWindows(); // as the program ends: asked once is enough
        // At most one question is asked, whichever the way.
        QCOMPARE(questions_, answer < 0 ? QStringList() : QStringList{"Сохранить изменения в списке?"});
        QCOMPARE(done, proceeds);
        // The main window is hidden only when it was the one closed and the close went through.
        QCOMPARE(form_->isVisible(), way != "close main window" || !proceeds);
        QCOMPARE(list_->isVisible(), way == "open another" || !proceeds);
        const bool letGo = answer == int(ProfileListWindow::Unsaved::Discard);
        // Whatever went through has nothing unsaved left, and whatever stopped keeps its mark.
        QCOMPARE(list_->isWindowModified(), !proceeds);
        // A stopped action keeps the positions. Opening replaces them with other.csv's one.
        // Closing the list empties it only on Discard.
        if (!proceeds)
            QCOMPARE(storedRows(), placed);
        else if (way == "open another")
            QCOMPARE(storedRows(), QList<qulonglong>{1});
        else if (way == "close list") // what a file holds stays; what was let go goes
            QCOMPARE(storedRows(), letGo ? QList<qulonglong>() : placed);
        if (way == "open another" && proceeds)
            QCOMPARE(list_->fileName(), path("other.csv"));

        // Apart from other.csv, the folder holds before.csv when the list was saved there and the
        // file written, and nothing else. A failed save into a missing folder leaves no file.
        QStringList files = QDir(dir_->path()).entryList(QDir::Files);
        files.removeAll("other.csv");
        QStringList expected;
        if (savedBefore)
            expected << "before.csv";
        if (!written.isEmpty() && !expected.contains(written))
            expected << written;
        expected.sort();
        QCOMPARE(files, expected);
        if (!written.isEmpty()) {
            QFile file(path(written));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // One caption line plus one line per position, so "save into its file" gives 1 + 3 =
            // 4.
            QCOMPARE(file.readAll().count('\n'), 1 + saved);
        }
    }

    // The window writes numbers as the user's locale does; the models, the files and the
    // main grid keep their dots.
    void numbersTakeTheLocalesDecimalSeparator()
    {
        const QLocale before;
        // The default locale is Russian only while this second window is built, and is then put
        // back; the window keeps the locale it was built in.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // A window of its own on the same catalogue, not wired to the main window.
        ProfileListWindow list(std::make_shared<const profilelist::ProfileFacts>(list_->positions()->facts().store()));
        QLocale::setDefault(before);
        list.addProfile(0);
        list.addProfile(2);
        QVERIFY(list.positions()->setData(list.positions()->index(1, PositionsModel::Length), "5.85"));
        // The text as the view's delegate shows it in the view's locale. A view without a
        // QStyledItemDelegate yields a text that no case expects.
        const auto shown = [](QTableView *view, int row, int column) {
            const QModelIndex index = view->model()->index(row, column);
            auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(index));
            return delegate ? delegate->displayText(index.data(), view->locale()) : QStringLiteral("no delegate");
        };
        // 3.99 / 21 − 1 = −0.81, hence −81,0 %. 3.99 kg/m × 5.85 m = 23.34 kg. The totals' row 2
        // holds 21 + 23.34 = 44.34 kg, which is 0,044 t.
        const struct {
            QTableView *view;
            int row, column;
            const char *text;
        } cases[] = {
            {list.comparisonView(), 0, 0, "21,00"},
            {list.comparisonView(), 0, 1, "3,990  −81,0 %"},
            {list.positionsView(), 1, PositionsModel::MassPerMetre, "3,990"},
            {list.positionsView(), 1, PositionsModel::Length, "5,85"},
            {list.positionsView(), 1, PositionsModel::Mass, "23,34"},
            {list.positionsView(), 1, PositionsModel::Designation, "57x3"},
            {list.totalsView(), 2, TotalsModel::MassTonnes, "0,044"},
        };
        for (const auto &c : cases)
            QCOMPARE(shown(c.view, c.row, c.column), QString(c.text));
        // The model itself keeps the dot.
        QCOMPARE(list.positions()->index(1, PositionsModel::Length).data().toString(), "5.85");

        // The editor of a length starts from the shown text.
        QTableView *view = list.positionsView();
        const QModelIndex length = view->model()->index(1, PositionsModel::Length);
        // The editor is made and filled the way the view would do it, then deleted here.
        QWidget *editor = view->itemDelegateForIndex(length)->createEditor(view->viewport(), {}, length);
        view->itemDelegateForIndex(length)->setEditorData(editor, length);
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), "5,85");
        delete editor;
    }

    // Each case is a file that cannot be opened; the expected message follows the file's path in
    // the warning.
    void damagedFilesKeepTheList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray head = "Стандарт;Профиль;Длина (м);Количество\n";
        QTest::newRow("empty") << QByteArray() << "Файл пуст.";
        // The length is given because the bytes hold zero bytes, which would end a C string.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10)
                                << "Файл не похож на список профилей: в нём двоичные данные.";
        // The file is marked as UTF-8, but its bytes are not valid UTF-8.
        QTest::newRow("not UTF-8 as marked") << QByteArray("\xEF\xBB\xBF\xd1\xf2\xe0\xed\xe4\xe0\xf0\xf2;\n")
                                             << "Файл не в кодировке UTF-8 (строка 1): сохраните список в UTF-8.";
        QTest::newRow("bad number") << head + "Двутавры с уклоном полок по ГОСТ 8239-89;20;6,5,1;2\n"
                                    << "Строка 2: «6,5,1»: длина — число метров, например 6 или 5,85.";
        // Its one line names an unknown standard, so nothing is left to open.
        QTest::newRow("nothing known") << head + "Двутавры;20;6;2\n"
                                       << "Ни одного его профиля нет в каталоге.\n\nЭтих профилей нет в каталоге, они "
                                          "пропущены:\n• строка 2: нет стандарта «Двутавры»";
    }
    void damagedFilesKeepTheList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // One position makes the list unsaved, yet no question is asked: the file is read and
        // checked before anything is asked.
        insert(1);
        write("bad.csv", bytes);
        QVERIFY(!list_->openList(path("bad.csv")));
        QCOMPARE(warnings_,
                 QStringList{"Список «" + QDir::toNativeSeparators(path("bad.csv")) + "» не открыт. " + message});
        QCOMPARE(storedRows(), QList<qulonglong>{1});
        QVERIFY(questions_.isEmpty());
    }

    void unknownProfilesAreListedAndTheRestKept()
    {
        write("some.csv", "Стандарт;Профиль;Длина (м);Количество\n"
                          "Двутавры с уклоном полок по ГОСТ 8239-89;24;6;2\n"
                          "Двутавры с уклоном полок по ГОСТ 8239-89;30;6;2\n"
                          "Трубы электросварные по ГОСТ 10704-91;57x3;1.5;3\n");
        // A file with some unknown profiles still opens. The known ones load as stored rows 1 and
        // 2, and one warning names the skipped line.
        QVERIFY(list_->openList(path("some.csv")));
        QCOMPARE(storedRows(), (QList<qulonglong>{1, 2}));
        QCOMPARE(warnings_.size(), 1);
        QVERIFY2(warnings_.front().endsWith("открыт не полностью. Этих профилей нет в каталоге, они пропущены:\n"
                                            "• строка 3: в стандарте «Двутавры с уклоном полок по ГОСТ 8239-89» нет "
                                            "профиля «30»"),
                 qPrintable(warnings_.front()));
    }

    void failedWritesLeaveNoFile()
    {
        insert(0);
        const QString missing = path("no such folder/list.csv");
        // All three writes into a folder that does not exist fail, each with a warning.
        QVERIFY(!list_->saveList(missing));
        QVERIFY(!list_->exportCsv(path("no such folder/list.csv")));
        QVERIFY(!list_->writePdf(path("no such folder/list.pdf")));
        QCOMPARE(warnings_.size(), 3);
        QVERIFY(warnings_[0].startsWith("Список не сохранён в «"));
        QVERIFY(warnings_[2].startsWith("Ведомость не сохранена в «"));
        // No file and no folder is created along the way.
        QVERIFY(!QFile::exists(missing));
        // Opening a file that is not there warns too.
        QVERIFY(!list_->openList(path("absent.csv")));
        QCOMPARE(warnings_.size(), 4);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void copyCsvAndPdf()
    {
        insert(0);
        insert(2);
        tabs()->setCurrentIndex(1);
        list_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), list_);
        list_->positionsView()->setFocus();
        // Ctrl+C copies the take-off both as HTML and as tab-separated text.
        QTest::keyClick(list_->positionsView(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->hasHtml());
        const QStringList lines = copied->text().split('\n');
        QCOMPARE(lines[0],
                 "№\tСортамент\tПрофиль\tP, кг/м\tДлина, м\tКол-во, шт\tМасса, кг\tМасса, т\tПоверхность, м²");
        // The surface comes from the delivered catalogue's geometry of these sizes.
        const auto &facts = list_->positions()->facts();
        // The surface per metre of stored row 0, with two decimals. At 1 m and 1 piece, it is also
        // that row's surface.
        const QString surface0 = QString::number(facts.surfacePerMetre(0), 'f', 2);
        QVERIFY(std::isnan(facts.surfacePerMetre(2))); // a size the delivered catalogue lacks
        // The second position has no surface, so the total is only a lower bound and is marked ≥.
        const QString surfaces = "≥ " + surface0;
        QCOMPARE(lines[1], "1\tДвутавры с уклоном полок по ГОСТ 8239-89\t20\t21.00\t1\t1\t21.00\t0.021\t" + surface0);
        // The totals line: 2 pieces, 21.00 + 3.99 = 24.99 kg, which is 0.025 t.
        QCOMPARE(lines[5], "\tИтого\t\t\t\t2\t24.99\t0.025\t" + surfaces);

        tabs()->setCurrentIndex(0);
        list_->comparisonView()->setFocus();
        QTest::keyClick(list_->comparisonView(), Qt::Key_C, Qt::ControlModifier);
        // The comparison copies with properties down and positions across, the base named first.
        QVERIFY(QApplication::clipboard()->text().startsWith("Свойство\t20 (база) ГОСТ 8239-89\t57x3 ГОСТ 10704-91\n"
                                                             "P, кг/м\t21.00\t3.990  −81.0 %\n"));

        QVERIFY(list_->exportCsv(path("takeoff.csv")));
        QFile csv(path("takeoff.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The exported CSV starts with a UTF-8 byte order mark.
        QVERIFY(csv.readAll().startsWith("\xEF\xBB\xBF№"));

        QVERIFY(list_->writePdf(path("takeoff.pdf")));
        QFile pdf(path("takeoff.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
        // Nothing else was written.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), (QStringList{"takeoff.csv", "takeoff.pdf"}));
    }

    // Grades and groups typed into the take-off make the tab «Спецификация металлопроката
    // (ТСМ)»; it is saved as CSV (";" and decimal commas whatever the locale) and PDF.
    void theSpecificationTab()
    {
        insert(0); // "20", 21.00 kg/m
        insert(1); // "24", 27.30 kg/m
        insert(2); // "57x3", 3.990 kg/m
        tabs()->setCurrentIndex(1);
        QCOMPARE(list_->positions()->index(0, PositionsModel::Steel).data().toString(), "С255");
        QCOMPARE(list_->positions()->index(0, PositionsModel::Group).data().toString(), "Прочие");
        // Grade and group go through the cell's combo box, and the typed "c345" is stored as
        // "С345".
        choose(0, PositionsModel::Steel, "c345");
        choose(0, PositionsModel::Group, "Колонны");
        choose(1, PositionsModel::Group, "Балки");
        // The model also takes a group through setData.
        QVERIFY(list_->positions()->setData(list_->positions()->index(2, PositionsModel::Group), "Балки"));
        QCOMPARE(list_->positions()->index(0, PositionsModel::Steel).data().toString(), "С345");
        QCOMPARE(list_->positions()->index(0, PositionsModel::Group).data().toString(), "Колонны");
        // A blank group is refused with a notice.
        choose(1, PositionsModel::Group, " ");
        QCOMPARE(list_->notice(), "Позиция 2: элемент не указан.");
        // Twenty-one letters, one over the limit of 20.
        choose(1, PositionsModel::Steel, QString(21, u'С'));
        QCOMPARE(list_->notice(), "Позиция 2: «" + QString(21, u'С') + "»: не длиннее 20 знаков.");

        // The third tab shows the specification built from the take-off.
        tabs()->setCurrentIndex(2);
        const QAbstractItemModel *shown = list_->specificationView()->model();
        const auto row = [shown](int r) {
            QStringList cells;
            for (int c = 0; c < shown->columnCount(); ++c)
                cells << shown->index(r, c).data().toString();
            return cells;
        };
        const QString ibeams = "Двутавры стальные горячекатаные ГОСТ 8239-89";
        const QString tubes = "Трубы стальные электросварные прямошовные ГОСТ 10704-91";
        const QString c255 = "С255 ГОСТ 27772-2015", c345 = "С345 ГОСТ 27772-2015";
        // The expected numbers take the default locale's decimal point, as the view shows them.
        const QString point = QLocale().decimalPoint();
        const auto n = [point](QString text) { return text.replace(".", point); };
        // Rows run standard by standard, and grade by grade within a standard: each profile row, a
        // sum per grade, a sum per standard, the grand total, then a sum per grade. The 24 weighs
        // 27.30 kg/m × 1 m, which is 0.027 t under Балки; С255 sums 0.027 + 0.004 = 0.031.
        const QList<QStringList> expected = {
            {"Наименование профиля, ГОСТ, ТУ", "Наименование или марка металла, ГОСТ, ТУ",
             "Номер или размеры профиля, мм", "№ п.п.", "Масса металла по элементам конструкций, т", "",
             "Общая масса, т"},
            {"", "", "", "", "Колонны", "Балки", ""},
            {ibeams, c255, "24", "1", "", n("0.027"), n("0.027")},
            {"", "", "Итого", "2", "", n("0.027"), n("0.027")},
            {"", c345, "20", "3", n("0.021"), "", n("0.021")},
            {"", "", "Итого", "4", n("0.021"), "", n("0.021")},
            {"", "", "Всего профиля", "5", n("0.021"), n("0.027"), n("0.048")},
            {tubes, c255, "57x3", "6", "", n("0.004"), n("0.004")},
            {"", "", "Итого", "7", "", n("0.004"), n("0.004")},
            {"", "", "Всего профиля", "8", "", n("0.004"), n("0.004")},
            {"Всего масса металла", "", "", "9", n("0.021"), n("0.031"), n("0.052")},
            {"В том числе по маркам:", "", "", "", "", "", ""},
            {"", c255, "", "10", "", n("0.031"), n("0.031")},
            {"", c345, "", "11", n("0.021"), "", n("0.021")},
        };
        QCOMPARE(shown->rowCount(), expected.size());
        for (int r = 0; r < expected.size(); ++r)
            QCOMPARE(row(r), expected[r]);
        // The mass caption spans the two group columns, and the first caption spans both caption
        // rows.
        QCOMPARE(list_->specificationView()->columnSpan(0, 4), 2);
        QCOMPARE(list_->specificationView()->rowSpan(0, 0), 2);

        // The surface's column when asked for.
        list_->findChild<QCheckBox *>("surfaceBox")->setChecked(true);
        // The surface adds an eighth column.
        QCOMPARE(shown->columnCount(), 8);
        QCOMPARE(shown->index(0, 7).data().toString(), "Площадь окрашиваемой поверхности, м²");

        // The buttons act on the open tab.
        chosen_ = path("ТСМ.csv");
        // The export button asks the file dialog, which answers chosen_, and writes the
        // specification's table.
        list_->findChild<QPushButton *>("exportButton")->click();
        QFile csv(path("ТСМ.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The three bytes of the byte order mark are skipped before splitting at CRLF.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
        QCOMPARE(lines[0], "Наименование профиля, ГОСТ, ТУ;Наименование или марка металла, ГОСТ, ТУ;"
                           "Номер или размеры профиля, мм;№ п.п.;Масса металла по элементам конструкций, т;;"
                           "Общая масса, т;Площадь окрашиваемой поверхности, м²");
        QCOMPARE(lines[1], ";;;;Колонны;Балки;;");
        // The grand total keeps its running number 9 and is written with commas whatever the
        // locale.
        QVERIFY2(lines[10].startsWith("Всего масса металла;;;9;0,021;0,031;0,052;"), qPrintable(lines[10]));
        chosen_ = path("ТСМ.pdf");
        list_->findChild<QPushButton *>("pdfButton")->click();
        QFile pdf(path("ТСМ.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
        QVERIFY(warnings_.isEmpty());
        // A successful save is reported in the notice, with no warning.
        QCOMPARE(list_->notice(), "Спецификация сохранена в «" + QDir::toNativeSeparators(path("ТСМ.pdf")) + "».");

        // Saved and opened again, grades and groups stay; a list of before them opens with the defaults.
        QVERIFY(list_->saveList(path("list.csv")));
        // The saved list opens again with its grades and groups.
        QVERIFY(list_->openList(path("list.csv")));
        QCOMPARE(list_->positions()->placed()[0].steel, "С345");
        QCOMPARE(list_->positions()->placed()[2].group, "Балки");
        // A file with only the four older columns.
        write("old.csv", "Стандарт;Профиль;Длина (м);Количество\nДвутавры с уклоном полок по ГОСТ 8239-89;24;2;3\n");
        QVERIFY(list_->openList(path("old.csv")));
        QCOMPARE(list_->positions()->index(0, PositionsModel::Steel).data().toString(), "С255");
        QCOMPARE(list_->positions()->index(0, PositionsModel::Group).data().toString(), "Прочие");
        // There is one group, Прочие, so the header row has seven cells: the four fixed captions,
        // the group, the total and the surface.
        QCOMPARE(row(1), (QStringList{"", "", "", "", "Прочие", "", ""})); // the surface still asked for
        QCOMPARE(row(2).mid(0, 4), (QStringList{ibeams, c255, "24", "1"}));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
