/*
 * Indexes a catalogue block so each stored value can be found by row and field. The constructor
 * reads the layout, records where each row begins and keeps each field's length-prefix width. walk
 * then steps from a row's start across the earlier fields to the wanted one. text and slot walk
 * one value after a bounds check, while slotColumn and column walk a whole field once, under that
 * field's once-flag, and keep the slots or numbers for every later call.
 */
#include "catalogue/catalogue.h"

#include <charconv>
#include <cmath>

#include "filter.h"
#include "packet_format.h"

namespace catalogue {
namespace {

// Keeps where each row's first value starts; offsets count from the packet's first byte,
// which fits 32 bits because the packet length does.
struct RowStartSink {
    // Must hold one entry per row; the walk writes each of them.
    std::uint32_t *starts;
    std::size_t firstPrefix; // the first field's length prefix; 0 for a number

    void number(std::size_t row, std::size_t field, std::size_t offset)
    {
        // The reported offset counts from the block, which has a length word before the packet, so
        // subtracting that word makes the start packet-relative.
        if (field == 0)
            starts[row] = static_cast<std::uint32_t>(offset - detail::kLengthWord);
    }
    void text(std::size_t row, std::size_t field, std::size_t offset, std::size_t)
    {
        // Text starts also step back over the first field's prefix, so walk reads that length
        // itself: a value at block byte 30 behind a 2-byte prefix gives a start of 28 less the
        // length word.
        if (field == 0)
            starts[row] = static_cast<std::uint32_t>(offset - firstPrefix - detail::kLengthWord);
    }
};

} // namespace

// Reads a stored text as a number: surrounding spaces go and the rest must be a whole plain
// decimal, otherwise NaN. " 12.5 " gives 12.5, while "", "+3" and "1e5" give NaN, the last because
// fixed format stops at the 'e'.
double parseStoredNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars takes no sign but '-', and no "inf" or "nan" should pass as a value.
    if (text.empty() || !(text.front() == '-' || text.front() == '.' || (text.front() >= '0' && text.front() <= '9')))
        return std::nan("");
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nan("");
    return value;
}

// Only the span is kept, so the block must outlive the catalogue; every slot and text view points
// into it.
Catalogue::Catalogue(std::span<const std::byte> block)
{
    detail::Layout layout = detail::readLayout(block);
    const std::size_t rows = layout.rowCount;
    // Every start is written by the walk below; no need to clear them first.
    rowStarts_ = std::make_unique_for_overwrite<std::uint32_t[]>(rows);
    RowStartSink sink{rowStarts_.get(), layout.codecs.empty() ? std::size_t{0} : layout.codecs.front().prefix};
    detail::readRows(block, layout, sink);

    // Numbers get 0 here, which walk reads as an 8-byte value with no prefix.
    prefixes_.reserve(layout.codecs.size());
    for (const detail::FieldCodec &codec : layout.codecs)
        prefixes_.push_back(codec.text ? codec.prefix : 0);
    block_ = block;
    fields_ = std::move(layout.fields);
    rowCount_ = rows;
    columns_ = std::make_unique<Column[]>(fields_.size());
}

int Catalogue::fieldIndex(std::string_view name) const
{
    return detail::findField(fields_, name);
}

const char *Catalogue::packet() const
{
    return reinterpret_cast<const char *>(block_.data() + detail::kLengthWord);
}

// Each prefix of 1, 2 or 4 bytes holds its value's length; any other width, 0 for numbers, means
// an 8-byte value. With a text of length 3 behind a 1-byte prefix as field 0 and a number as field
// 1, field 1 is found at start+4 with length 8. Bounds are not checked here.
detail::Slot Catalogue::walk(std::size_t row, std::size_t field) const
{
    const auto *const base = reinterpret_cast<const std::byte *>(packet());
    std::uint32_t at = rowStarts_[row];
    for (std::size_t f = 0;; ++f) {
        const std::uint8_t prefix = prefixes_[f];
        std::uint32_t length = 8;
        if (prefix == 1)
            length = std::to_integer<std::uint32_t>(base[at]);
        else if (prefix == 2)
            length = detail::get16(base + at);
        else if (prefix == 4)
            length = detail::get32(base + at);
        at += prefix;
        if (f == field)
            return {at, length};
        at += length;
    }
}

detail::Slot Catalogue::slot(std::size_t row, std::size_t field) const
{
    if (row >= rowCount_ || field >= fields_.size())
        throw CatalogueError("A catalogue value outside the stored rows was asked for.");
    return walk(row, field);
}

// The field is not checked here. The first call walks every row; later calls, and calls that
// waited inside call_once, reuse the array.
const detail::Slot *Catalogue::slotColumn(std::size_t field) const
{
    Column &c = columns_[field];
    std::call_once(c.locating, [&] {
        c.located = std::make_unique_for_overwrite<detail::Slot[]>(rowCount_);
        for (std::size_t row = 0; row < rowCount_; ++row)
            c.located[row] = walk(row, field);
    });
    return c.located.get();
}

std::string_view Catalogue::text(std::size_t row, std::size_t field) const
{
    const detail::Slot s = slot(row, field);
    if (fields_[field].type != TypeCode::Text)
        return {};
    return {packet() + s.offset, s.length};
}

// Double fields read their 8 stored bytes and text fields go through parseStoredNumber, so a
// non-numeric text is NaN in the column. The span lives as long as the catalogue.
std::span<const double> Catalogue::column(std::size_t field) const
{
    if (field >= fields_.size())
        throw CatalogueError("A catalogue field outside the stored fields was asked for.");
    Column &c = columns_[field];
    std::call_once(c.parsed, [&] {
        c.values.resize(rowCount_);
        const bool isNumber = fields_[field].type == TypeCode::Double;
        for (std::size_t row = 0; row < rowCount_; ++row) {
            const detail::Slot s = walk(row, field);
            const char *at = packet() + s.offset;
            c.values[row] = isNumber ? detail::getDouble(reinterpret_cast<const std::byte *>(at))
                                     : parseStoredNumber({at, s.length});
        }
    });
    return c.values;
}

double Catalogue::number(std::size_t row, std::size_t field) const
{
    if (row >= rowCount_)
        throw CatalogueError("A catalogue value outside the stored rows was asked for.");
    return column(field)[row];
}

} // namespace catalogue
