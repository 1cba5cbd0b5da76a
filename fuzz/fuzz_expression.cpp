// Feeds arbitrary text to the expression parser in its syntaxes, to the data set's filter
// and to requirements over a small catalogue. Any crash, sanitizer report or disagreement
// is a fault: the filter accepts exactly what the parser accepts, a filter with units
// reads every plain filter alike, and every row a requirement selects meets every bound,
// lightest first.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/dataset.h"
#include "catalogue/expression.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"
#include "catalogue/requirement.h"

namespace {

struct Target {
    std::vector<std::byte> block;
    catalogue::CatalogueDataSet data;
    std::unique_ptr<catalogue::RequirementQuery> query;

    Target()
    {
        // Numbers, zeros, a leading space and values that are no numbers, in three sections.
        const std::string_view values[] = {"1.5", "0.0000", " 27.16", "-", "17532", "abc", "0.25", "1e3"};
        const std::string_view types[] = {"I", "L", "I", "T", "L", "I"};
        std::vector<std::vector<catalogue::Value>> rows;
        for (std::size_t r = 0; r < std::size(types); ++r) {
            std::vector<catalogue::Value> row{double(r + 1), types[r], std::string_view("m")};
            while (row.size() < catalogue::profileFields.size())
                row.emplace_back(values[(r * 5 + row.size()) % std::size(values)]);
            rows.push_back(std::move(row));
        }
        block = catalogue::writePacket(catalogue::profileFieldDescriptors(), catalogue::catalogueProperties(), rows);
        data.open(block);
        query = std::make_unique<catalogue::RequirementQuery>(data.store());
    }
};

Target &target()
{
    static Target t;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    Target &t = target();
    const std::string_view text(reinterpret_cast<const char *>(bytes), size);
    const auto &fields = t.data.fields();

    bool parsed = true;
    std::vector<catalogue::Comparison> plain;
    try {
        plain = catalogue::parseExpression(text, fields, catalogue::Syntax::Filter);
    } catch (const catalogue::FilterError &) {
        parsed = false;
    }
    try {
        const auto withUnits = catalogue::parseExpression(text, fields, catalogue::Syntax::FilterWithUnits);
        if (parsed && withUnits.size() != plain.size())
            std::abort();
        for (std::size_t i = 0; i < withUnits.size(); ++i)
            if (parsed && (withUnits[i].number != plain[i].number || withUnits[i].field != plain[i].field))
                std::abort();
    } catch (const catalogue::FilterError &) {
        if (parsed)
            std::abort();
    }
    bool filtered = true;
    try {
        t.data.setFilter(text);
        if (t.data.recordCount() > t.data.totalCount())
            std::abort();
    } catch (const catalogue::FilterError &) {
        filtered = false;
    }
    if (parsed != filtered)
        std::abort();

    try {
        catalogue::Requirement r = catalogue::parseRequirement(text, fields);
        if (size % 2)
            r.sections = std::vector<std::string>{"I", "T"};
        const std::vector<std::uint32_t> rows = t.query->select(r);
        const auto mass = t.data.store()->column(t.query->massField());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const auto &[field, bound] : r.bounds)
                if (!t.query->meets(rows[i], field, bound))
                    std::abort();
            if (i > 0 && mass[rows[i - 1]] > mass[rows[i]])
                std::abort();
        }
        const auto shortfall = t.query->explain(r);
        if (shortfall && !rows.empty())
            std::abort();
    } catch (const catalogue::CatalogueError &) { // FilterError or RequirementError
    }
    return 0;
}
