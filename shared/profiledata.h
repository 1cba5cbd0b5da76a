#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "sections/builtup.h"
#include "sections/profiles.h"

namespace card {

// How two profiles of one size stand in a built-up section.
struct PairPlacement {
    sections::Arrangement arrangement = sections::Arrangement::Tee;
    double gap = sections::defaultGap; // mm; the overall width for a box of channels
};

// One profile as a card shows it: its geometry and, for a catalogue row, where it comes
// from. A profile typed into the calculator has no designation and no provenance. With a
// pair placement it describes the built-up section of two such profiles; kind, dimensions,
// designation and standard stay the single profile's.
struct ProfileData {
    sections::Kind kind = sections::Kind::IBeamParallel;
    sections::Dimensions dimensions;                  // mm, as sections::kindDimensions names them
    QString designation;                              // the catalogue's Марка
    QString standard;                                 // the standard's full name and edition
    QString provenance;                               // where the sizes come from, one sentence that says what to do
    bool dimensionsKnown = true;                      // false for a stored row of no known geometry
    std::optional<PairPlacement> pair = std::nullopt; // set: two of this profile so placed
    QString provenanceDetails;                        // status, source, what was inferred, lines for a tooltip
    sections::ValueRules rules = {};                  // a stored row's: its section's rules of It and Sy
};

// The built-up section of two of profile, placed so: provenance gains a first line saying
// so. The placement is not checked here (sections::validateBuiltUp does).
ProfileData pairOf(ProfileData profile, PairPlacement placement);

// The engine's description of a profile with a pair placement.
sections::BuiltUp builtUp(const ProfileData &profile);

// Whether the card can show the profile: its dimensions are known and give a section (and,
// for a pair, the pair can be built).
bool drawable(const ProfileData &profile);

// The family's name for people, e.g. "Двутавр с параллельными гранями полок".
QString familyName(sections::Kind kind);

// A number with at most `decimals` decimals and no trailing zeros: 12.5, 100.
QString decimalText(double value, int decimals);

// A value as the card shows it, on screen and on paper: a plain decimal number ("12.5")
// with the current locale's decimal separator; any other text as it is.
QString shownValue(const QString &written);

// The card's title line: the designation, or the family's name for a typed profile; for a
// pair "2 ∟ 100x8, a = 10", or the arrangement's caption and gap for a typed one.
QString cardTitle(const ProfileData &profile);

// One line of the property table.
struct PropertyRow {
    QString key; // the dimension's or quantity's key (sections::quantityInfo)
    QString symbol;
    QString value; // as written: the catalogue's text for a stored quantity
    QString unit;
    QString meaning; // one line, for a tooltip; It and Sy add a line: the formula of the value
};

struct PropertyGroup {
    QString title;
    std::vector<PropertyRow> rows;
};

// Every value of the profile in the card's groups: geometry, about x, about y, centroid,
// principal axes, plastic moduli, torsion. A quantity that does not apply to the section
// has no row, a group with no rows is left out. The values of the catalogue's own fields
// are written as the catalogue writes them. A pair lists one profile's dimensions with the
// gap, then the pair's values as sections::builtUpValues gives them (keys as for a single
// profile; "iOne" for the packing plates' radius). Throws std::invalid_argument when the
// dimensions give no section.
std::vector<PropertyGroup> propertyGroups(const ProfileData &profile);

} // namespace card
