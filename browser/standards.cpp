/*
 * Holds the fixed tree of standards: categories in display order, each with an icon index and its
 * leaf sections, and each leaf tagged with a section family. A family maps to a FamilyView, which
 * gives the picture and grid columns shown for it. resolveFamily turns a section text in CP1251,
 * as the catalogue's Type field stores it, back into its family. It matches against a list of
 * CP1251 keys, built once, from the same UTF-8 leaf texts that fill the tree.
 */
#include "standards.h"

#include <vector>

#include "catalogue/cp1251.h"

namespace browser {

namespace {

using F = SectionFamily;

// Leaf texts must match the catalogue's section texts exactly, letter for letter and after
// conversion to CP1251. They are the lookup key for both the section facts and the family, so any
// spelling here is part of that key.
constexpr StandardLeaf angles[] = {
    {"Уголки равнополочные по ГОСТ 8509-93", F::EqualAngle},
    {"Уголки неравнополчные по ГОСТ 8510-86", F::UnequalAngle},
};

constexpr StandardLeaf channels[] = {
    {"Швеллеры с уклоном полок по ГОСТ 8240-97", F::Channel},
    {"Швеллеры с параллельными гранями полок по ГОСТ 8240-97", F::Channel},
    {"Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76", F::Channel},
    {"Швеллеры гнутые из стали С235-С245 по ГОСТ 8278-83", F::Channel},
    {"Швеллеры гнутые из стали С255-С375 по ГОСТ 8278-83", F::Channel},
};

constexpr StandardLeaf iBeams[] = {
    {"Двутавры с уклоном полок по ГОСТ 8239-89", F::IBeam},
    {"Двутавры нормальные (Б) по ГОСТ 26020-83", F::IBeam},
    {"Двутавры широкополочные по ГОСТ 26020-83", F::IBeam},
    {"Двутавры колонные по ГОСТ 26020-83", F::IBeam},
    {"Двутавры дополнительной серии по ГОСТ 26020-83", F::IBeam},
    {"Двутавры тонкостенные с узкими полками по ТУ 14-2-205-76", F::IBeam},
    {"Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*", F::IBeam},
    {"Двутавры нормальные (Б) по СТО АСЧМ 20-93", F::IBeam},
    {"Двутавры широкополочные по СТО АСЧМ 20-93", F::IBeam},
    {"Двутавры колонные по СТО АСЧМ 20-93", F::IBeam},
};

constexpr StandardLeaf tees[] = {
    {"Тавры с параллельными гранями полок по ТУ 14-2-685-86", F::Tee},
    {"Тавры широкополочные по ТУ 14-2-685-86", F::Tee},
    {"Тавры колонные по ТУ 14-2-685-86", F::Tee},
};

// The seamless tubes are written with the Latin p in "Тpубы": it is the section's key.
constexpr StandardLeaf roundTubes[] = {
    {"Трубы электросварные по ГОСТ 10704-91", F::RoundTube},
    {"Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78", F::RoundTube},
    {"Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>", F::RoundTube},
};

constexpr StandardLeaf squareTubes[] = {
    {"Трубчатые балки квадратной формы сечения по EN 10219 <РАУТАРУУККИ>", F::SquareTube},
    {"Гнутые замкнутые сварные профили квадратного сечения по ТУ 36-2287-80", F::SquareTube},
    {"Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003", F::SquareTube},
};

constexpr StandardLeaf rectTubes[] = {
    {"Трубчатые балки прямоугольной формы сечения по EN 10219 <РАУТАРУУККИ>", F::RectTube},
    {"Гнутые замкнутые сварные профили прямоугольного сечения по ТУ 36-2287-80", F::RectTube},
    {"Гнутые замкнутые сварные профили прямоугольного сечения по ГОСТ 30245-2003", F::RectTube},
};

constexpr StandardLeaf cSections[] = {
    {"Гнутые равнополочные С-образные профили по ГОСТ 8282-83* и ТУ 67-559-83", F::CSection},
};

constexpr StandardLeaf zSections[] = {
    {"Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С235-С245", F::ZSection},
    {"Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С255-С375", F::ZSection},
};

// Categories in the order the tree shows them. The number is an index into the tree's icon list
// (ImageList1 in TForm1), so it must stay below that list's size of 9.
constexpr StandardCategory table[] = {
    {"Уголки", 7, angles},
    {"Швеллеры", 0, channels},
    {"Двутавры", 1, iBeams},
    {"Тавры", 8, tees},
    {"Круглые трубы", 4, roundTubes},
    {"Квадратные трубы", 5, squareTubes},
    {"Прямоугольные трубы", 6, rectTubes},
    {"Гнутые С-образные профили", 2, cSections},
    {"Гнутые Z-образные профили", 3, zSections},
};

// Indexed by SectionFamily, NoFamily excluded.
constexpr FamilyView views[] = {
    {Picture::ImRUgolok, false, false, true, "b, см"},   // EqualAngle
    {Picture::ImNUgolok, true, false, true, "b, см"},    // UnequalAngle
    {Picture::ImShveller, true, true, true, "b, см"},    // Channel
    {Picture::ImDvutavr, true, true, true, "b, см"},     // IBeam
    {Picture::ImTavr, true, true, true, "b, см"},        // Tee
    {Picture::ImC, true, false, true, "b, см"},          // CSection
    {Picture::ImZ, true, false, true, "b, см"},          // ZSection
    {Picture::ImKrug, false, false, false, "d, см"},     // RoundTube
    {Picture::ImKvadrat, false, false, true, "b, см"},   // SquareTube
    {Picture::ImRect, true, false, true, "b, см"},       // RectTube
};
// Together with the per-row family comments, this keeps views one-to-one with the families before
// NoFamily. familyView can then index the array by the enum value without a bounds check, and
// adding a family without a view fails to compile.
static_assert(std::size(views) == static_cast<std::size_t>(SectionFamily::NoFamily));

// One leaf's text already converted to CP1251, so each lookup compares bytes with no conversion.
struct Key {
    std::string cp1251;
    SectionFamily family;
};

// Built once, on the first call, and then shared; initialising a function-local static is
// thread-safe in C++. The keys follow table order, so when two leaves have the same text,
// resolveFamily returns the family of the first.
const std::vector<Key> &keys()
{
    static const std::vector<Key> all = [] {
        std::vector<Key> result;
        for (const StandardCategory &category : table)
            for (const StandardLeaf &leaf : category.leaves)
                result.push_back({catalogue::utf8ToCp1251(leaf.text), leaf.family});
        return result;
    }();
    return all;
}

} // namespace

std::span<const StandardCategory> standards()
{
    return table;
}

// A linear search over every leaf. Any text not in the table, including a category name, gives
// NoFamily.
SectionFamily resolveFamily(std::string_view cp1251Text)
{
    for (const Key &key : keys())
        if (key.cp1251 == cp1251Text)
            return key.family;
    return SectionFamily::NoFamily;
}

// NoFamily gets no view, and callers take that to mean no picture at all.
std::optional<FamilyView> familyView(SectionFamily family)
{
    if (family == SectionFamily::NoFamily)
        return std::nullopt;
    return views[static_cast<std::size_t>(family)];
}

} // namespace browser
