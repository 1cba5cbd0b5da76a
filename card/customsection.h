#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "profiledata.h"

class QLineEdit;

namespace Ui {
class CustomSection;
}

// The calculator "Своё сечение": a family and its dimensions in mm typed by hand, and the
// profile's drawing and properties as the card shows them, recomputed on every keystroke.
// An angle or a channel can be made a pair: the arrangements that fit the family and the
// gap (the box: its width). A dimension that gives no section is marked, with the reason
// beside it; then nothing is drawn and no value shown. Keeps nothing: every opening starts
// from the family's example, or from the profile (or pair) of the card it was opened from.
class CustomSection : public QWidget {
    Q_OBJECT

public:
    explicit CustomSection(QWidget *parent = nullptr);
    ~CustomSection() override;

    // A family with its example size.
    void setKind(sections::Kind kind);
    // A family with these dimensions typed in (a family the calculator lacks is ignored);
    // a single profile.
    void setDimensions(sections::Kind kind, const sections::Dimensions &dimensions);
    // The profile's family and dimensions, and its pair placement when it has one.
    void start(const card::ProfileData &profile);
    sections::Kind kind() const { return profile_.kind; }

    // Makes the profile a pair so placed (an arrangement that does not fit the family is
    // ignored), or a single profile again.
    void setPair(const std::optional<card::PairPlacement> &pair);

    // The field of a dimension, named as sections::kindDimensions names it; null for none.
    QLineEdit *field(const QString &dimension) const;

    // The typed profile when its dimensions give a section.
    std::optional<card::ProfileData> profile() const;
    // The reasons shown, one per line; empty when the section is good.
    QStringList problems() const { return problems_; }

private:
    void buildFields(const sections::Dimensions &start);
    void offerArrangements();
    void recompute();

    std::unique_ptr<Ui::CustomSection> ui;
    card::ProfileData profile_;
    bool valid_ = false;
    QStringList problems_;
    std::map<QString, QLineEdit *> fields_;
};
