#include "catalogue/dataset.h"

#include <cmath>
#include <numeric>

#include "filter.h"
#include "packet_format.h"

namespace catalogue {
namespace {

// Keeps, for every value, where it lies: offsets count from the packet's first byte,
// which fits 32 bits because the packet length does.
struct SlotSink {
    detail::Slot *slots;
    std::size_t rowCount;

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

void CatalogueDataSet::open(std::span<const std::byte> block)
{
    detail::Layout layout = detail::readLayout(block);
    const std::size_t rows = layout.rowCount;
    // Every slot is written by the walk below; no need to clear them first.
    auto slots = std::make_unique_for_overwrite<detail::Slot[]>(rows * layout.fields.size());
    SlotSink sink{slots.get(), rows};
    detail::readRows(block, layout, sink);

    std::vector<std::uint32_t> visible(rows);
    std::iota(visible.begin(), visible.end(), std::uint32_t{0});

    block_ = block;
    fields_ = std::move(layout.fields);
    rowCount_ = rows;
    slots_ = std::move(slots);
    visible_ = std::move(visible);
    filter_.clear();
    condition_.reset();
    current_ = rows > 0 ? 0 : npos;
    active_ = true;
    notifyReset();
}

void CatalogueDataSet::close()
{
    const bool wasActive = active_;
    active_ = false;
    block_ = {};
    fields_.clear();
    rowCount_ = 0;
    slots_.reset();
    visible_ = {};
    filter_.clear();
    condition_.reset();
    current_ = npos;
    if (wasActive)
        notifyReset();
}

void CatalogueDataSet::setFilter(std::string_view expression)
{
    if (!active_)
        throw CatalogueError("The catalogue is not open, so it cannot be filtered.");
    if (expression != filter_) {
        auto condition = detail::parseFilter(expression, fields_); // throws, changing nothing
        filter_.assign(expression);
        condition_ = std::move(condition);
    }
    visible_.clear(); // keeps its capacity of every row
    if (condition_) {
        const detail::Table table{reinterpret_cast<const char *>(packet()), rowCount_, slots_.get()};
        condition_->select(table, visible_);
    } else {
        visible_.resize(rowCount_);
        std::iota(visible_.begin(), visible_.end(), std::uint32_t{0});
    }
    current_ = visible_.empty() ? npos : 0;
    notifyReset();
}

std::size_t CatalogueDataSet::recordCount() const { return visible_.size(); }

std::size_t CatalogueDataSet::totalCount() const { return rowCount_; }

void CatalogueDataSet::first() { setCurrent(visible_.empty() ? npos : 0); }

void CatalogueDataSet::last() { setCurrent(visible_.empty() ? npos : visible_.size() - 1); }

void CatalogueDataSet::next()
{
    if (current_ != npos && current_ + 1 < visible_.size())
        setCurrent(current_ + 1);
}

void CatalogueDataSet::prior()
{
    if (current_ != npos && current_ > 0)
        setCurrent(current_ - 1);
}

void CatalogueDataSet::moveTo(std::size_t visibleRow)
{
    if (visible_.empty())
        setCurrent(npos);
    else
        setCurrent(visibleRow < visible_.size() ? visibleRow : visible_.size() - 1);
}

const std::vector<FieldDescriptor> &CatalogueDataSet::fields() const { return fields_; }

int CatalogueDataSet::fieldIndex(std::string_view name) const { return detail::findField(fields_, name); }

std::string_view CatalogueDataSet::text(std::size_t visibleRow, std::size_t field) const
{
    const detail::Slot *s = slot(visibleRow, field, TypeCode::Text);
    if (!s)
        return {};
    return {reinterpret_cast<const char *>(packet() + s->offset), s->length};
}

double CatalogueDataSet::number(std::size_t visibleRow, std::size_t field) const
{
    const detail::Slot *s = slot(visibleRow, field, TypeCode::Double);
    if (!s)
        return std::nan("");
    return detail::getDouble(packet() + s->offset);
}

std::size_t CatalogueDataSet::storedRow(std::size_t visibleRow) const
{
    if (visibleRow >= visible_.size())
        throw CatalogueError("A catalogue row outside the visible rows was asked for.");
    return visible_[visibleRow];
}

std::string_view CatalogueDataSet::fieldText(std::string_view name) const
{
    return text(current_, currentField(name, TypeCode::Text));
}

double CatalogueDataSet::fieldNumber(std::string_view name) const
{
    return number(current_, currentField(name, TypeCode::Double));
}

const std::byte *CatalogueDataSet::packet() const { return block_.data() + detail::kLengthWord; }

const detail::Slot *CatalogueDataSet::slot(std::size_t visibleRow, std::size_t field, TypeCode type) const
{
    if (visibleRow >= visible_.size() || field >= fields_.size())
        throw CatalogueError("A catalogue value outside the visible rows was asked for.");
    if (fields_[field].type != type)
        return nullptr;
    return &slots_[field * rowCount_ + visible_[visibleRow]];
}

std::size_t CatalogueDataSet::currentField(std::string_view name, TypeCode type) const
{
    if (current_ == npos)
        throw CatalogueError("No catalogue row is current.");
    const int field = fieldIndex(name);
    if (field < 0)
        throw CatalogueError("The catalogue has no field '" + std::string(name) + "'.");
    if (fields_[static_cast<std::size_t>(field)].type != type)
        throw CatalogueError("The catalogue field '" + std::string(name) +
                             (type == TypeCode::Text ? "' holds numbers, not texts." : "' holds texts, not numbers."));
    return static_cast<std::size_t>(field);
}

void CatalogueDataSet::notifyReset()
{
    if (listener_)
        listener_->rowsReset();
}

void CatalogueDataSet::setCurrent(std::size_t position)
{
    if (position == current_)
        return;
    current_ = position;
    if (listener_)
        listener_->currentChanged();
}

} // namespace catalogue
