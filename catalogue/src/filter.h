#pragma once

// The data set's filter: an expression (catalogue/expression.h) turned into conditions
// and evaluated column by column over the stored rows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/dataset.h"
#include "catalogue/expression.h"

namespace catalogue::detail {

// The rows a filter reads: the store's, a field's slots located on first use.
struct Table {
    const Catalogue *store = nullptr;

    const char *packet() const { return store->packet(); }
    std::size_t rowCount() const { return store->rowCount(); }
    const Slot *column(std::size_t field) const { return store->slotColumn(field); }
};

class Condition {
public:
    virtual ~Condition() = default;
    // Appends to out, ascending, the stored rows that satisfy the condition.
    virtual void select(const Table &table, std::vector<std::uint32_t> &out) const = 0;
    // Keeps in rows (ascending stored rows) those that satisfy the condition.
    virtual void retain(const Table &table, std::vector<std::uint32_t> &rows) const = 0;
};

// Parses a filter expression against the given fields. Returns null for an empty
// expression (every row). Throws FilterError naming what is wrong and where.
std::shared_ptr<const Condition> parseFilter(std::string_view expression, const std::vector<FieldDescriptor> &fields);

// The same for comparisons parsed already.
std::shared_ptr<const Condition> allOf(const std::vector<Comparison> &comparisons);

// The index of the field named name, ignoring ASCII case; -1 when there is none.
int findField(const std::vector<FieldDescriptor> &fields, std::string_view name);

} // namespace catalogue::detail
