/*
 * Builds Condition objects from parsed comparisons and runs them over a catalogue to pick row
 * numbers. A text comparison checks the bytes at each row's slot, a numeric one tests the field's
 * parsed number column, and several comparisons form an AllOf. select appends matching rows in
 * ascending order, while retain erases failing rows from a given list, so AllOf selects with its
 * first term and narrows with the rest. filterRows gives callers the row list directly, returning
 * every row when nothing is compared.
 */
#include "filter.h"

#include <algorithm>
#include <cstring>

#include "catalogue/expression.h"

namespace catalogue::detail {
namespace {

// A text field compared with a text: equal byte for byte, or, for a pattern of at least
// 2 characters ending in '*', beginning with the pattern less its '*'.
class TextComparison final : public Condition {
public:
    TextComparison(std::size_t field, std::string pattern) : field_(field), text_(std::move(pattern))
    {
        // A lone "*" stays literal; "AB*" matches any text beginning AB, "AB" itself included.
        if (text_.size() >= 2 && text_.back() == '*') {
            prefix_ = true;
            text_.pop_back();
        }
    }

    void select(const Table &table, std::vector<std::uint32_t> &out) const override
    {
        const Slot *const column = table.column(field_);
        const char *const packet = table.packet();
        const char *const text = text_.data();
        const std::size_t n = text_.size();
        const auto rows = static_cast<std::uint32_t>(table.rowCount());
        if (prefix_) {
            for (std::uint32_t r = 0; r < rows; ++r) {
                const Slot s = column[r];
                if (s.length >= n && std::memcmp(packet + s.offset, text, n) == 0)
                    out.push_back(r);
            }
        } else {
            for (std::uint32_t r = 0; r < rows; ++r) {
                const Slot s = column[r];
                if (s.length == n && std::memcmp(packet + s.offset, text, n) == 0)
                    out.push_back(r);
            }
        }
    }

    // Survivors keep their order; each row must be a stored row number.
    void retain(const Table &table, std::vector<std::uint32_t> &rows) const override
    {
        const Slot *const column = table.column(field_);
        std::erase_if(rows, [&](std::uint32_t r) {
            const Slot s = column[r];
            const bool match = prefix_ ? s.length >= text_.size() : s.length == text_.size();
            return !match || std::memcmp(table.packet() + s.offset, text_.data(), text_.size()) != 0;
        });
    }

private:
    std::size_t field_;
    std::string text_;
    bool prefix_ = false;
};

// A field's values read as numbers, compared with a number. A value that is no number
// satisfies no comparison.
class NumberComparison final : public Condition {
public:
    explicit NumberComparison(const Comparison &c) : comparison_(c) {}

    bool holds(double v) const { return catalogue::holds(comparison_, v); }

    // The first filter on a field parses its whole column; later filters reuse it.
    void select(const Table &table, std::vector<std::uint32_t> &out) const override
    {
        const std::span<const double> values = table.store->column(comparison_.field);
        for (std::uint32_t r = 0; r < values.size(); ++r)
            if (holds(values[r]))
                out.push_back(r);
    }

    void retain(const Table &table, std::vector<std::uint32_t> &rows) const override
    {
        const std::span<const double> values = table.store->column(comparison_.field);
        std::erase_if(rows, [&](std::uint32_t r) { return !holds(values[r]); });
    }

private:
    Comparison comparison_;
};

// Comparisons that must all hold: the first selects, the others narrow.
class AllOf final : public Condition {
public:
    explicit AllOf(std::vector<std::unique_ptr<Condition>> terms) : terms_(std::move(terms)) {}

    // Rows gather in a local list because retain would also erase entries already in out.
    // Narrowing stops once no row is left.
    void select(const Table &table, std::vector<std::uint32_t> &out) const override
    {
        std::vector<std::uint32_t> rows;
        terms_.front()->select(table, rows);
        for (std::size_t i = 1; i < terms_.size() && !rows.empty(); ++i)
            terms_[i]->retain(table, rows);
        out.insert(out.end(), rows.begin(), rows.end());
    }

    void retain(const Table &table, std::vector<std::uint32_t> &rows) const override
    {
        for (const auto &term : terms_)
            term->retain(table, rows);
    }

private:
    std::vector<std::unique_ptr<Condition>> terms_;
};

// A number already carries its unit's power of ten, so units play no part from here.
std::unique_ptr<Condition> condition(const Comparison &c)
{
    if (c.numeric)
        return std::make_unique<NumberComparison>(c);
    return std::make_unique<TextComparison>(c.field, c.text);
}

} // namespace

std::shared_ptr<const Condition> parseFilter(std::string_view expression, const std::vector<FieldDescriptor> &fields)
{
    return allOf(parseExpression(expression, fields, Syntax::Filter));
}

// No comparisons give a null condition, which callers take as every row; a single comparison needs
// no AllOf.
std::shared_ptr<const Condition> allOf(const std::vector<Comparison> &comparisons)
{
    if (comparisons.empty())
        return nullptr;
    if (comparisons.size() == 1)
        return condition(comparisons.front());
    std::vector<std::unique_ptr<Condition>> terms;
    for (const Comparison &c : comparisons)
        terms.push_back(condition(c));
    return std::make_shared<AllOf>(std::move(terms));
}

} // namespace catalogue::detail

namespace catalogue {

// Every comparison with NaN is false, so a value that is no number matches nothing, but NotEqual
// needs its own NaN test.
bool holds(const Comparison &comparison, double v)
{
    const double number = comparison.number;
    switch (comparison.op) {
    case Compare::Equal:
        return v == number;
    case Compare::NotEqual:
        return v == v && v != number; // NaN: no number, no match
    case Compare::Less:
        return v < number;
    case Compare::LessOrEqual:
        return v <= number;
    case Compare::Greater:
        return v > number;
    case Compare::GreaterOrEqual:
        return v >= number;
    }
    // Reached only for a Compare value outside the cases above.
    return false;
}

std::vector<std::uint32_t> filterRows(const Catalogue &store, std::string_view expression)
{
    return filterRows(store, parseExpression(expression, store.fields(), Syntax::Filter));
}

// Rows come back ascending: either every stored row or the matches of select.
std::vector<std::uint32_t> filterRows(const Catalogue &store, const std::vector<Comparison> &comparisons)
{
    const auto condition = detail::allOf(comparisons);
    std::vector<std::uint32_t> rows;
    if (!condition) {
        rows.resize(store.rowCount());
        for (std::uint32_t row = 0; row < rows.size(); ++row)
            rows[row] = row;
        return rows;
    }
    condition->select(detail::Table{&store}, rows);
    return rows;
}

} // namespace catalogue
