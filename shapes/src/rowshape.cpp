/*
 * Turns a catalogue row's stored dimensions into a RowShape for the sections engine. Both lookups,
 * by stored row and by Type and Marka, end in shapeOf. It pairs the section's dimension names with
 * the row's values in order and attaches the section's rules of It and Sy.
 */
#include "shapes/rowshape.h"

#include "catalogue/rowdimensions.h"
#include "catalogue/sectiontable.h"

namespace shapes {
namespace {

RowShape shapeOf(const catalogue::RowDimensions &row)
{
    // Precondition: the row's section number is one the section table knows, since the result is
    // dereferenced at once.
    const catalogue::SectionInfo &section = *catalogue::sectionByNumber(row.section);
    const auto names = catalogue::dimensionNames(row.section);
    RowShape shape{sections::kindFromName(section.kind), {}, sectionRules(row.section)};
    // Name i takes value i, so the names and the row's values share one order.
    for (std::size_t i = 0; i < names.size(); ++i)
        shape.dimensions.emplace(std::string(names[i]), row.values[i]);
    return shape;
}

} // namespace

sections::ValueRules sectionRules(int section)
{
    const catalogue::SectionInfo *info = catalogue::sectionByNumber(section);
    // A number the table does not know gets default-constructed rules.
    return info ? sections::valueRulesFromNames(info->itRule, info->syRule) : sections::ValueRules{};
}

std::optional<RowShape> deliveredRowShape(std::size_t storedRow)
{
    const auto rows = catalogue::deliveredDimensions();
    if (storedRow >= rows.size())
        return std::nullopt;
    return shapeOf(rows[storedRow]);
}

std::optional<RowShape> rowShape(std::string_view cp1251Type, std::string_view cp1251Marka)
{
    const catalogue::RowDimensions *row = catalogue::dimensionsOf(cp1251Type, cp1251Marka);
    if (!row)
        return std::nullopt;
    return shapeOf(*row);
}

} // namespace shapes
