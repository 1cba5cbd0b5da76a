/*
 * Shows an opened catalogue as a filtered record set with a cursor. open shares a new Catalogue
 * and makes every row visible. setFilter parses its expression only when it changes and refills
 * visible_, the ascending stored-row numbers that pass, with current_ an index into it or npos.
 * Reads by visible row map through visible_ to the catalogue, and the name-based reads use the
 * current row. A listener hears rowsReset after open, setFilter and close, and currentChanged when
 * the cursor moves.
 */
#include "catalogue/dataset.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "filter.h"
#include "packet_format.h"

namespace catalogue {

void CatalogueDataSet::open(std::span<const std::byte> block)
{
    auto store = std::make_shared<const Catalogue>(block); // throws, changing nothing
    const std::size_t rows = store->rowCount();
    std::vector<std::uint32_t> visible(rows);
    std::iota(visible.begin(), visible.end(), std::uint32_t{0});

    store_ = std::move(store);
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
    store_.reset();
    visible_ = {};
    filter_.clear();
    condition_.reset();
    current_ = npos;
    // Closing a set that is already closed sends no reset.
    if (wasActive)
        notifyReset();
}

void CatalogueDataSet::setFilter(std::string_view expression)
{
    if (!active_)
        throw CatalogueError("The catalogue is not open, so it cannot be filtered.");
    // An unchanged expression skips parsing but still reselects the rows; a blank expression
    // leaves condition_ null, which shows every row.
    if (expression != filter_) {
        auto condition = detail::parseFilter(expression, store_->fields()); // throws, changing nothing
        filter_.assign(expression);
        condition_ = std::move(condition);
    }
    visible_.clear(); // keeps its capacity of every row
    // select appends rows in ascending order, which makeCurrent's binary search needs.
    if (condition_) {
        const detail::Table table{store_.get()};
        condition_->select(table, visible_);
    } else {
        visible_.resize(store_->rowCount());
        std::iota(visible_.begin(), visible_.end(), std::uint32_t{0});
    }
    // The cursor is set directly, so only rowsReset is sent, not currentChanged.
    current_ = visible_.empty() ? npos : 0;
    notifyReset();
}

std::size_t CatalogueDataSet::recordCount() const
{
    return visible_.size();
}

std::size_t CatalogueDataSet::totalCount() const
{
    return store_ ? store_->rowCount() : 0;
}

void CatalogueDataSet::first()
{
    setCurrent(visible_.empty() ? npos : 0);
}

void CatalogueDataSet::last()
{
    setCurrent(visible_.empty() ? npos : visible_.size() - 1);
}

void CatalogueDataSet::next()
{
    // At either end next and prior stay put rather than leaving the rows.
    if (current_ != npos && current_ + 1 < visible_.size())
        setCurrent(current_ + 1);
}

void CatalogueDataSet::prior()
{
    if (current_ != npos && current_ > 0)
        setCurrent(current_ - 1);
}

// A position past the end clamps to the last visible row.
void CatalogueDataSet::moveTo(std::size_t visibleRow)
{
    if (visible_.empty())
        setCurrent(npos);
    else
        setCurrent(visibleRow < visible_.size() ? visibleRow : visible_.size() - 1);
}

const std::vector<FieldDescriptor> &CatalogueDataSet::fields() const
{
    // A closed set has no catalogue, so it reports this empty list.
    static const std::vector<FieldDescriptor> none;
    return store_ ? store_->fields() : none;
}

int CatalogueDataSet::fieldIndex(std::string_view name) const
{
    return detail::findField(fields(), name);
}

std::string_view CatalogueDataSet::text(std::size_t visibleRow, std::size_t field) const
{
    const std::optional<detail::Slot> s = slot(visibleRow, field, TypeCode::Text);
    if (!s)
        return {};
    return {store_->packet() + s->offset, s->length};
}

// A text field gives NaN here rather than being parsed as Catalogue::number does.
double CatalogueDataSet::number(std::size_t visibleRow, std::size_t field) const
{
    const std::optional<detail::Slot> s = slot(visibleRow, field, TypeCode::Double);
    if (!s)
        return std::nan("");
    return detail::getDouble(reinterpret_cast<const std::byte *>(store_->packet() + s->offset));
}

std::size_t CatalogueDataSet::storedRow(std::size_t visibleRow) const
{
    if (visibleRow >= visible_.size())
        throw CatalogueError("A catalogue row outside the visible rows was asked for.");
    return visible_[visibleRow];
}

// Unlike text, a missing current row, an unknown name or a wrong type throws through currentField.
std::string_view CatalogueDataSet::fieldText(std::string_view name) const
{
    return text(current_, currentField(name, TypeCode::Text));
}

double CatalogueDataSet::fieldNumber(std::string_view name) const
{
    return number(current_, currentField(name, TypeCode::Double));
}

// A stored row hidden by the filter returns false and leaves the cursor where it was.
bool CatalogueDataSet::makeCurrent(std::size_t storedRow)
{
    const auto at = std::lower_bound(visible_.begin(), visible_.end(), storedRow);
    if (at == visible_.end() || *at != storedRow)
        return false;
    setCurrent(std::size_t(at - visible_.begin()));
    return true;
}

// Bad positions throw and a type mismatch gives nullopt; when closed, visible_ is empty, so the
// check throws before the absent catalogue is touched.
std::optional<detail::Slot> CatalogueDataSet::slot(std::size_t visibleRow, std::size_t field, TypeCode type) const
{
    if (visibleRow >= visible_.size() || field >= fields().size())
        throw CatalogueError("A catalogue value outside the visible rows was asked for.");
    if (store_->fields()[field].type != type)
        return std::nullopt;
    return store_->slot(visible_[visibleRow], field);
}

std::size_t CatalogueDataSet::currentField(std::string_view name, TypeCode type) const
{
    if (current_ == npos)
        throw CatalogueError("No catalogue row is current.");
    const int field = fieldIndex(name);
    if (field < 0)
        throw CatalogueError("The catalogue has no field '" + std::string(name) + "'.");
    if (fields()[static_cast<std::size_t>(field)].type != type)
        throw CatalogueError(
            "The catalogue field '" + std::string(name)
            + (type == TypeCode::Text ? "' holds numbers, not texts." : "' holds texts, not numbers."));
    return static_cast<std::size_t>(field);
}

void CatalogueDataSet::notifyReset()
{
    if (listener_)
        listener_->rowsReset();
}

// Moving to the same position notifies no one, so listeners hear only real moves.
void CatalogueDataSet::setCurrent(std::size_t position)
{
    if (position == current_)
        return;
    current_ = position;
    if (listener_)
        listener_->currentChanged();
}

} // namespace catalogue
