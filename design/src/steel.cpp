/*
 * Looks up steels by grade name in steelTable and lists the grades it holds. A typed name is first
 * rewritten to the table's Cyrillic capitals. Every row with that grade is then found, and each
 * product's run of rows is kept as a span in rows_, indexed by the product's enum value. typed
 * builds a Steel that carries only ry_, with no grade and no rows.
 */
#include "design/steel.h"

#include <algorithm>
#include <string>

namespace design {
namespace {

// The grade's name with Latin look-alikes and lower case made the table's Cyrillic
// capitals: "c345k" → "С345К". Other text is left as it is.
std::string normalisedGrade(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::string_view rest = name.substr(i);
        const auto take = [&](std::string_view from, std::string_view to) {
            if (!rest.starts_with(from))
                return false;
            out += to;
            i += from.size();
            return true;
        };
        // Matching by prefix lets a two-byte Cyrillic letter move i past both of its bytes; a byte
        // that matches none of these is copied on its own below.
        if (take("C", "С") || take("c", "С") || take("с", "С") || take("K", "К") || take("k", "К") || take("к", "К")
            || take("б", "Б"))
            continue;
        out += name[i++];
    }
    return out;
}

} // namespace

std::string_view productTable(Product product)
{
    switch (product) {
    case Product::Shaped:
        return "В.5";
    case Product::Sheet:
        return "В.3";
    case Product::Beam57837:
        return "В.4";
    }
    // A Product value outside the cases gives an empty view.
    return {};
}

std::vector<std::string_view> steelGrades()
{
    std::vector<std::string_view> grades;
    for (const SteelRow &row : steelTable())
        grades.push_back(row.grade);
    // A grade has rows for several products, so it appears more than once; std::unique drops only
    // adjacent repeats, hence the sort first.
    std::sort(grades.begin(), grades.end());
    grades.erase(std::unique(grades.begin(), grades.end()), grades.end());
    return grades;
}

std::optional<Steel> Steel::grade(std::string_view name)
{
    const std::string wanted = normalisedGrade(name);
    Steel steel;
    const std::span<const SteelRow> table = steelTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].grade != wanted)
            continue;
        // A grade's rows of one product lie together in the table.
        std::size_t end = i;
        // table[i] already matches, so end ends at least one row past i and the span is never
        // empty.
        while (end < table.size() && table[end].grade == wanted && table[end].product == table[i].product)
            ++end;
        steel.grade_ = table[i].grade;
        steel.rows_[static_cast<std::size_t>(table[i].product)] = table.subspan(i, end - i);
        // The loop's ++i then resumes at the first row after the run.
        i = end - 1;
    }
    // grade_ stays empty only when no row matched the normalised name.
    if (steel.grade_.empty())
        return std::nullopt;
    return steel;
}

// grade_ is left empty and rows_ default, so only ry_ carries data.
Steel Steel::typed(double ry)
{
    Steel steel;
    steel.ry_ = ry;
    return steel;
}

} // namespace design
