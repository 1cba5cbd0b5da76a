/*
 * Indexes a packet of catalogue rows in place. The constructor reads the layout, then walks every
 * row once to record each value's offset and length in a field-major slot array. Text values come
 * back as views into the block. A column's numbers are decoded on first request, once per field
 * under call_once, and cached for later calls. Stored doubles are read as binary; text fields go
 * through parseStoredNumber, which yields NaN for anything that is not a plain fixed-point number.
 */
#include "catalogue/store.h"

#include <charconv>
#include <cmath>

#include "filter.h"
#include "packet_format.h"

namespace catalogue {
namespace {

// Keeps, for every value, where it lies: offsets count from the packet's first byte,
// which fits 32 bits because the packet length does.
struct SlotSink {
    detail::Slot *slots;
    std::size_t rowCount;

    // Slots are stored field by field, so row r of field f sits at f * rowCount + r: with 3 rows,
    // field 1, row 2 is slot 5. Every number takes 8 bytes.
    void number(std::size_t row, std::size_t field, std::size_t offset)
    {
        slots[field * rowCount + row] = {static_cast<std::uint32_t>(offset - detail::kLengthWord), 8};
    }
    void text(std::size_t row, std::size_t field, std::size_t offset, std::size_t length)
    {
        slots[field * rowCount + row] = {static_cast<std::uint32_t>(offset - detail::kLengthWord),
                                         static_cast<std::uint32_t>(length)};
    }
};

} // namespace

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
    // chars_format::fixed takes no exponent, so "1e3" stops at 'e' and fails the end check below,
    // giving NaN.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nan("");
    return value;
}

Catalogue::Catalogue(std::span<const std::byte> block)
{
    detail::Layout layout = detail::readLayout(block);
    const std::size_t rows = layout.rowCount;
    // Every slot is written by the walk below; no need to clear them first.
    slots_ = std::make_unique_for_overwrite<detail::Slot[]>(rows * layout.fields.size());
    SlotSink sink{slots_.get(), rows};
    detail::readRows(block, layout, sink);

    // Only the span is kept, so the block must outlive this Catalogue: text() and column() read
    // straight from it.
    block_ = block;
    fields_ = std::move(layout.fields);
    rowCount_ = rows;
    columns_ = std::make_unique<Column[]>(fields_.size());
}

int Catalogue::fieldIndex(std::string_view name) const { return detail::findField(fields_, name); }

const char *Catalogue::packet() const
{
    return reinterpret_cast<const char *>(block_.data() + detail::kLengthWord);
}

const detail::Slot &Catalogue::slot(std::size_t row, std::size_t field) const
{
    if (row >= rowCount_ || field >= fields_.size())
        throw CatalogueError("A catalogue value outside the stored rows was asked for.");
    return slots_[field * rowCount_ + row];
}

std::string_view Catalogue::text(std::size_t row, std::size_t field) const
{
    const detail::Slot &s = slot(row, field);
    // A number field yields an empty view, not its raw bytes.
    if (fields_[field].type != TypeCode::Text)
        return {};
    return {packet() + s.offset, s.length};
}

std::span<const double> Catalogue::column(std::size_t field) const
{
    if (field >= fields_.size())
        throw CatalogueError("A catalogue field outside the stored fields was asked for.");
    Column &c = columns_[field];
    std::call_once(c.parsed, [&] {
        c.values.resize(rowCount_);
        const detail::Slot *slots = slots_.get() + field * rowCount_;
        const bool isNumber = fields_[field].type == TypeCode::Double;
        for (std::size_t row = 0; row < rowCount_; ++row) {
            const char *at = packet() + slots[row].offset;
            c.values[row] = isNumber ? detail::getDouble(reinterpret_cast<const std::byte *>(at))
                                     : parseStoredNumber({at, slots[row].length});
        }
    });
    return c.values;
}

double Catalogue::number(std::size_t row, std::size_t field) const
{
    // slot() throws for a row out of range, which column() would not check.
    slot(row, field); // range check
    return column(field)[row];
}

} // namespace catalogue
