#pragma once

// The stored packet's layout, shared by the public reader, the writer and the data set,
// which walks the rows itself to keep only offsets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/errors.h"
#include "catalogue/packet.h"

namespace catalogue::detail {

inline constexpr std::array<std::uint8_t, 4> kSignature = {0x96, 0x19, 0xE0, 0xBD};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::uint32_t kHeaderSize = 24;
inline constexpr std::uint32_t kAttributes = 3;
inline constexpr std::size_t kLengthWord = 4; // the block's length word before the packet

inline std::uint16_t get16(const std::byte *p)
{
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(p[0]) | std::to_integer<unsigned>(p[1]) << 8);
}

inline std::uint32_t get32(const std::byte *p)
{
    return std::to_integer<std::uint32_t>(p[0]) | std::to_integer<std::uint32_t>(p[1]) << 8
           | std::to_integer<std::uint32_t>(p[2]) << 16 | std::to_integer<std::uint32_t>(p[3]) << 24;
}

double getDouble(const std::byte *p);

// Number of field status bytes of a row: 2 bits per field.
inline std::size_t statusBytes(std::size_t fieldCount)
{
    return (2 * fieldCount + 7) / 8;
}

// How a field's values are encoded in a row.
struct FieldCodec {
    bool text = false;
    std::uint8_t prefix = 0;              // text: width of the length prefix in bytes
    std::uint32_t maxLength = UINT32_MAX; // text: the field's WIDTH, when it declares one
};

// Everything before the rows, checked. Offsets are block offsets.
struct Layout {
    std::vector<FieldDescriptor> fields;
    std::vector<Property> properties;
    std::vector<FieldCodec> codecs;
    std::size_t rowCount = 0;
    std::size_t firstRow = 0; // block offset of the first row
    std::size_t end = 0;      // block offset just after the packet
};

Layout readLayout(std::span<const std::byte> block);

[[noreturn]] void throwRowError(const Layout &layout, std::size_t row, std::size_t field, std::size_t offset,
                                const std::string &what);

// Walks every row, checking each against the end of the packet and the statuses, and
// hands each value to the sink: sink.number(row, field, offset) for a double,
// sink.text(row, field, offset, length) for a text (offset of its first character).
template <class Sink> void readRows(std::span<const std::byte> block, const Layout &layout, Sink &sink)
{
    const std::byte *const base = block.data();
    const std::size_t end = layout.end;
    const std::size_t fieldCount = layout.fields.size();
    const std::size_t status = statusBytes(fieldCount);
    const FieldCodec *const codecs = layout.codecs.data();
    std::size_t pos = layout.firstRow;
    for (std::size_t row = 0; row < layout.rowCount; ++row) {
        if (end - pos < 1 + status)
            throwRowError(layout, row, SIZE_MAX, pos, "the row's status bytes run past the end of the packet");
        if (base[pos] != std::byte{0})
            throwRowError(layout, row, SIZE_MAX, pos, "the row status is not zero");
        for (std::size_t i = 1; i <= status; ++i) {
            if (base[pos + i] != std::byte{0})
                throwRowError(layout, row, SIZE_MAX, pos + i, "a field status is not zero");
        }
        pos += 1 + status;
        for (std::size_t field = 0; field < fieldCount; ++field) {
            const FieldCodec &codec = codecs[field];
            if (!codec.text) {
                if (end - pos < 8)
                    throwRowError(layout, row, field, pos, "the number runs past the end of the packet");
                sink.number(row, field, pos);
                pos += 8;
                continue;
            }
            if (end - pos < codec.prefix)
                throwRowError(layout, row, field, pos, "the text length runs past the end of the packet");
            std::size_t length = std::to_integer<std::size_t>(base[pos]);
            if (codec.prefix == 2)
                length = get16(base + pos);
            else if (codec.prefix == 4)
                length = get32(base + pos);
            if (length > codec.maxLength)
                throwRowError(layout, row, field, pos,
                              "the text length " + std::to_string(length) + " exceeds the field's WIDTH "
                                  + std::to_string(codec.maxLength));
            if (end - pos - codec.prefix < length)
                throwRowError(layout, row, field, pos,
                              "the text of " + std::to_string(length) + " bytes runs past the end of the packet");
            pos += codec.prefix;
            sink.text(row, field, pos, length);
            pos += length;
        }
    }
    if (pos != end)
        throw PacketError(std::to_string(end - pos) + " bytes are left over after the last row", pos);
}

} // namespace catalogue::detail
