#pragma once

#include <vector>

#include <QString>

#include "sections/profiles.h"

namespace card {

// One profile as a card shows it: its geometry and, for a catalogue row, where it comes
// from. A profile typed into the calculator has no designation and no provenance.
struct ProfileData {
    sections::Kind kind = sections::Kind::IBeamParallel;
    sections::Dimensions dimensions; // mm, as sections::kindDimensions names them
    QString designation;             // the catalogue's Марка
    QString standard;                // the standard's full name and edition
    QString provenance;              // source, what was inferred, status
    bool dimensionsKnown = true;     // false for a stored row of no known geometry
};

// The family's name for people, e.g. "Двутавр с параллельными гранями полок".
QString familyName(sections::Kind kind);

// A number with at most `decimals` decimals and no trailing zeros: 12.5, 100.
QString decimalText(double value, int decimals);

// A value as the card shows it, on screen and on paper: a plain decimal number ("12.5")
// with the current locale's decimal separator; any other text as it is.
QString shownValue(const QString &written);

// The card's title line: the designation, or the family's name for a typed profile.
QString cardTitle(const ProfileData &profile);

// One line of the property table.
struct PropertyRow {
    QString key; // the dimension's or quantity's key (sections::quantityInfo)
    QString symbol;
    QString value; // as written: the catalogue's text for a stored quantity
    QString unit;
    QString meaning; // one line, for a tooltip
};

struct PropertyGroup {
    QString title;
    std::vector<PropertyRow> rows;
};

// Every value of the profile in the card's groups: geometry, about x, about y, centroid,
// principal axes, plastic moduli, torsion. A quantity that does not apply to the section
// has no row, a group with no rows is left out. The values of the catalogue's own fields
// are written as the catalogue writes them. Throws std::invalid_argument when the
// dimensions give no section.
std::vector<PropertyGroup> propertyGroups(const ProfileData &profile);

} // namespace card
