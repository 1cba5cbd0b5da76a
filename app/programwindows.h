#pragma once

#include <cstddef>

#include <QObject>
#include <QPointer>

#include "catalogue/requirement.h"
#include "design/check.h"
#include "sections/builtup.h"

class CustomSection;
class ProfileCard;
class ProfileListWindow;
class SelectionWindow;
class TForm1;

namespace card {
struct ProfileData;
}

// The one owner of the program's windows beside the main window: the card, the calculator,
// «Подбор сечения» and the profile list, each made hidden, as a child of the main window, when
// first asked for, and the same window afterwards. Every window's requests come to its slots;
// the main window's entries for the other windows (keys, the grid's and the search field's
// menus, the search's lead entry for bounds) are added here. The program, its window tests
// and the monkey build this object, so that they run the same wiring.
class ProgramWindows : public QObject {
    Q_OBJECT

public:
    // Owned by mainWindow, which must outlive nothing it made.
    explicit ProgramWindows(TForm1 &mainWindow);
    ~ProgramWindows() override;

    TForm1 &mainWindow() const { return main_; }

    // Each window, made on first use.
    ProfileCard *card();
    CustomSection *calculator();
    SelectionWindow *selection();
    ProfileListWindow *list();

    // Whether a window has been made yet.
    bool hasCard() const;
    bool hasSelection() const;
    bool hasList() const;

public slots:
    // The card on a stored row's profile, kept until the card is opened from the grid.
    void openCard(std::size_t storedRow);
    // The same with the check tab holding member (a «Подбор» result checked as that member).
    void openCheckedCard(std::size_t storedRow, const design::Member &member);
    // The card on the pair of a stored row's profile, kept likewise; gap in mm.
    void openPairCard(std::size_t baseRow, sections::Arrangement arrangement, double gap);
    void openCheckedPairCard(std::size_t baseRow, sections::Arrangement arrangement, double gap,
                             const design::Member &member);
    // The card on the grid's row, following the grid from now on.
    void openCardFromGrid(std::size_t storedRow);
    // The calculator, starting from profile.
    void openCalculator(const card::ProfileData &profile);

    // A profile or a pair to the profile list (the list is made, not shown).
    void addToList(std::size_t storedRow);
    void addPairToList(std::size_t baseRow, sections::Arrangement arrangement, double gap);
    // The profile list shown and brought forward.
    void showList();

    // «Подбор сечения» shown; with bounds, its boxes holding them and no check.
    void openSelection();
    void openSelectionWith(const catalogue::Requirement &bounds);

    // A stored row shown in the main window as a user gets there, the window brought forward.
    void showInMainWindow(std::size_t storedRow);

protected:
    // Closing the main window asks about the list's unsaved changes first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addMainWindowEntries();

    TForm1 &main_;
    QPointer<ProfileCard> card_;
    QPointer<CustomSection> calculator_;
    QPointer<SelectionWindow> selection_;
    QPointer<ProfileListWindow> list_;
};
