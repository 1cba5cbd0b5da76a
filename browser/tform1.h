#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <QIcon>
#include <QWidget>

#include "catalogue/dataset.h"
#include "gridcolumn.h"
#include "standards.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class QTreeWidget;
class CatalogueModel;
class GridMenu;
class PictureBox;
class SearchField;
class WheelToKeyFilter;

namespace Ui {
class TForm1;
}

// The main window: picture panel, standards tree, legend, About button and the grid of
// catalogue rows. Owns the catalogue data set, which it opens from the block given to
// it (the block must outlive the window); a block that cannot be read makes the
// constructor throw. While it lives, its wheel hook is installed on the application.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(std::span<const std::byte> catalogueBlock, QWidget *parent = nullptr);
    ~TForm1() override;

    // The window Button1 shows modally; none until set.
    void setAboutWindow(QDialog *about) { about_ = about; }

    const catalogue::CatalogueDataSet &catalogueDataSet() const { return Balkosbor; }

    // The column bound to a field, wherever the user has moved it; nullptr for none.
    GridColumn *columnByField(const QString &field);

    PictureBox *picture(browser::Picture picture) const;
    void hideAllPictures();
    void showPicture(browser::Picture picture);

    // The view of a family: pictures, the columns of H, Tf and R, the caption of B.
    void applyFamilyView(browser::SectionFamily family);

    const std::array<QIcon, 9> &imageList() const { return ImageList1; }

    // Shown in the grid's context menu after its copy and save entries and a separator,
    // in the order added; not owned.
    void addGridAction(QAction *action);

    // Shows a standard as a user gets there: its leaf is selected in the tree and the tree's
    // selection logic runs. text is the section's Type (Windows-1251); false, changing
    // nothing, when no leaf has that text.
    bool showSection(std::string_view cp1251Text);
    // The same for a stored row's standard, then the row becomes current, scrolled into
    // view, and the grid takes the focus. False, changing nothing, for a row outside the
    // catalogue or of no leaf.
    bool showProfile(std::size_t storedRow);

    // The text (Windows-1251) of the tree's item whose rows the grid shows: a section's Type,
    // or a category's text, which selects no row. Empty before the first choice.
    const std::string &currentSection() const { return currentSection_; }

    // The search field (Edit1): the app may give it a lead entry (SearchField::setLeadProvider).
    SearchField *searchField() const { return Edit1; }
    // Lists a window of the program in the search field's menu; the window that owns the
    // action opens itself when it is triggered.
    void addSearchMenuAction(QAction *action);

signals:
    // Insert on the grid or Ctrl+Enter on a profile the search found: that profile goes to the
    // profile list.
    void addToListRequested(std::size_t storedRow);
    // Enter or a double click on a grid row: the user asks for that profile's card.
    void profileActivated(std::size_t storedRow);
    // The data set's current row is now this stored row (after a move or a new filter).
    void currentProfileChanged(std::size_t storedRow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void TreeView1Click();
    void Button1Click();
    void Edit1StandardChosen(const QByteArray &cp1251Text);

    void buildTree();
    void loadPictures();
    void setUpGrid();
    void fitNumberColumns();
    void followDataSetRow(int row);
    void followGridRow(const QModelIndex &current);

    catalogue::CatalogueDataSet Balkosbor;
    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<CatalogueModel> model_;
    std::vector<GridColumn> columns_;
    std::array<QIcon, 9> ImageList1;
    std::array<PictureBox *, browser::pictureCount> pictures_{};
    WheelToKeyFilter *ApplicationEvents1 = nullptr;
    GridMenu *gridMenu_ = nullptr;
    QDialog *about_ = nullptr;
    int currentColumn_ = 0; // the grid's column kept across a change of rows
    std::string currentSection_;
    bool centred_ = false;

    // Named as the controls of the layout; they live in ui.
    QFrame *Panel1 = nullptr;
    QPushButton *Button1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QLabel *Label1 = nullptr;
    SearchField *Edit1 = nullptr;
};
