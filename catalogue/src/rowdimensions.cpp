#include "catalogue/rowdimensions.h"

#include "catalogue/sectiontable.h"

namespace catalogue {

const RowDimensions *dimensionsOf(std::string_view cp1251Type, std::string_view cp1251Marka)
{
    const SectionInfo *section = sectionByType(cp1251Type);
    if (!section)
        return nullptr;
    // A section's rows stand together in stored order.
    for (const RowDimensions &row : deliveredDimensions())
        if (row.section == section->number && row.designation == cp1251Marka)
            return &row;
    return nullptr;
}

} // namespace catalogue
