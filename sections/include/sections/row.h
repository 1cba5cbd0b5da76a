#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sections {

// Profile kinds as the dimension tables name them. Welded and seamless round tubes differ
// in what they store and in how their values are written.
enum class Kind {
    EqualAngle,        // "equal_angle":        b, t, R, r
    UnequalAngle,      // "unequal_angle":      h, b, t, R, r
    ChannelSloped,     // "channel_sloped":     h, b, s, t, R, r, slope_percent
    ChannelParallel,   // "channel_parallel":   h, b, s, t, R, r, slope_percent (0)
    BentChannel,       // "bent_channel":       h, b, s, R
    IBeamSloped,       // "ibeam_sloped":       h, b, s, t, R, r, slope_percent
    IBeamParallel,     // "ibeam_parallel":     h, b, s, t, r
    Tee,               // "tee":                h, b, s, t, r
    CSection,          // "c_section":          h, b, c, s, R
    ZSection,          // "z_section":          h, b, s, R
    WeldedRoundTube,   // "round_tube_welded":  D, s
    SeamlessRoundTube, // "round_tube_seamless": D, s
    HollowSection,     // "hollow_section":     h, b, s, R_outer (square and rectangular)
};

// Throws std::invalid_argument for a name not listed above.
Kind kindFromName(std::string_view name);

// Where a standard publishes It or Sy by a convention of its own rather than the
// catalogue's rule for the family (docs/values.md). Named as sections.csv names them; the
// empty name is the family's rule.
enum class TorsionRule {
    Family,      // "":             the family's rule (I-beams: 1.3·Σ b·t³/3)
    RootFillets, // "root_fillets": parallel-flange I-beams with their root fillets, by the
                 //                 formula of the EN 10365 producers' tables
};
enum class SyRule {
    Family,      // "":             the family's rule (I-beams: flanges only, t·b²/4)
    HalfSection, // "half_section": I-beams: the half-section's static moment about y from
                 //                 the outline (flanges, web, root fillets)
};
struct ValueRules {
    TorsionRule it = TorsionRule::Family;
    SyRule sy = SyRule::Family;

    friend bool operator==(const ValueRules &, const ValueRules &) = default;
};

// Throws std::invalid_argument for a name not listed above.
ValueRules valueRulesFromNames(std::string_view it, std::string_view sy);

// Whether the rules can be applied to the kind: root_fillets to parallel-flange I-beams,
// half_section to I-beams; the family's rules to every kind.
bool rulesApply(Kind kind, ValueRules rules);

// A profile's dimensions in millimetres, keyed by the dimension tables' column names.
using Dimensions = std::map<std::string, double, std::less<>>;

// The catalogue fields a profile's geometry gives, in stored field order.
inline constexpr std::array<std::string_view, 19> valueFields = {
    "Wx", "Ix", "I0x", "Wy", "Iy", "I0y", "Sx", "Ts", "P", "H", "B", "Tf", "R", "Hef", "Bef", "Sb", "It", "Sy", "A",
};

// Texts of valueFields, in that order, exactly as stored in the catalogue.
using RowTexts = std::array<std::string, valueFields.size()>;

// Computes and writes every value of one profile, It and Sy by rules. Throws
// std::invalid_argument when a dimension the kind needs is missing, the geometry is
// impossible or the rules do not apply to the kind.
RowTexts computeRow(Kind kind, const Dimensions &dimensions, ValueRules rules = {});

} // namespace sections
