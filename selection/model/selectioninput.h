#pragma once

// The selection window's input rules: what a typed bound means, which inputs are left out
// of the selection and why, and the scope of standards. Qt Core only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "catalogue/requirement.h"
#include "checkinput.h"

namespace selection {

using checkinput::Reading;
using checkinput::readNumber;

struct Quantity;

// A quantity's pair of bound boxes, read. A box that is empty gives no bound; a box that
// cannot be read, or a pair whose lower bound is above its upper, leaves the quantity out.
struct BoundReading {
    catalogue::Bound bound; // in the grid's units; empty when the quantity is left out
    QString minWhy, maxWhy; // why each box is marked; empty when it is fine
    QStringList leftOut;    // the lines the window lists as left out, each naming the quantity
};
BoundReading readBound(const Quantity &quantity, const QString &min, const QString &max);

// The line a member check with wrong boxes adds to what is left out; empty for none.
QString checkLeftOut(const std::vector<checkinput::InputProblem> &problems);

// What the window says under its bounds: "Не учтено: a; b." or empty for nothing left out.
QString leftOutText(const QStringList &leftOut);

// A standard of the scope: its tree text (UTF-8), its Type (Windows-1251) and its rows in
// the catalogue. A standard with no rows can be shown but not ticked.
struct ScopeLeaf {
    std::string_view text;
    std::string type;
    std::size_t rows = 0;
};

struct ScopeCategory {
    std::string_view text; // UTF-8
    int icon;              // index into the tree's icons
    std::vector<ScopeLeaf> leaves;
};

// The standards in the main window's tree order, with their rows in query's catalogue.
std::vector<ScopeCategory> scopeTree(const catalogue::RequirementQuery &query);

// The category whose leaves the scope ticks when the window opens on the main window's
// section (a Type, Windows-1251): that section's category, when it is a leaf with rows;
// none (every standard) for any other text.
std::optional<std::size_t> openingCategory(const std::vector<ScopeCategory> &scope, std::string_view shownType);

} // namespace selection
