/*
 * Turns a requirement text into numeric bounds per field and finds the catalogue rows that meet
 * them. parseRequirement folds each comparison into a minimum and a maximum, and validate checks
 * the result. RequirementQuery groups the stored rows into sections by their Type text once, at
 * construction. select then narrows the rows by section and bounds and orders them by the P field.
 * When select finds nothing, explain reports the one bound side that excludes the most rows in
 * scope.
 */
#include "catalogue/requirement.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "catalogue/expression.h"

namespace catalogue {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// An integer in the order of the doubles (no NaN): the sign bit flips a positive value
// above every negative one, all bits flip a negative value into reverse order.
std::uint64_t orderOf(double value)
{
    // For example, 1.0 (0x3FF0...) gains the sign bit, while -1.0 (0xBFF0...) is inverted to
    // 0x400F..., below it. -0.0 maps just below 0.0, so a caller that wants the two equal passes
    // 0.0.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t(1) << 63);
}

std::string fieldName(const std::vector<FieldDescriptor> &fields, std::size_t field)
{
    return field < fields.size() ? std::string(fieldSymbol(fields[field].name)) : std::to_string(field);
}

// The shortest text that reads back as the same double, independent of the locale.
std::string number(double v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// One side of a bound, flattened for the scans.
struct Limit {
    const double *values;
    double low = -kInf;
    double high = kInf;
    // A value not above zero counts as lacking the quantity and fails any bound, even an open one.
    // Both ends are inclusive.
    bool holds(std::size_t row) const
    {
        const double v = values[row];
        return v > 0.0 && v >= low && v <= high; // NaN fails v > 0
    }
};

} // namespace

// Several comparisons on one field intersect: x >= 2 and x >= 5 leave a minimum of 5, and = sets
// both ends. > and >= give the same inclusive minimum, and < and <= the same maximum.
// Contradictions such as x > 5 with x < 3 are left to validate.
Requirement parseRequirement(std::string_view text, const std::vector<FieldDescriptor> &fields)
{
    Requirement r;
    for (const Comparison &c : parseExpression(text, fields, Syntax::Requirement)) {
        const std::string name = fieldName(fields, c.field);
        if (!c.numeric)
            throw RequirementError("A requirement compares quantities with numbers; '" + name
                                   + "' is compared with a text.");
        Bound &b = r.bounds[c.field];
        const double v = c.number;
        switch (c.op) {
        case Compare::NotEqual:
            throw RequirementError("'<>' gives no bound on " + name + ".");
        case Compare::Equal:
            b.min = std::max(b.min.value_or(v), v);
            b.max = std::min(b.max.value_or(v), v);
            break;
        case Compare::Greater:
        case Compare::GreaterOrEqual:
            b.min = std::max(b.min.value_or(v), v);
            break;
        case Compare::Less:
        case Compare::LessOrEqual:
            b.max = std::min(b.max.value_or(v), v);
            break;
        }
    }
    validate(r, fields);
    return r;
}

// Also run by select, because a Requirement can be built without parsing. Each bound must name a
// number field and be finite and not negative; a minimum may equal its maximum but not exceed it.
void validate(const Requirement &requirement, const std::vector<FieldDescriptor> &fields)
{
    for (const auto &[field, bound] : requirement.bounds) {
        if (field >= fields.size())
            throw RequirementError("The catalogue has no field number " + std::to_string(field) + ".");
        const std::string name = fieldName(fields, field);
        if (!holdsNumbers(fields[field]))
            throw RequirementError("The field '" + name + "' holds texts and takes no bound.");
        for (const std::optional<double> &v : {bound.min, bound.max}) {
            if (v && !std::isfinite(*v))
                throw RequirementError("The bound on " + name + " is not a finite number.");
            if (v && *v < 0.0)
                throw RequirementError("The bound on " + name + " is negative: " + number(*v) + ".");
        }
        if (bound.min && bound.max && *bound.min > *bound.max)
            throw RequirementError("The minimum of " + name + " (" + number(*bound.min) + ") is above its maximum ("
                                   + number(*bound.max) + ").");
    }
}

// Needs a Type field holding texts and a P field. Sections are numbered in the order in which
// their Type text first appears, and each row records its section's index.
RequirementQuery::RequirementQuery(std::shared_ptr<const Catalogue> store) : store_(std::move(store))
{
    if (!store_)
        throw CatalogueError("The catalogue is not open.");
    const int type = store_->fieldIndex("Type");
    const int mass = store_->fieldIndex("P");
    if (type < 0 || mass < 0 || store_->fields()[std::size_t(type)].type != TypeCode::Text)
        throw CatalogueError("The catalogue has no Type and P fields to choose profiles by.");
    mass_ = std::size_t(mass);
    std::unordered_map<std::string_view, std::uint16_t> index;
    sectionOf_.resize(store_->rowCount());
    for (std::size_t row = 0; row < store_->rowCount(); ++row) {
        const std::string_view t = store_->text(row, std::size_t(type));
        auto [at, added] = index.try_emplace(t, static_cast<std::uint16_t>(sections_.size()));
        if (added) {
            // Caps the sections at 65535, so every index fits in the 16-bit sectionOf_ entries.
            if (sections_.size() == std::numeric_limits<std::uint16_t>::max())
                throw CatalogueError("The catalogue has too many sections.");
            sections_.push_back({t, 0});
        }
        sectionOf_[row] = at->second;
        ++sections_[at->second].rows;
    }
}

std::vector<char> RequirementQuery::scopeMask(const Requirement &requirement) const
{
    // With no sections list, every section is in scope. Otherwise only the sections whose Type
    // equals a listed text are, so an unknown text adds nothing and a repeated one changes
    // nothing.
    std::vector<char> mask(sections_.size(), requirement.sections ? 0 : 1);
    if (requirement.sections)
        for (const std::string &text : *requirement.sections)
            for (std::size_t i = 0; i < sections_.size(); ++i)
                if (sections_[i].type == text)
                    mask[i] = 1;
    return mask;
}

std::size_t RequirementQuery::scopeSize(const Requirement &requirement) const
{
    const std::vector<char> mask = scopeMask(requirement);
    std::size_t n = 0;
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (mask[i])
            n += sections_[i].rows;
    return n;
}

// The row is checked before holds reads it, so a row past the end gives false.
bool RequirementQuery::meets(std::size_t storedRow, std::size_t field, const Bound &bound) const
{
    const Limit limit{store_->column(field).data(), bound.min.value_or(-kInf), bound.max.value_or(kInf)};
    return storedRow < store_->rowCount() && limit.holds(storedRow);
}

std::vector<std::uint32_t> RequirementQuery::select(const Requirement &requirement) const
{
    // Validated first because a column is then read for each bounded field.
    validate(requirement, store_->fields());
    std::vector<Limit> limits;
    for (const auto &[field, bound] : requirement.bounds)
        limits.push_back({store_->column(field).data(), bound.min.value_or(-kInf), bound.max.value_or(kInf)});

    // Bound by bound over the survivors, without branches on the values: a row is written
    // at k and kept by moving k on.
    const auto rows = static_cast<std::uint32_t>(store_->rowCount());
    std::vector<std::uint32_t> kept(rows);
    std::size_t k = 0;
    if (requirement.sections) {
        const std::vector<char> mask = scopeMask(requirement);
        // kept[k] is always written, and k moves on only for a row in scope, so no branch depends
        // on the data. Since k never passes row, no entry is overwritten before it is used.
        for (std::uint32_t row = 0; row < rows; ++row) {
            kept[k] = row;
            k += std::size_t(mask[sectionOf_[row]] != 0);
        }
    } else {
        std::iota(kept.begin(), kept.end(), 0u);
        k = rows;
    }
    for (const Limit &limit : limits) {
        std::size_t n = 0;
        // n never passes i, so kept[n] only overwrites an entry already read. Rows 0 to 3 passing
        // as 1, 0, 1, 1 leave 0, 2, 3 with k = 3.
        for (std::size_t i = 0; i < k; ++i) {
            const std::uint32_t row = kept[i];
            const double v = limit.values[row];
            kept[n] = row;
            n += std::size_t((v > 0.0) & (v >= limit.low) & (v <= limit.high)); // NaN fails v > 0
        }
        k = n;
    }
    // Sorted as (mass, row) pairs of integers side by side: no lookup of a row's mass and no
    // floating-point compare per comparison. A mass that is no number goes last.
    const double *const mass = store_->column(mass_).data();
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(k);
    for (std::size_t i = 0; i < k; ++i) {
        const double m = mass[kept[i]];
        // Pairs compare by key and then by row, so rows of equal mass keep their stored order. A
        // NaN mass is ranked as infinity.
        keyed[i] = {orderOf(m != m ? kInf : m == 0.0 ? 0.0 : m), kept[i]}; // -0 as 0
    }
    std::sort(keyed.begin(), keyed.end());
    kept.resize(k);
    for (std::size_t i = 0; i < k; ++i)
        kept[i] = keyed[i].second;
    return kept;
}

// Answers only when there are bounds, select finds nothing, and the sections leave some rows in
// scope.
std::optional<Shortfall> RequirementQuery::explain(const Requirement &requirement) const
{
    if (requirement.bounds.empty() || !select(requirement).empty())
        return std::nullopt;
    const std::vector<char> mask = scopeMask(requirement);
    std::vector<std::uint32_t> scope;
    for (std::uint32_t row = 0; row < store_->rowCount(); ++row)
        if (mask[sectionOf_[row]])
            scope.push_back(row);
    if (scope.empty())
        return std::nullopt;

    struct Side {
        std::size_t field;
        bool minimum;
        double bound;
        Limit limit;
    };
    std::vector<Side> sides;
    // Each minimum and each maximum becomes its own one-sided side, so a single side can be
    // blamed.
    for (const auto &[field, bound] : requirement.bounds) {
        const double *values = store_->column(field).data();
        if (bound.min)
            sides.push_back({field, true, *bound.min, {values, *bound.min, kInf}});
        if (bound.max)
            sides.push_back({field, false, *bound.max, {values, -kInf, *bound.max}});
    }

    // The strict > keeps the first of equally bad sides. When no side excludes anything, side 0 is
    // reported with none excluded.
    std::size_t worst = 0, most = 0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const auto excluded = std::size_t(
            std::count_if(scope.begin(), scope.end(), [&](std::uint32_t row) { return !sides[i].limit.holds(row); }));
        if (excluded > most) {
            most = excluded;
            worst = i;
        }
    }
    const Side &side = sides[worst];
    Shortfall s;
    s.field = side.field;
    s.minimum = side.minimum;
    s.bound = side.bound;
    s.excluded = most;
    s.scope = scope.size();

    // The rows in scope that pass every side but the worst; since select found nothing, each of
    // them fails the worst side. When there are none, the closest row is sought over the whole
    // scope.
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t row : scope) {
        bool others = true;
        for (std::size_t i = 0; i < sides.size() && others; ++i)
            others = i == worst || sides[i].limit.holds(row);
        if (others)
            candidates.push_back(row);
    }
    s.othersLeaveNone = candidates.empty();
    s.amongOthers = !candidates.empty() && sides.size() > 1;
    if (candidates.empty())
        candidates = scope;
    const double *values = side.limit.values;
    for (std::uint32_t row : candidates) {
        const double v = values[row];
        if (!(v > 0.0))
            continue; // lacks the quantity
        // Takes the largest value for a minimum and the smallest for a maximum. When the
        // candidates come from the other sides, this is the row nearest the bound it fails.
        if (!s.closest || (side.minimum ? v > values[*s.closest] : v < values[*s.closest]))
            s.closest = row;
    }
    return s;
}

} // namespace catalogue
