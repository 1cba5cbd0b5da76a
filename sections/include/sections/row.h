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

// A profile's dimensions in millimetres, keyed by the dimension tables' column names.
using Dimensions = std::map<std::string, double, std::less<>>;

// The catalogue fields a profile's geometry gives, in stored field order.
inline constexpr std::array<std::string_view, 19> valueFields = {
    "Wx", "Ix", "I0x", "Wy", "Iy", "I0y", "Sx", "Ts", "P", "H", "B", "Tf", "R", "Hef", "Bef", "Sb", "It", "Sy", "A",
};

// Texts of valueFields, in that order, exactly as stored in the catalogue.
using RowTexts = std::array<std::string, valueFields.size()>;

// Computes and writes every value of one profile. Throws std::invalid_argument when a
// dimension the kind needs is missing or the geometry is impossible.
RowTexts computeRow(Kind kind, const Dimensions &dimensions);

} // namespace sections
