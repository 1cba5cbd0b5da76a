/*
 * Builds a ProfileFacts whose extra properties are the extended section values, one per
 * sections::tableColumns key, plus a surface function. Every property's function and the surface
 * function read one shared cache. For each row, the cache turns the row's Type and Marka into a
 * shape by shapes::rowShape and works out sections::extendedValues once, on the first request.
 */
#include "profilelist/extended.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/quantities.h"
#include "sections/extended.h"
#include "shapes/rowshape.h"

namespace profilelist {
namespace {

// Each row's extended values, computed once when first asked for.
class ExtendedCache {
public:
    // When the catalogue lacks a field, fieldIndex leaves its index negative; of() then gives
    // every row no values.
    explicit ExtendedCache(std::shared_ptr<const catalogue::Catalogue> store)
        : store_(std::move(store)), rows_(store_->rowCount()), type_(store_->fieldIndex("Type")),
          marka_(store_->fieldIndex("Marka"))
    {}

    double value(std::size_t row, std::string_view key)
    {
        const std::optional<sections::ExtendedValues> &values = of(row);
        const std::optional<double> v = values ? values->value(key) : std::nullopt;
        // A row without values, a key they lack, or a non-finite result all become NaN, which
        // ExtraProperty uses for "does not apply".
        return v && std::isfinite(*v) ? *v : std::nan("");
    }

private:
    const std::optional<sections::ExtendedValues> &of(std::size_t row)
    {
        // The outer optional says the row was tried, the inner one whether it has values.
        // Emplacing an empty inner optional first means a row that fails is not computed again.
        std::optional<std::optional<sections::ExtendedValues>> &slot = rows_.at(row);
        if (!slot) {
            slot.emplace();
            if (type_ >= 0 && marka_ >= 0)
                if (const auto shape =
                        shapes::rowShape(store_->text(row, std::size_t(type_)), store_->text(row, std::size_t(marka_))))
                    try {
                        *slot = sections::extendedValues(shape->kind, shape->dimensions);
                    } catch (const std::invalid_argument &) {
                        // a geometry that gives no section has no extended values
                    }
        }
        return *slot;
    }

    std::shared_ptr<const catalogue::Catalogue> store_;
    std::vector<std::optional<std::optional<sections::ExtendedValues>>> rows_;
    int type_, marka_;
};

Better betterOf(std::string_view key)
{
    // Only these keys rank profiles, a larger value being better; every other key, the surface
    // included, is not compared.
    for (const std::string_view higher : {"Imax", "Imin", "imax", "imin", "Wpl_x", "Wpl_y", "Iw"})
        if (key == higher)
            return Better::Higher;
    return Better::None;
}

} // namespace

ProfileFacts factsWithExtendedValues(std::shared_ptr<const catalogue::Catalogue> store)
{
    auto cache = std::make_shared<ExtendedCache>(store);
    std::vector<ExtraProperty> extra;
    for (const std::string_view key : sections::tableColumns) {
        const std::string caption = catalogue::typographicCaption(*catalogue::findQuantity(key));
        extra.push_back({{caption, betterOf(key)},
                         [cache, key](std::size_t row) { return cache->value(row, key); },
                         std::string(key)});
    }
    return ProfileFacts(std::move(store), std::move(extra),
                        [cache](std::size_t row) { return cache->value(row, "surface"); });
}

} // namespace profilelist
