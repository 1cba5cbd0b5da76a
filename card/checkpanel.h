#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "design/sheet.h"
#include "checkinput.h"
#include "profiledrawing.h"

namespace Ui {
class CheckPanel;
}
class QLineEdit;

// The card's tab «Проверка по СП 16.13330»: the member's inputs beside the calculation
// sheet of the profile shown, which follows every change of them. Copies, prints and
// saves the sheet as a PDF.
class CheckPanel : public QWidget {
    Q_OBJECT

public:
    explicit CheckPanel(QWidget *parent = nullptr);
    ~CheckPanel() override;

    // The profile to check: nullopt when the checks cannot take it (no catalogue values).
    // With pair (a built-up section, about.pair set) bending is not offered, and a T of two
    // angles in compression may take γc of a truss web member.
    void setProfile(const std::optional<design::Profile> &profile, const design::SheetProfile &about,
                    const card::ProfileDrawing &drawing, std::optional<sections::Arrangement> pair = std::nullopt);
    // Fills the boxes from member and checks it.
    void setMember(const design::Member &member);

    // The member the boxes hold; nullopt while one of them is wrong.
    const std::optional<design::Member> &member() const { return member_; }
    // The sheet shown; nullopt when there is no profile or no member.
    const std::optional<design::Sheet> &sheet() const { return sheet_; }

private:
    checkinput::MemberTexts texts() const;
    void showTexts(const checkinput::MemberTexts &texts);
    void showRows();
    void fillPurposes(design::MemberKind k, int chosen);
    void refresh();
    design::MemberKind kind() const;
    // The box of a number input of design's table; nullptr for a choice.
    QLineEdit *box(design::Input input) const;
    // The box or list of any input of the table.
    QWidget *field(design::Input input) const;
    bool trussWebApplies() const;
    void takeTrussWebGammaC(bool take);

    std::unique_ptr<Ui::CheckPanel> ui;
    std::optional<design::Profile> profile_;
    design::SheetProfile about_;
    card::ProfileDrawing drawing_;
    std::optional<sections::Arrangement> pair_;
    QString typedGammaC_; // γc as typed before the truss web member's was taken
    std::optional<design::Member> member_;
    std::optional<design::Sheet> sheet_;
    bool filling_ = false;
    design::MemberKind purposeKind_ = design::MemberKind::Compression; // whose list the purpose box holds
};
