#pragma once

// The delivered catalogue and the two worked members that the checks' tests, the sheet's
// golden files and the card's check tests all hold to. No test framework: each caller
// reports a missing row its own way.

#include <cstddef>
#include <string>
#include <string_view>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/sectiontable.h"
#include "catalogue/catalogue.h"
#include "design/check.h"

namespace worked {

inline const catalogue::Catalogue &store()
{
    static const catalogue::Catalogue delivered(catalogue::deliveredBlock());
    return delivered;
}

inline constexpr std::size_t noRow = static_cast<std::size_t>(-1);

// The stored row of a section's profile by its designation (leading spaces of the stored
// text ignored); noRow when there is none.
inline std::size_t findRow(int section, std::string_view designation)
{
    const catalogue::Catalogue &s = store();
    const catalogue::SectionInfo *info = catalogue::sectionByNumber(section);
    if (!info)
        return noRow;
    const std::string marka = catalogue::utf8ToCp1251(designation);
    const auto typeField = std::size_t(s.fieldIndex("Type")), markaField = std::size_t(s.fieldIndex("Marka"));
    for (std::size_t row = 0; row < s.rowCount(); ++row) {
        const std::string_view text = s.text(row, markaField);
        const std::size_t first = text.find_first_not_of(' ');
        if (s.text(row, typeField) == info->type && first != std::string_view::npos && text.substr(first) == marka)
            return row;
    }
    return noRow;
}

// A column 30К1 of ГОСТ 26020-83 (section 11), l_x = l_y = 6 m, С255, N = 1500 kN, λu = 120.
inline design::Member column()
{
    design::Member m;
    m.kind = design::MemberKind::Compression;
    m.steel = *design::Steel::grade("С255");
    m.N = 1500;
    m.lx = m.ly = 6;
    m.lambdaU = 120;
    return m;
}

// A beam 30Б1 of ГОСТ 26020-83 (section 9), span 6 m, l_b = 6 m, uniform load on the top
// flange, С255: q = 8 kN/m, M = 36 kN·m, Q = 24 kN; normative qn = 6.5 kN/m.
inline design::Member beam()
{
    design::Member m;
    m.kind = design::MemberKind::Bending;
    m.steel = *design::Steel::grade("С255");
    m.M = 36;
    m.Q = 24;
    m.lb = 6;
    m.span = 6;
    m.qn = 6.5;
    return m;
}

// A tie of one equal angle 100x100x8 of ГОСТ 8509-93 (section 1), l_x = l_y = 3 m, С255,
// N = 300 kN, λu = 400.
inline design::Member tie()
{
    design::Member m;
    m.kind = design::MemberKind::Tension;
    m.steel = *design::Steel::grade("С255");
    m.N = 300;
    m.lx = m.ly = 3;
    m.lambdaU = 400;
    return m;
}

// A column of a welded tube 530x5.0 of ГОСТ 10704-91 (section 24), l_x = l_y = 6 m, С255,
// N = 1000 kN: its wall is past (π/2)·√(E/Ry), so the shell check is made.
inline design::Member tubeColumn()
{
    design::Member m = column();
    m.N = 1000;
    m.lambdaU.reset();
    return m;
}

// A column of a rectangular hollow section 200x100x4 of ГОСТ 30245-2003 (section 31),
// l_x = l_y = 3 m, С255, N = 300 kN: both walls checked.
inline design::Member boxColumn()
{
    design::Member m = column();
    m.N = 300;
    m.lx = m.ly = 3;
    m.lambdaU.reset();
    return m;
}

// A К-column of ГОСТ 26020-83 (section 11) compressed with bending about x: l_x = l_y = 4.2 m,
// С255, N = 1000 kN, Mx = 100 kN·m, Mx′ = 80 kN·m in the middle third, λu = 120.
inline design::Member beamColumn()
{
    design::Member m;
    m.kind = design::MemberKind::BeamColumn;
    m.steel = *design::Steel::grade("С255");
    m.N = 1000;
    m.M = 100;
    m.MxOut = 80;
    m.lx = m.ly = 4.2;
    m.lambdaU = 120;
    return m;
}

// One golden sheet per member kind, and more where a kind's checks differ by family: the
// worked case each file holds (tests/design/golden).
struct GoldenCase {
    design::MemberKind kind;
    int section;
    const char *designation; // UTF-8
    design::Member (*member)();
    const char *file;
};
inline constexpr GoldenCase goldenCases[] = {
    {design::MemberKind::Compression, 24, "530x5.0", &tubeColumn, "column-tube-530x5.txt"},
    {design::MemberKind::Compression, 31, "200x100x4", &boxColumn, "column-box-200x100x4.txt"},
    {design::MemberKind::Compression, 11, "30К1", &column, "column-30K1.txt"},
    {design::MemberKind::Tension, 1, "100x100x8", &tie, "tie-L100x8.txt"},
    {design::MemberKind::Bending, 9, "30Б1", &beam, "beam-30B1.txt"},
    {design::MemberKind::BeamColumn, 11, "26К2", &beamColumn, "beam-column-26K2.txt"},
};

} // namespace worked
