/*
 * Finds a section's table row either by its type text, taking the first match of a linear scan, or
 * by its one-based number; returns null when none fits.
 */
#include "catalogue/sectiontable.h"

namespace catalogue {

const SectionInfo *sectionByType(std::string_view cp1251Type)
{
    for (const SectionInfo &section : sectionTable())
        if (section.type == cp1251Type)
            return &section;
    return nullptr;
}

const SectionInfo *sectionByNumber(int number)
{
    const std::span<const SectionInfo> table = sectionTable();
    if (number < 1 || static_cast<std::size_t>(number) > table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(number) - 1];
}

} // namespace catalogue
