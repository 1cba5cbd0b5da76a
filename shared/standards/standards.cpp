/*
 * Builds the browser's tree of standards from the section table, and maps section texts to
 * families and families to their picture-panel views. The tree is built once, on the first call
 * that needs it, through a function-local static and is never changed afterwards. Each category's
 * leaf span points into that tree's own leaves vectors. Family lookups compare names against
 * familyNames, and views is indexed by the same SectionFamily order.
 */
#include "standards.h"

#include <vector>

#include "catalogue/quantities.h"
#include "catalogue/sectiontable.h"

namespace browser {

namespace {

// The family views' names in the section table, indexed by SectionFamily.
constexpr std::string_view familyNames[] = {
    "equal_angle", "unequal_angle", "channel",    "ibeam",       "tee",
    "c_section",   "z_section",     "round_tube", "square_tube", "rect_tube",
};
// Ties both arrays' lengths to NoFamily's value, so adding a family without a name fails to
// compile. The order of the entries is not checked.
static_assert(std::size(familyNames) == static_cast<std::size_t>(SectionFamily::NoFamily));

SectionFamily familyOf(const catalogue::SectionInfo &section)
{
    for (std::size_t i = 0; i < std::size(familyNames); ++i)
        if (familyNames[i] == section.family)
            return static_cast<SectionFamily>(i);
    return SectionFamily::NoFamily;
}

// The tree of standards, read once from the section table.
struct Tree {
    std::vector<std::vector<StandardLeaf>> leaves; // per category
    std::vector<StandardCategory> categories;
};

const Tree &tree()
{
    static const Tree built = [] {
        Tree t;
        const auto categories = catalogue::sectionCategories();
        // Sizing the outer vector before the loop keeps it from reallocating while categories are
        // added. Returning t moves the outer vector, which leaves every inner buffer where it was,
        // so the spans remain valid.
        t.leaves.resize(categories.size());
        for (std::size_t c = 0; c < categories.size(); ++c) {
            for (const int number : categories[c].leaves) {
                const catalogue::SectionInfo &section = *catalogue::sectionByNumber(number);
                t.leaves[c].push_back({section.text, familyOf(section)});
            }
            // The span is taken only after all of this category's leaves have been pushed, so no
            // later push can move the leaves it points to.
            t.categories.push_back({categories[c].text, categories[c].icon, t.leaves[c]});
        }
        return t;
    }();
    return built;
}

constexpr std::string_view width = catalogue::quantity("B").caption, diameter = catalogue::quantity("d").caption;

// Indexed by SectionFamily, NoFamily excluded.
constexpr FamilyView views[] = {
    {Picture::ImRUgolok, false, false, true, width},  // EqualAngle
    {Picture::ImNUgolok, true, false, true, width},   // UnequalAngle
    {Picture::ImShveller, true, true, true, width},   // Channel
    {Picture::ImDvutavr, true, true, true, width},    // IBeam
    {Picture::ImTavr, true, true, true, width},       // Tee
    {Picture::ImC, true, false, true, width},         // CSection
    {Picture::ImZ, true, false, true, width},         // ZSection
    {Picture::ImKrug, false, false, false, diameter}, // RoundTube
    {Picture::ImKvadrat, false, false, true, width},  // SquareTube
    {Picture::ImRect, true, false, true, width},      // RectTube
};
static_assert(std::size(views) == static_cast<std::size_t>(SectionFamily::NoFamily));

} // namespace

std::span<const StandardCategory> standards()
{
    return tree().categories;
}

SectionFamily resolveFamily(std::string_view cp1251Text)
{
    const catalogue::SectionInfo *section = catalogue::sectionByType(cp1251Text);
    return section ? familyOf(*section) : SectionFamily::NoFamily;
}

std::optional<FamilyView> familyView(SectionFamily family)
{
    // NoFamily's value equals the length of views, so it must be turned away before indexing.
    if (family == SectionFamily::NoFamily)
        return std::nullopt;
    return views[static_cast<std::size_t>(family)];
}

} // namespace browser
