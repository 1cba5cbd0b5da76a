#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/packet.h"

namespace catalogue {

// One field of a catalogue row (ProfileRecord), in stored order. width is the declared
// maximum length of a text field in characters; 0 for the number field Num.
struct RecordField {
    std::string_view name;
    TypeCode type;
    std::uint16_t width;
};

// The 22 fields of a catalogue row, in stored order: the one table of their names, types
// and widths.
// clang-format off
inline constexpr std::array<RecordField, 22> profileFields = {{
    {"Num", TypeCode::Double, 0},
    {"Type", TypeCode::Text, 250},
    {"Marka", TypeCode::Text, 100},
    {"Wx", TypeCode::Text, 50},
    {"Ix", TypeCode::Text, 50},
    {"I0x", TypeCode::Text, 50},
    {"Wy", TypeCode::Text, 50},
    {"Iy", TypeCode::Text, 50},
    {"I0y", TypeCode::Text, 50},
    {"Sx", TypeCode::Text, 50},
    {"Ts", TypeCode::Text, 50},
    {"P", TypeCode::Text, 50},
    {"H", TypeCode::Text, 10},
    {"B", TypeCode::Text, 10},
    {"Tf", TypeCode::Text, 10},
    {"R", TypeCode::Text, 10},
    {"Hef", TypeCode::Text, 10},
    {"Bef", TypeCode::Text, 10},
    {"Sb", TypeCode::Text, 10},
    {"It", TypeCode::Text, 10},
    {"Sy", TypeCode::Text, 50},
    {"A", TypeCode::Text, 10},
}};
// clang-format on

// The locale id the catalogue carries as its data-set property LCID.
inline constexpr std::int32_t catalogueLocale = 1033;

// Descriptors of profileFields as stored: Num a double without properties, every text
// field of size 1 with its WIDTH.
std::vector<FieldDescriptor> profileFieldDescriptors();

// The catalogue's data-set properties: LCID 1033.
std::vector<Property> catalogueProperties();

// The fields after Marka, Wx to A: the values a profile's geometry gives.
inline constexpr std::size_t profileValueCount = profileFields.size() - 3;

// One catalogue row as written, every text in Windows-1251.
struct ProfileRow {
    std::string type;
    std::string marka;
    std::array<std::string, profileValueCount> values; // Wx to A, in stored field order
};

// A block of profileFields holding these rows in order, Num numbering them 1, 2, …: the
// one writer of catalogue rows. Throws CatalogueError for a text longer than its field.
std::vector<std::byte> writeCatalogue(std::span<const ProfileRow> rows);

} // namespace catalogue
