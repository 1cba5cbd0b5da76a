#pragma once

// Design resistances of structural steel by grade and thickness, generated at build time
// from design/steel-grades.csv (library design). Standard C++ only.

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace design {

// Elastic modulus and the shear resistance factor, Rs = shearFactor·Ry.
inline constexpr double elasticModulus = 2.06e5; // MPa
inline constexpr double shearFactor = 0.58;

// Which product table of the code's Annex В a profile's steel is read from.
enum class Product {
    Shaped,    // table В.5: shaped rolled steel (angles, hot-rolled channels and I-beams, tees)
    Sheet,     // table В.3: sheet and strip (bent and welded profiles, tubes)
    Beam57837, // table В.4: I-beams rolled to ГОСТ Р 57837
};

// "В.5", "В.3", "В.4".
std::string_view productTable(Product product);

// One row of the table: it holds for tAbove < t ≤ tUpTo (mm); the first row of a grade and
// product also covers thinner material. Resistances in MPa. agreement: 2 when two
// independent transcriptions of the code's table agree, 1 when there is only one.
struct SteelRow {
    std::string_view grade; // UTF-8, Cyrillic: "С345", "С255Б"
    Product product;
    double tAbove, tUpTo;
    double Ryn, Run, Ry, Ru;
    std::string_view table; // "В.5"
    int agreement;
};

// Every row, in the order of the CSV: grouped by product, then by grade, then ascending t.
std::span<const SteelRow> steelTable();

// The grade names, sorted, each once.
std::vector<std::string_view> steelGrades();

// The standard every grade of the table is made to (the code's tables В.3–В.5 list the
// grades of ГОСТ 27772 only): what a steel schedule writes after the grade.
inline constexpr std::string_view gradesStandard = "ГОСТ 27772-2015";

// The steel of a member: a grade of the table, or a design resistance Ry the user typed,
// which then applies to every profile whatever its thickness. Cheap to copy.
class Steel {
public:
    // The grade named name: Cyrillic or Latin С, К and Б; case ignored on those letters.
    // Empty when the table has no such grade.
    static std::optional<Steel> grade(std::string_view name);
    // Ry in MPa; the caller checks that it is positive (memberProblems does).
    static Steel typed(double ry);

    bool isTyped() const { return grade_.empty(); }
    std::string_view name() const { return grade_; } // empty for a typed Ry
    double typedRy() const { return ry_; }

    // The grade's rows of one product table, ascending t; empty when the grade is not in it
    // (or Ry is typed).
    std::span<const SteelRow> rows(Product product) const { return rows_[static_cast<std::size_t>(product)]; }

    // The row for thickness t (mm) in the product's table; nullptr past its last row or when
    // the grade is not in the table.
    const SteelRow *row(Product product, double t) const
    {
        for (const SteelRow &r : rows(product))
            if (t <= r.tUpTo)
                return &r;
        return nullptr;
    }

private:
    std::string_view grade_;
    double ry_ = 0.0;
    std::array<std::span<const SteelRow>, 3> rows_{};
};

} // namespace design
