#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/errors.h"
#include "catalogue/packet.h"

namespace catalogue {

namespace detail {
// Where one value lies in the packet: a text's characters, or a number's 8 bytes.
struct Slot {
    std::uint32_t offset; // from the packet's first byte
    std::uint32_t length;
};
} // namespace detail

// Every row of a catalogue block in stored order, read-only. Texts are Windows-1251 views
// into the block, which must outlive the store. Numbers are parsed from a field's texts once
// per field, on first use, so opening pays for nothing it does not read.
//
// Safe to read from several threads at once: the first use of a column is serialised.
class Catalogue {
public:
    // Reads the block. Throws PacketError for a damaged one.
    explicit Catalogue(std::span<const std::byte> block);

    std::size_t rowCount() const { return rowCount_; }
    const std::vector<FieldDescriptor> &fields() const { return fields_; }
    int fieldIndex(std::string_view name) const; // case-insensitive; -1 when unknown

    // A stored row's value; CatalogueError outside the rows or fields. text() of a number
    // field is empty.
    std::string_view text(std::size_t row, std::size_t field) const;

    // A field's values as numbers, one per stored row: a number field's values, or a text
    // field's texts read as decimals with a dot (spaces around allowed). A text that is no
    // number, or is empty, gives NaN. CatalogueError for a field outside the fields.
    std::span<const double> column(std::size_t field) const;
    double number(std::size_t row, std::size_t field) const;

    // For the data set's filter: the packet and the value slots, column after column.
    const char *packet() const;
    const detail::Slot *valueSlots() const { return slots_.get(); }

private:
    struct Column {
        std::once_flag parsed;
        std::vector<double> values;
    };
    const detail::Slot &slot(std::size_t row, std::size_t field) const;

    std::span<const std::byte> block_;
    std::vector<FieldDescriptor> fields_;
    std::size_t rowCount_ = 0;
    std::unique_ptr<detail::Slot[]> slots_; // fields_.size() columns of rowCount_ slots
    std::unique_ptr<Column[]> columns_;     // one per field, filled on first use
};

// Parses a stored value text as a decimal with a dot; NaN when it is not one. Spaces around
// are allowed; nothing else is.
double parseStoredNumber(std::string_view text);

} // namespace catalogue
