#pragma once

// The built-up pairs the selection window may add to its scope, and the rules that read
// their controls. Qt Core only.

#include <optional>

#include <QString>

#include "design/check.h"
#include "design/sheet.h"
#include "checkinput.h"
#include "sections/builtup.h"

namespace selection {

// A typed number as every box of the program reads it.
using checkinput::Reading;
using checkinput::readNumber;

// Pairs in scope: every angle or channel of the catalogue that fits the arrangement,
// doubled at this gap (mm; the box's overall width).
struct PairScope {
    sections::Arrangement arrangement = sections::Arrangement::Tee;
    double gap = sections::defaultGap;

    friend bool operator==(const PairScope &, const PairScope &) = default;
};

// The caption of the gap's box: "a, мм", or "B, мм" for the box, whose gap is its width.
QString gapCaption(sections::Arrangement arrangement);

// The gap typed for an arrangement: a number of mm with a point or comma, from 0 to
// sections::largestGap, or for the box above 0 up to sections::largestDimension (whether
// each channel is narrow enough is the pair's to say). Empty is the default gap, and for
// the box an error. The error names the box: "a: от 0 до 40 мм".
Reading readGap(const QString &typed, sections::Arrangement arrangement);

// γc of a compressed web member of a welded truss, a T of two angles (not a support
// member), for its stability at λ ≥ 60: offered for pairs of angles in compression.
using design::trussWebGammaC;
// The clause and its condition, for the offer's tooltip.
QString trussWebGammaCNote();
// Whether the offer applies: a T of two angles in scope, the member in compression.
bool trussWebGammaCApplies(const std::optional<PairScope> &pairs, design::MemberKind kind);

} // namespace selection
