// Feeds arbitrary bytes to balkosbor-table's command line with the member checks: the input,
// split at line ends, is the argument list. A line that parses must give a member the core
// accepts, and its check CSV (over rows of the selection) must have the header's number of
// fields on every line. Any crash, sanitizer report, other exception or broken promise is a
// fault; a UsageError is the expected answer to a bad line.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/delivered.h"
#include "table.h"

namespace {

std::size_t fields(std::string_view line)
{
    std::size_t count = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const catalogue::Catalogue store(catalogue::deliveredBlock());
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        args.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    if (args.size() > 40)
        return 0;
    table::Options options;
    try {
        options = table::parseOptions(args);
    } catch (const table::UsageError &) {
        return 0;
    }
    if (!options.check.kind)
        return 0;
    if (!design::memberProblems(options.check.member).empty())
        std::abort(); // parsing let through a member the core refuses
    // The rows to check, at most 64 spread evenly over the selection so that every kind of
    // profile meets the check options. A search or an expression (which their own targets
    // fuzz) is not evaluated here: it costs more than the check, and the whole catalogue
    // stands in for what it selects.
    std::vector<std::size_t> selected;
    if (options.find.empty() && options.where.empty()) {
        selected = table::selectRows(store, options);
    } else {
        selected.resize(store.rowCount());
        for (std::size_t row = 0; row < selected.size(); ++row)
            selected[row] = row;
    }
    std::vector<std::size_t> rows;
    const std::size_t step = std::max<std::size_t>(1, selected.size() / 64);
    for (std::size_t i = data[0] % step; i < selected.size() && rows.size() < 64; i += step)
        rows.push_back(selected[i]);
    std::ostringstream out;
    table::writeCheckCsv(out, store, options, rows);
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    const std::size_t header = fields(line);
    std::size_t count = 0;
    while (std::getline(lines, line)) {
        ++count;
        if (fields(line) != header)
            std::abort();
    }
    if (count > rows.size() || (!options.check.passing && count != rows.size()))
        std::abort();
    return 0;
}
