#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/errors.h"

namespace catalogue {

// Type codes of field descriptors and property values in a stored packet.
enum class TypeCode : std::uint16_t {
    Int32 = 0x0001,  // property values only (LCID)
    Int16 = 0x0002,  // property values only (WIDTH)
    Double = 0x0004, // field size 8
    Text = 0x0049,   // field size = width of the length prefix in bytes (1 in the catalogue)
};

// A named property; only integer values occur (WIDTH as Int16, LCID as Int32).
struct Property {
    std::string name;
    TypeCode type = TypeCode::Int16;
    std::int32_t value = 0;

    friend bool operator==(const Property &, const Property &) = default;
};

struct FieldDescriptor {
    std::string name;
    std::uint16_t size = 0;
    TypeCode type = TypeCode::Text;
    std::uint16_t attributes = 0;
    std::vector<Property> properties;

    friend bool operator==(const FieldDescriptor &, const FieldDescriptor &) = default;
};

// A row value: a double for number fields, Windows-1251 bytes for text fields.
// Texts returned by the reader are views into the block passed to it.
using Value = std::variant<double, std::string_view>;

struct Packet {
    std::vector<FieldDescriptor> fields;
    std::vector<Property> properties; // data-set properties
    std::size_t rowCount = 0;
    std::vector<Value> values; // rowCount * fields.size(), row after row, in stored order

    const Value &at(std::size_t row, std::size_t field) const { return values[row * fields.size() + field]; }
};

// Reads a stored block: the 4-byte packet length, then the packet. Throws PacketError
// naming what is wrong and where. The block must outlive the returned texts.
Packet readPacket(std::span<const std::byte> block);

// Writes the stored block (length word included) for the given fields, data-set
// properties and rows; each row holds one value per field, of the field's kind.
// Throws CatalogueError for a row that does not fit its fields (wrong kind, text too long).
std::vector<std::byte> writePacket(const std::vector<FieldDescriptor> &fields, const std::vector<Property> &properties,
                                   const std::vector<std::vector<Value>> &rows);

} // namespace catalogue
