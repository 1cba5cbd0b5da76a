#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "catalogue/requirement.h"
#include "design/check.h"
#include "checkinput.h"
#include "selectioninput.h"

class PairScopeEntry;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidgetItem;

namespace catalogue {
class Catalogue;
}

namespace Ui {
class SelectionWindow;
}

namespace selection {
class ResultsModel;
}

// «Подбор сечения»: the profiles of the ticked standards that meet every bound typed and,
// when a member kind is chosen, pass the member's checks to СП 16.13330, lightest first. Non-modal and resizable; the program keeps one.
// Searches the catalogue it is given; what to do with a chosen result goes out as a request.
class SelectionWindow : public QWidget {
    Q_OBJECT

public:
    // currentSection: the section text (Windows-1251) the main window shows, empty for none;
    // asked whenever the window opens hidden.
    SelectionWindow(std::shared_ptr<const catalogue::Catalogue> store, std::function<std::string()> currentSection,
                    QWidget *parent = nullptr);
    ~SelectionWindow() override;

    // Shows the window and brings it to the front. When it was hidden, the scope becomes
    // the category of the standard currentSection names, or every standard.
    void open();
    // The same, with the bound boxes holding these bounds (grid units) and no check.
    void open(const catalogue::Requirement &bounds);

    // What the results show: the ticked sections and every valid bound.
    const catalogue::Requirement &requirement() const { return requirement_; }
    selection::ResultsModel *results() const { return model_.get(); }
    QTableView *resultsView() const;
    // The bound box of a record field ("Wx", "I0x", "H"); nullptr for none.
    QLineEdit *boundBox(std::string_view field, bool minimum) const;

    // Copies the listed results: tab-separated text with a caption line, and HTML.
    void copyResults() const;

signals:
    // Enter, a double click or «Показать в главном окне» on a result (a stored row).
    void showProfileRequested(std::size_t row);
    // Insert or «Добавить в список профилей» on a result.
    void addToListRequested(std::size_t row);
    // «Карточка профиля» on a result with no member checked.
    void profileCardRequested(std::size_t row);
    // «Карточка профиля» on a result while a member is checked: the card is to check the
    // same member.
    void profileCardWithCheckRequested(std::size_t row, const design::Member &member);
    // «Карточка профиля» and «Добавить в список профилей» on a pair of the results: the pair
    // of the stored row's profile, so arranged at this gap (mm; the box's width).
    void pairCardRequested(std::size_t baseRow, sections::Arrangement arrangement, double gap);
    // «Карточка профиля» on a pair while a member is checked: the card is to check the same
    // member.
    void pairCardWithCheckRequested(std::size_t baseRow, sections::Arrangement arrangement, double gap,
                                    const design::Member &member);
    void addPairToListRequested(std::size_t baseRow, sections::Arrangement arrangement, double gap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct BoundRow {
        std::size_t field = 0; // in the store
        const void *quantity = nullptr;
        QLineEdit *min = nullptr;
        QLineEdit *max = nullptr;
    };

    void buildScope();
    void buildBounds();
    void buildCheck();
    void scopeToMainCategory();
    void scopeTicked(QTreeWidgetItem *item);
    void tickCategory(QTreeWidgetItem *category);
    void update();
    // Clears every bound box.
    void resetBounds();
    bool anyBound() const;
    // Reads the check group into a member, marking the boxes it cannot use; none when no
    // kind is chosen or a box is wrong (which problems then says).
    std::optional<design::Member> readCheck(QStringList &problems);
    // Shows the check group's rows for the kind (-1: none), the typed Ry and the pairs.
    void showCheckRows(int kind, bool typedRy, bool pairs);
    // Holds the check group at the size of its largest state, so that no box moves when the
    // kind, the steel or the pairs change what it shows.
    void reserveCheckSize();
    void openCard(int resultRow);
    void showResult(const QModelIndex &index);
    // Insert or the results' menu: the profile goes to the profile list.
    void addResultToList(const QModelIndex &index);
    void resultsMenu(const QPoint &pos);

    std::function<std::string()> currentSection_;
    std::unique_ptr<Ui::SelectionWindow> ui;
    std::shared_ptr<const catalogue::RequirementQuery> query_;
    std::unique_ptr<selection::ResultsModel> model_;
    std::vector<BoundRow> bounds_;
    // The box of each number input of design's table; the normative load's box is qn's and Pn's.
    std::array<QLineEdit *, design::inputCount> inputBoxes_{};
    std::vector<selection::ScopeCategory> scope_; // in the tree's order
    std::vector<QTreeWidgetItem *> leaves_;       // enabled leaves; data: the section's Type
    PairScopeEntry *pairs_ = nullptr;
    QPushButton *trussWebGammaC_ = nullptr; // offers γc = 0.8 for a T of two angles in compression
    QLabel *pairBendingNote_ = nullptr;
    QComboBox *purposeCombo_ = nullptr; // λu by the element's purpose (checkinput::purposeChoices of purposeKind_)
    int purposeKind_ = -2;              // the kind whose list purposeCombo_ holds
    QLabel *boundsKeptNote_ = nullptr;  // says the bounds are the last session's
    QPushButton *resetBounds_ = nullptr;
    catalogue::Requirement requirement_;
    bool updating_ = false;
};
