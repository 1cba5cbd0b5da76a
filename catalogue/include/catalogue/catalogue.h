#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <ranges>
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

// Bytes a store must not view: a container passed as a temporary, which owns its bytes and
// frees them at the end of the statement that opens the store.
template <typename Bytes>
concept TemporaryBytes = std::ranges::contiguous_range<Bytes> && !std::ranges::borrowed_range<Bytes>;
} // namespace detail

// Every row of a catalogue block in stored order, read-only. Texts are Windows-1251 views
// into the block, which must outlive the store. Opening checks every row and keeps where
// each row starts; a single value is found by walking its row. Where a field's values lie,
// and its numbers parsed from its texts, are kept per field on first use, so opening pays
// for nothing it does not read.
//
// Safe to read from several threads at once: the first use of a column is serialised.
class Catalogue {
public:
    // Reads the block. Throws PacketError for a damaged one.
    explicit Catalogue(std::span<const std::byte> block);
    // A temporary block would die under the store: keep it in a variable that outlives it.
    template <detail::TemporaryBytes Bytes> explicit Catalogue(Bytes &&) = delete;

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

    // For the data set and its filter: the packet, where one value lies (CatalogueError
    // outside the rows or fields), and where every value of a field lies, one slot per
    // stored row (the field must be one of fields()).
    const char *packet() const;
    detail::Slot slot(std::size_t row, std::size_t field) const;
    const detail::Slot *slotColumn(std::size_t field) const;

private:
    struct Column {
        std::once_flag locating;
        std::unique_ptr<detail::Slot[]> located; // rowCount_, on first use
        std::once_flag parsed;
        std::vector<double> values;
    };
    detail::Slot walk(std::size_t row, std::size_t field) const; // unchecked

    std::span<const std::byte> block_;
    std::vector<FieldDescriptor> fields_;
    std::vector<std::uint8_t> prefixes_; // per field: a text's length-prefix bytes; 0 a number
    std::size_t rowCount_ = 0;
    std::unique_ptr<std::uint32_t[]> rowStarts_; // packet offset of each row's first value
    std::unique_ptr<Column[]> columns_;          // one per field
};

// Parses a stored value text as a decimal with a dot; NaN when it is not one. Spaces around
// are allowed; nothing else is.
double parseStoredNumber(std::string_view text);

} // namespace catalogue
