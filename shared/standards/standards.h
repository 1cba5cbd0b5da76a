#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace browser {

// The profile families; NoFamily for any text that is not a standard's (the categories).
enum class SectionFamily {
    EqualAngle,
    UnequalAngle,
    Channel,
    IBeam,
    Tee,
    CSection,
    ZSection,
    RoundTube,
    SquareTube,
    RectTube,
    NoFamily,
};

// The pictures of the picture panel, in the order a family view sets them.
enum class Picture { ImRUgolok, ImNUgolok, ImDvutavr, ImTavr, ImShveller, ImZ, ImC, ImKrug, ImKvadrat, ImRect };
inline constexpr std::size_t pictureCount = 10;
inline constexpr std::array<std::string_view, pictureCount> pictureNames = {
    "ImRUgolok", "ImNUgolok", "ImDvutavr", "ImTavr", "ImShveller", "ImZ", "ImC", "ImKrug", "ImKvadrat", "ImRect",
};

// What a family shows: its picture, whether the columns of H, Tf and R are visible,
// and the caption (UTF-8) of the column of B.
struct FamilyView {
    Picture picture;
    bool showH;
    bool showTf;
    bool showR;
    std::string_view captionB;
};

struct StandardLeaf {
    std::string_view text; // UTF-8; in Windows-1251 it is the section's Type, byte for byte
    SectionFamily family;
};

struct StandardCategory {
    std::string_view text; // UTF-8
    int icon;              // index into the tree's icon list
    std::span<const StandardLeaf> leaves;
};

// The standards in tree order: categories, their icons, their leaves and each leaf's
// family, as the section table (catalogue/sectiontable.h) gives them.
std::span<const StandardCategory> standards();

// The family of a section text (Windows-1251), compared byte for byte; NoFamily when the
// text is no leaf's.
SectionFamily resolveFamily(std::string_view cp1251Text);

// The view of a family; none for NoFamily, which only hides the pictures.
std::optional<FamilyView> familyView(SectionFamily family);

} // namespace browser
