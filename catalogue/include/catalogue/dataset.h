#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/errors.h"
#include "catalogue/packet.h"
#include "catalogue/catalogue.h"

namespace catalogue {

namespace detail {
class Condition;
} // namespace detail

// The in-memory catalogue as the grid sees it: a filter that chooses the visible rows of
// the store, and a current row among them. Read-only. Texts are Windows-1251 views into
// the block given to open(), which must outlive the data set's use of it.
class CatalogueDataSet {
public:
    // Told about changes, so a view can follow. Called after the change is complete.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void rowsReset() = 0;      // visible rows replaced (filter set, open, close)
        virtual void currentChanged() = 0; // current row moved without the rows changing
    };

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    void setListener(Listener *listener) { listener_ = listener; }

    // Reads the block; on success the data set is active, the filter empty, every row
    // visible and the first current. On failure throws and stays as it was.
    void open(std::span<const std::byte> block);
    // A temporary block would die under the open data set: keep it in a variable that outlives it.
    template <detail::TemporaryBytes Bytes> void open(Bytes &&) = delete;
    void close();
    bool active() const { return active_; }

    // The catalogue's file: kept, never read or written.
    void setFileName(std::string path) { fileName_ = std::move(path); }
    const std::string &fileName() const { return fileName_; }

    // Replaces the filter (Windows-1251), an expression of catalogue/expression.h: empty, or
    // comparisons joined by AND. Field = 'text' (spaces allowed around '=', '' inside the
    // quotes for one quote) holds when the value equals text byte for byte, or, when text
    // has at least 2 characters and ends with '*', begins with text without that '*'.
    // Field < number (and =, <>, <=, >, >=) compares the value read as a number.
    // Afterwards the first visible row is current, even when the text did not change.
    // Throws FilterError for a malformed expression or an unknown field, changing nothing.
    void setFilter(std::string_view expression);
    const std::string &filter() const { return filter_; }

    std::size_t recordCount() const; // visible rows
    std::size_t totalCount() const;  // all rows

    // Position of the current row among the visible rows; npos when none is visible.
    std::size_t current() const { return current_; }
    // Moves notify currentChanged() only when the current row actually moves.
    void first();
    void last();
    void next();                         // stays on the last row
    void prior();                        // stays on the first row
    void moveTo(std::size_t visibleRow); // clamped to the visible rows

    const std::vector<FieldDescriptor> &fields() const;
    int fieldIndex(std::string_view name) const; // case-insensitive; -1 when unknown

    // Values of visible rows; row < recordCount(), field < fields().size(), else
    // CatalogueError. text() of a number field is empty; number() of a text field is NaN.
    std::string_view text(std::size_t visibleRow, std::size_t field) const;
    double number(std::size_t visibleRow, std::size_t field) const;
    std::size_t storedRow(std::size_t visibleRow) const;

    // Makes the given stored row current when it is visible, as moveTo() would; returns
    // false, changing nothing, when it is not visible or the data set is closed.
    bool makeCurrent(std::size_t storedRow);

    // The store the rows come from: every row, filter or not. Null while closed. Holding it
    // keeps it alive after close(); the block must still outlive it.
    std::shared_ptr<const Catalogue> store() const { return store_; }

    // The current row's field by name. Throws CatalogueError when no row is current or
    // the field is unknown.
    std::string_view fieldText(std::string_view name) const;
    double fieldNumber(std::string_view name) const;

private:
    void notifyReset();
    void setCurrent(std::size_t position);
    // The slot of a visible row's value, or null when the field is not of the given type.
    // Throws CatalogueError outside the visible rows or the fields.
    std::optional<detail::Slot> slot(std::size_t visibleRow, std::size_t field, TypeCode type) const;
    // The current row's field of that name and type, or CatalogueError saying what is amiss.
    std::size_t currentField(std::string_view name, TypeCode type) const;

    Listener *listener_ = nullptr;
    bool active_ = false;
    std::string fileName_;
    std::string filter_;
    std::shared_ptr<const detail::Condition> condition_; // null: every row
    std::size_t current_ = npos;
    std::shared_ptr<const Catalogue> store_;
    std::vector<std::uint32_t> visible_; // stored rows, ascending
};

} // namespace catalogue
