#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "design/check.h"
#include "profiledata.h"

namespace Ui {
class ProfileCard;
}

// The window "Профиль": one profile's title and provenance, its drawing to scale and every
// property, with copying, saving, printing and a PDF sheet. Non-modal, resizable.
//
// Opened from the grid it follows the grid's current row; opened from anywhere else it
// keeps the profile (or the pair of a profile) it was given until it is opened from the
// grid again.
class ProfileCard : public QWidget {
    Q_OBJECT

public:
    // A stored row's profile; nullopt for a row whose dimensions are not known.
    using Lookup = std::function<std::optional<card::ProfileData>(std::size_t storedRow)>;

    // A stored row as the member checks take it; nullopt for a row they cannot check.
    using CheckLookup = std::function<std::optional<design::Profile>(std::size_t storedRow)>;

    // Without a checkLookup the check tab has no profile to check.
    explicit ProfileCard(Lookup lookup, CheckLookup checkLookup = {}, QWidget *parent = nullptr);
    ~ProfileCard() override;

    // Shows a stored row and keeps it: for search, selection results and the profile list.
    void showProfile(std::size_t storedRow);
    // Shows the built-up section of two of a stored row's profile and keeps it. gap in mm (the
    // overall width for a box of channels); a pair that cannot be built says why instead.
    void showPair(std::size_t baseRow, sections::Arrangement arrangement, double gap);
    // The same with the check tab holding member and shown (a «Подбор» result checked as that
    // member): for a profile and for a pair alike.
    void showChecked(std::size_t storedRow, const design::Member &member);
    void showCheckedPair(std::size_t baseRow, sections::Arrangement arrangement, double gap,
                         const design::Member &member);
    // Shows a stored row and follows the grid from now on.
    void openFromGrid(std::size_t storedRow);
    // The grid's current row changed: shown when the card follows the grid.
    void followGrid(std::size_t storedRow);

    // Fills the check tab with member (from a selection's requirement) and shows the tab.
    void setMember(const design::Member &member);

    bool followsGrid() const { return follows_; }
    std::optional<std::size_t> storedRow() const { return row_; }
    const card::ProfileData &profile() const { return profile_; }

signals:
    // "Своё сечение…": the calculator is wanted, starting from this profile.
    void customSectionRequested(const card::ProfileData &profile);
    // "В список": the profile shown goes to the profile list.
    void addToListRequested(std::size_t storedRow);
    // "В список" while a pair is shown: the pair goes to the profile list.
    void addPairToListRequested(std::size_t baseRow, sections::Arrangement arrangement, double gap);

private:
    void present(std::size_t storedRow, std::optional<card::PairPlacement> pair = std::nullopt);
    void bringUp();

    std::unique_ptr<Ui::ProfileCard> ui;
    Lookup lookup_;
    CheckLookup checkLookup_;
    bool follows_ = false;
    std::optional<std::size_t> row_;
    card::ProfileData profile_;
    bool drawable_ = false;
};
