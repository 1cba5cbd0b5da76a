#pragma once

// Choosing profiles by requirement: bounds on stored quantities over a chosen set of
// sections, answered lightest first from the store's numeric columns.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/errors.h"
#include "catalogue/catalogue.h"

namespace catalogue {

// A requirement that cannot be met as asked: a bound that is negative or no finite
// number, a minimum above its maximum, a bound on a field of texts, a load formula's
// input that is not positive. what() names the field or the input.
class RequirementError : public CatalogueError {
public:
    using CatalogueError::CatalogueError;
};

// Inclusive limits on one quantity, in the grid's units (cm, cm², cm³, cm⁴, kg/m);
// either may be missing.
struct Bound {
    std::optional<double> min;
    std::optional<double> max;

    friend bool operator==(const Bound &, const Bound &) = default;
};

struct Requirement {
    std::map<std::size_t, Bound> bounds;              // by the store's field index
    std::optional<std::vector<std::string>> sections; // Type texts (Windows-1251); none: all

    friend bool operator==(const Requirement &, const Requirement &) = default;
};

// Reads a requirement typed as text, e.g. "Wx>=500 h<=40" or "Wx >= 500 AND A <= 12,5"
// (catalogue/expression.h, requirement syntax): '>' and '>=' give a minimum, '<' and '<='
// a maximum, '=' both; a second bound on the same side keeps the tighter. Every section
// is in scope. Throws FilterError for malformed text, RequirementError for a comparison
// that is no bound ('<>', a text) or for bounds validate() refuses.
Requirement parseRequirement(std::string_view text, const std::vector<FieldDescriptor> &fields);

// Throws RequirementError for a bound on a field outside the fields or of texts, a bound
// that is negative or not finite, or a minimum above its maximum.
void validate(const Requirement &requirement, const std::vector<FieldDescriptor> &fields);

// Why a requirement found nothing: the bound that leaves out the most rows in scope, and
// the profile that comes nearest to it.
struct Shortfall {
    std::size_t field = 0;
    bool minimum = true; // the bound is the minimum; else the maximum
    double bound = 0.0;
    std::size_t excluded = 0; // rows in scope that this bound leaves out
    std::size_t scope = 0;    // rows in scope
    // True when the other bounds together leave nothing either; then closest is sought
    // among all rows in scope. Else, with other bounds, among the rows that meet them.
    bool othersLeaveNone = false;
    bool amongOthers = false; // closest was sought among the rows meeting the other bounds
    // The stored row with the largest (for a minimum) or smallest value; none when no row
    // searched has the quantity.
    std::optional<std::size_t> closest;
};

// Answers requirements over one store. A row meets a bound when its value lies within
// it; a value stored as zero, or that is no number, means the profile lacks the
// quantity (Sy of a tee, R of a seamless tube) and meets no bound on it.
class RequirementQuery {
public:
    struct Section {
        std::string_view type; // Windows-1251, a view into the store
        std::size_t rows = 0;
    };

    // Throws CatalogueError when the store has no Type or P field.
    explicit RequirementQuery(std::shared_ptr<const Catalogue> store);

    const Catalogue &store() const { return *store_; }
    std::size_t massField() const { return mass_; }
    // The sections in stored order with their row counts.
    const std::vector<Section> &sections() const { return sections_; }

    // Rows in scope; a Type text the store does not have adds none.
    std::size_t scopeSize(const Requirement &requirement) const;
    // The stored rows in scope that meet every bound, lightest first (by P; equal masses
    // in stored order). Throws RequirementError when validate() refuses the requirement.
    std::vector<std::uint32_t> select(const Requirement &requirement) const;
    // Why select() found nothing; none when it finds something, when there is no bound or
    // when the scope is empty. Throws as select() does.
    std::optional<Shortfall> explain(const Requirement &requirement) const;

    bool meets(std::size_t storedRow, std::size_t field, const Bound &bound) const;

private:
    std::vector<char> scopeMask(const Requirement &requirement) const;

    std::shared_ptr<const Catalogue> store_;
    std::size_t mass_ = 0;
    std::vector<Section> sections_;
    std::vector<std::uint16_t> sectionOf_; // per stored row
};

} // namespace catalogue
