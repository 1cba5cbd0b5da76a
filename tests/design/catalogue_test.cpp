#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>
#include <string>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/sectiontable.h"
#include "design/beamcolumn.h"
#include "design/check.h"
#include "design/sheet.h"
#include "workedcases.h"

namespace {

using design::CheckId;
using design::Member;
using design::MemberKind;
using design::Product;
using design::SectionType;
using design::Shape;
using design::Steel;

using worked::store;

// The stored row of a section's profile; fails the test when there is none.
std::size_t rowOf(int section, std::string_view designation)
{
    const std::size_t row = worked::findRow(section, designation);
    if (row == worked::noRow)
        ADD_FAILURE() << "no row " << designation << " in section " << section;
    return row == worked::noRow ? 0 : row;
}

// Shape and product table by section, through the section's kind and standard: the 32
// sections now, and 33–46 (ГОСТ Р 57837, EN 10365, EN 10056) when the catalogue has them.
TEST(Profiles, ShapeAndSteelTableOfEverySection)
{
    struct Expect {
        int first, last;
        Shape shape;
        Product product;
    };
    const Expect table[] = {
        {1, 2, Shape::Angle, Product::Shaped},      {3, 4, Shape::Channel, Product::Shaped},
        {5, 5, Shape::Channel, Product::Shaped},    {6, 7, Shape::Channel, Product::Sheet},
        {8, 17, Shape::IBeam, Product::Shaped},     {18, 20, Shape::Tee, Product::Shaped},
        {21, 21, Shape::CSection, Product::Sheet},  {22, 23, Shape::ZSection, Product::Sheet},
        {24, 25, Shape::RoundTube, Product::Sheet}, {26, 31, Shape::RectTube, Product::Sheet},
        {32, 32, Shape::RoundTube, Product::Sheet}, {33, 38, Shape::IBeam, Product::Beam57837},
        {39, 42, Shape::IBeam, Product::Shaped},    {43, 44, Shape::Channel, Product::Shaped},
        {45, 46, Shape::Angle, Product::Shaped},
    };
    const catalogue::Catalogue &s = store();
    const auto typeField = std::size_t(s.fieldIndex("Type"));
    std::vector<int> seen(catalogue::sectionTable().size() + 1, 0);
    for (std::size_t row = 0; row < s.rowCount(); ++row) {
        const catalogue::SectionInfo *section = catalogue::sectionByType(s.text(row, typeField));
        ASSERT_NE(section, nullptr);
        const std::optional<design::Profile> p = design::rowProfile(s, row);
        ASSERT_TRUE(p) << "row " << row;
        const Expect *expect = nullptr;
        for (const Expect &e : table)
            if (section->number >= e.first && section->number <= e.last)
                expect = &e;
        ASSERT_NE(expect, nullptr) << "section " << section->number << " has no expected shape";
        if (seen[std::size_t(section->number)]++)
            continue;
        SCOPED_TRACE("section " + std::to_string(section->number));
        EXPECT_EQ(p->shape, expect->shape);
        EXPECT_EQ(p->product, expect->product);
        EXPECT_EQ(p->rolledIBeam, p->shape == Shape::IBeam);
    }
    for (int n = 1; n <= 32; ++n)
        EXPECT_TRUE(n == 5 || n == 13 || seen[std::size_t(n)]) << "section " << n << " has no rows";
}

// A geometry typed by hand gives the values its catalogue row was written from, and its
// wall is read to a micrometre, so that 0.39 cm typed as 3.9000000000000004 mm still takes
// the steel row up to 3.9 mm.
TEST(Profiles, GeometryTypedByHand)
{
    const sections::Dimensions column = {{"h", 296}, {"b", 300}, {"s", 9}, {"t", 13.5}, {"r", 18}};
    const design::Profile typed = design::geometryProfile(sections::Kind::IBeamParallel, column, 11);
    const design::Profile stored = *design::rowProfile(store(), rowOf(11, "30К1"));
    EXPECT_EQ(typed.shape, Shape::IBeam);
    EXPECT_EQ(typed.product, Product::Shaped);
    EXPECT_EQ(typed.thickness, 13.5);
    for (const auto &[a, b] : {std::pair{typed.A, stored.A},
                               {typed.Ix, stored.Ix},
                               {typed.Wx, stored.Wx},
                               {typed.iy, stored.iy},
                               {typed.It, stored.It},
                               {typed.Sx, stored.Sx}})
        EXPECT_NEAR(a, b, 0.001 * b);

    const sections::Dimensions tube = {{"h", 100}, {"b", 100}, {"s", 0.39 * 10}, {"R_outer", 8}};
    const design::Profile wall = design::geometryProfile(sections::Kind::HollowSection, tube);
    EXPECT_EQ(wall.product, Product::Sheet);
    EXPECT_EQ(wall.thickness, 3.9);
    Member m;
    m.kind = MemberKind::Tension;
    m.N = 10;
    m.steel = *Steel::grade("С255");
    EXPECT_EQ(design::check(wall, m).steel.Ry, 250);

    const design::Profile unsectioned = design::geometryProfile(sections::Kind::IBeamParallel, column, 0);
    EXPECT_EQ(unsectioned.product, Product::Shaped) << "no section: not ГОСТ Р 57837";
    EXPECT_THROW(design::geometryProfile(sections::Kind::IBeamParallel, {{"h", 296}}), std::invalid_argument);
}

// An EN 10365 I-beam's It is the producers' (with the root fillets), stored or typed as a
// profile of its section, and α of the lateral-torsional check is worked from it:
// HEB 300, lb = 6 m: α = 1.54 · (185.05 / 8562.8) · (6000 / 300)² = 13.31 (the family's
// rule, It 193.45, gave 13.92).
TEST(Profiles, AnEnIBeamsTorsionConstantHasItsRootFillets)
{
    const sections::Dimensions heb300 = {{"h", 300}, {"b", 300}, {"s", 11}, {"t", 19}, {"r", 27}};
    const design::Profile stored = *design::rowProfile(store(), rowOf(41, "HEB 300"));
    EXPECT_EQ(stored.It, 185.05);
    EXPECT_NEAR(design::geometryProfile(sections::Kind::IBeamParallel, heb300, 41).It, 185.05, 0.005);
    EXPECT_NEAR(design::geometryProfile(sections::Kind::IBeamParallel, heb300, 0).It, 193.45, 0.005);
    Member m;
    m.kind = MemberKind::Bending;
    m.steel = *Steel::grade("С255");
    m.M = 100;
    m.lb = 6;
    const design::Result r = design::check(stored, m);
    EXPECT_NEAR(r.lateralTorsional.alpha, 1.54 * (185.05 / stored.Iy) * 400, 1e-9);
    EXPECT_NEAR(r.lateralTorsional.alpha, 13.31, 0.005);
}

// Every row gives the values its checks read, and imin where the minimum axis is checked.
TEST(Profiles, EveryRowHasTheValuesTheChecksRead)
{
    const catalogue::Catalogue &s = store();
    const auto profiles = design::catalogueProfiles(s);
    ASSERT_EQ(profiles.size(), s.rowCount());
    for (std::size_t row = 0; row < profiles.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        ASSERT_TRUE(profiles[row]);
        const design::Profile &p = *profiles[row];
        for (const double v : {p.A, p.P, p.Ix, p.Iy, p.Wx, p.ix, p.iy, p.It, p.h, p.b, p.s, p.t, p.thickness})
            ASSERT_GT(v, 0.0);
        if (p.shape != Shape::RoundTube) {
            ASSERT_GT(p.Sx, 0.0);
        }
        if (p.shape == Shape::Angle || p.shape == Shape::ZSection) {
            ASSERT_GT(p.imin, 0.0);
            ASSERT_LE(p.imin, std::min(p.ix, p.iy) * 1.0001);
        }
    }
}

// The steel table's thickness: the flange of rolled shapes, an angle's leg, the wall of
// bent profiles and tubes, exactly as the dimension tables write them.
TEST(Profiles, ThicknessForTheSteelTable)
{
    struct Case {
        int section;
        std::string_view designation;
        double thickness;
    };
    const Case cases[] = {
        {1, "100x100x10", 10}, {11, "30К1", 13.5},  {9, "30Б1", 8.5},     {3, "20", 9},
        {6, "160x60x4", 4},    {24, "57x3.5", 3.5}, {28, "100x100x4", 4}, {18, "15БТ1", 8.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.designation));
        const auto p = design::rowProfile(store(), rowOf(c.section, c.designation));
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->thickness, c.thickness);
    }
}

// A column 30К1 of ГОСТ 26020-83, l_x = l_y = 6 m, С255, N = 1500 kN. The row: A = 107.99 cm²,
// ix = 12.95 cm, iy = 7.503 cm, h = 296 mm (type b about both axes), flange t = 13.5 mm, so
// С255 in table В.5 at 10 < t ≤ 20: Ry = 240 MPa, Ryn 245, agreement 2.
//   strength: 1500e3/(107.99e2·240) = 0.5788
//   x: λ = 600/12.95 = 46.33, λ̄ = 46.33·√(240/206000) = 1.5814,
//      δ = 9.87·(1 − 0.04 + 0.09·1.5814) + 1.5814² = 13.381, φ = 0.8835
//   y: λ = 600/7.503 = 79.97, λ̄ = 2.7295, δ = 19.350, φ = 0.6973 (governs)
//   stability: 1500e3/(0.6973·107.99e2·240) = 0.8300
//   slenderness with λu = 120: 79.97/120 = 0.6664
TEST(WorkedCases, Column30K1)
{
    Member m;
    m.kind = MemberKind::Compression;
    m.steel = *Steel::grade("С255");
    m.N = 1500;
    m.lx = m.ly = 6;
    m.lambdaU = 120;
    const design::Result r = design::check(store(), rowOf(11, "30К1"), m);
    ASSERT_TRUE(r.checked) << r.notChecked;
    EXPECT_EQ(r.steel.grade, "С255");
    EXPECT_EQ(r.steel.table, "В.5");
    EXPECT_EQ(r.steel.t, 13.5);
    EXPECT_EQ(r.steel.Ry, 240);
    EXPECT_EQ(r.steel.Ryn, 245);
    EXPECT_EQ(r.steel.agreement, 2);
    ASSERT_EQ(r.stability.axisCount, 2u);
    const design::Buckling &x = r.stability.axes[0], &y = r.stability.axes[1];
    EXPECT_EQ(x.type, SectionType::B);
    EXPECT_EQ(y.type, SectionType::B);
    EXPECT_NEAR(x.lambda, 46.33, 0.01);
    EXPECT_NEAR(x.lambdaBar, 1.5814, 1e-4);
    EXPECT_NEAR(x.delta, 13.381, 1e-3);
    EXPECT_NEAR(x.phi, 0.8835, 1e-4);
    EXPECT_NEAR(y.lambda, 79.97, 0.01);
    EXPECT_NEAR(y.lambdaBar, 2.7295, 1e-4);
    EXPECT_NEAR(y.delta, 19.350, 1e-3);
    EXPECT_NEAR(y.phi, 0.6973, 1e-4);
    EXPECT_EQ(r.stability.governingAxis, 'y');
    EXPECT_NEAR(r.find(CheckId::CompressionStrength)->utilisation, 0.5788, 1e-4);
    EXPECT_NEAR(r.find(CheckId::Stability)->utilisation, 0.8300, 1e-4);
    EXPECT_NEAR(r.find(CheckId::Slenderness)->utilisation, 0.6664, 1e-4);
    EXPECT_EQ(r.governing, CheckId::Stability);
    EXPECT_NEAR(r.utilisation, 0.8300, 1e-4);
    EXPECT_TRUE(r.passes());
    // N = 1900 kN passes strength alone (0.733) but not buckling (1.051).
    m.N = 1900;
    const design::Result heavier = design::check(store(), rowOf(11, "30К1"), m);
    EXPECT_NEAR(heavier.find(CheckId::CompressionStrength)->utilisation, 0.733, 1e-3);
    EXPECT_NEAR(heavier.utilisation, 1.051, 1e-3);
    EXPECT_FALSE(heavier.passes());
}

// A beam 30Б1 of ГОСТ 26020-83, span 6 m, l_b = 6 m, uniform load on the top flange, С255:
// q = 8 kN/m, M = 8·6²/8 = 36 kN·m, Q = 8·6/2 = 24 kN; normative qn = 6.5 kN/m. The row:
// Ix = 6327.3, Iy = 390.09, It = 9.810 cm⁴, Wx = 427.52, Sx = 240.65 cm³, h = 296, s = 5.8,
// t = 8.5 mm, so Ry = 250 MPa (В.5, t ≤ 10), Rs = 0.58·250 = 145.
//   bending: 36e6/(427.52e3·250) = 0.3368
//   shear: τ = 24e3·240.65e3/(6327.3e4·5.8) = 15.74 MPa, 15.74/145 = 0.1085
//   α = 1.54·(9.810/390.09)·(6000/296)² = 15.913 (≤ 40), ψ = 1.6 + 0.08·15.913 = 2.8730,
//   φ1 = 2.8730·(390.09/6327.3)·(296/6000)²·206000/250 = 0.3552 ≤ 0.85, so φb = 0.3552;
//   lateral-torsional: 36e6/(0.3552·427.52e3·250) = 0.9482 (governs)
//   deflection: f = 5·6.5·6000⁴/(384·206000·6327.3e4) = 8.415 mm, limit 30 mm: 0.2805
TEST(WorkedCases, Beam30B1)
{
    Member m;
    m.kind = MemberKind::Bending;
    m.steel = *Steel::grade("C255");
    m.M = 36;
    m.Q = 24;
    m.lb = 6;
    m.span = 6;
    m.qn = 6.5;
    const design::Result r = design::check(store(), rowOf(9, "30Б1"), m);
    ASSERT_TRUE(r.checked) << r.notChecked;
    EXPECT_EQ(r.steel.Ry, 250);
    EXPECT_EQ(r.steel.t, 8.5);
    EXPECT_NEAR(r.find(CheckId::BendingStrength)->utilisation, 0.3368, 1e-4);
    EXPECT_NEAR(r.shear.tau, 15.74, 0.01);
    EXPECT_EQ(r.shear.tw, 5.8);
    EXPECT_NEAR(r.find(CheckId::Shear)->utilisation, 0.1085, 1e-4);
    EXPECT_NEAR(r.lateralTorsional.alpha, 15.913, 1e-3);
    EXPECT_NEAR(r.lateralTorsional.psi, 2.8730, 1e-4);
    EXPECT_NEAR(r.lateralTorsional.phi1, 0.3552, 1e-4);
    EXPECT_EQ(r.lateralTorsional.phiB, r.lateralTorsional.phi1);
    EXPECT_NEAR(r.find(CheckId::LateralTorsional)->utilisation, 0.9482, 1e-4);
    EXPECT_NEAR(r.deflection.f, 8.415, 1e-3);
    EXPECT_EQ(r.deflection.limit, 30);
    EXPECT_NEAR(r.find(CheckId::Deflection)->utilisation, 0.2805, 1e-4);
    EXPECT_EQ(r.governing, CheckId::LateralTorsional);
    EXPECT_TRUE(r.passes());
    ASSERT_EQ(r.notes().size(), 3u);
    EXPECT_NE(r.notes().front().find("Ж.1 в редакции 2017"), std::string_view::npos);
    EXPECT_NE(r.notes().back().find("одной-двум выпискам"), std::string_view::npos);
    // Loaded on the bottom flange the same beam is stabler: ψ = 3.8 + 0.08·15.913.
    m.flange = design::Flange::Bottom;
    EXPECT_NEAR(design::check(store(), rowOf(9, "30Б1"), m).lateralTorsional.psi, 5.0730, 1e-4);
}

// The tool's example: N = 1000 kN, Mx = 100 kN·m, l_x = l_y = 4.2 m, С255, the К-column 26К2
// (ГОСТ 26020-83: A = 93.19 cm², Wx = 907.1 cm³, ix = 11.21 cm, iy = 6.517 cm, b = 260,
// t = 13.5, h = 258, s = 9 mm; Ry = 240 MPa at t = 13.5 mm), worked by hand:
//   (106): 1000/(93.19·24) + 10000/(907.1·24) = 0.4471 + 0.4593 = 0.9065;
//   (109): λ̄x = (420/11.21)·√(240/206000) = 1.2789; m = 10·93.19/907.1 = 1.0273;
//          A_f/A_w = 3510/2079 = 1.688, held at the row 1.0: η = 1.90 − 0.10273 − 0.02·4.9727·1.2789
//          = 1.6701; m_ef = 1.7157; φe between λ̄ 1 and 1.5, m_ef 1.5 and 1.75: at λ̄ 1
//          0.563 − 0.043·0.8628 = 0.5259, at 1.5 0.507 − 0.037·0.8628 = 0.4751, at 1.2789
//          0.4976; u = 1000/(0.4976·93.19·24) = 0.8987;
//   (111): m_x = m, α = 0.65 + 0.05·1.0273 = 0.7014, c = 1/(1 + 0.7014·1.0273) = 0.5812;
//          λ̄y = 2.2, type b: δ = 9.87·1.158 + 4.84 = 16.27, φy = 0.7944;
//          u = 1000/(0.5812·0.7944·93.19·24) = 0.9684, the largest: it passes, the lightest that does.
TEST(WorkedCases, BeamColumn26K2)
{
    Member m = worked::beamColumn();
    m.MxOut.reset();
    m.lambdaU.reset();
    const design::Result r = design::check(store(), rowOf(11, "26К2"), m);
    ASSERT_TRUE(r.checked) << r.notChecked;
    ASSERT_TRUE(r.beamColumn);
    EXPECT_EQ(r.steel.Ry, 240);
    EXPECT_NEAR(r.find(CheckId::BeamColumnStrength)->utilisation, 0.9065, 1e-4);
    EXPECT_NEAR(r.beamColumn->x.lambdaBar, 1.2789, 1e-4);
    EXPECT_NEAR(r.beamColumn->m, 1.0273, 1e-4);
    EXPECT_NEAR(r.beamColumn->eta.eta, 1.6701, 1e-4);
    EXPECT_NEAR(r.beamColumn->mEf, 1.7157, 1e-4);
    EXPECT_NEAR(r.beamColumn->phiEUsed, 0.4976, 1e-4);
    EXPECT_NEAR(r.find(CheckId::InPlaneStability)->utilisation, 0.8987, 1e-4);
    EXPECT_NEAR(r.beamColumn->c, 0.5812, 1e-4);
    EXPECT_NEAR(r.beamColumn->y.phi, 0.7944, 1e-4);
    EXPECT_NEAR(r.find(CheckId::OutOfPlaneStability)->utilisation, 0.9684, 1e-4);
    EXPECT_EQ(r.governing, CheckId::OutOfPlaneStability);
    EXPECT_TRUE(r.passes());
    EXPECT_FALSE(r.find(CheckId::Slenderness));
    // The next lighter К-column fails.
    EXPECT_FALSE(design::check(store(), rowOf(11, "26К1"), m).passes());

    // A channel is not checked; Mx′ above Mx is refused, 0 takes Mx/2.
    const design::Result channel = design::check(store(), rowOf(4, "20П"), m);
    EXPECT_EQ(channel.notChecked, "не проверено: внецентренное сжатие проверяется для двутавров");
    Member above = m;
    above.MxOut = 120;
    EXPECT_FALSE(design::memberAccepted(above));
    above.MxOut = 0; // Mx/2 taken
    EXPECT_TRUE(design::memberAccepted(above));
    EXPECT_TRUE(design::check(store(), rowOf(11, "26К2"), above).beamColumn->MxOutRaised);
}

// λu by the element's purpose: a main column of N = 50 kN, l = 6 m, С255 (table 32: λu =
// 180 − 60α, α = N/(φ·A·Ry·γc) no lower than 0.5). No passing profile is more slender than
// that, worked here from the Result's φ, A and Ry; and some that pass with no λu fail with it.
TEST(CatalogueChecks, MainColumnSlendernessByPurpose)
{
    const catalogue::Catalogue &s = store();
    Member m;
    m.kind = MemberKind::Compression;
    m.steel = *Steel::grade("С255");
    m.N = 50;
    m.lx = m.ly = 6;
    Member free = m;
    m.purpose = design::Purpose::Column;
    std::size_t passing = 0, heldBack = 0;
    for (std::size_t row = 0; row < s.rowCount(); ++row) {
        const auto profile = design::rowProfile(s, row);
        if (!profile)
            continue;
        const design::Result r = design::check(*profile, m);
        if (!r.checked)
            continue;
        const double alpha = std::max(0.5, m.N * 10.0 / (r.stability.phi * profile->A * r.steel.Ry));
        double lambdaMax = 0.0;
        for (std::size_t a = 0; a < r.stability.axisCount; ++a)
            lambdaMax = std::max(lambdaMax, r.stability.axes[a].lambda);
        if (r.passes()) {
            ++passing;
            ASSERT_LE(lambdaMax, 180.0 - 60.0 * alpha + 1e-9) << row;
        } else if (design::check(*profile, free).passes()) {
            ++heldBack;
            ASSERT_GT(lambdaMax, 180.0 - 60.0 * alpha - 1e-9) << row;
        }
    }
    EXPECT_GT(passing, 100u);
    EXPECT_GT(heldBack, 10u);

    // The sheet names the row and substitutes α.
    const std::size_t row = rowOf(11, "20К1");
    const design::Result r = design::check(s, row, m);
    const design::Sheet sheet = design::makeSheet(design::rowSheetProfile(s, row), *design::rowProfile(s, row), m, r);
    const std::string text = design::sheetText(sheet, ",");
    EXPECT_NE(text.find("λu по табл. 32, «Основные колонны»: λu = 180 − 60α, α = N/(φ·A·Ry·γc) = 0,5"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("λu = 180 − 60 · 0,5 = 150"), std::string::npos) << text;

    // A tie's row of table 33 for a strut, both λu and a purpose: refused.
    Member wrong = m;
    wrong.purpose = design::Purpose::TensionTruss;
    EXPECT_FALSE(design::memberAccepted(wrong));
    wrong.purpose = design::Purpose::Column;
    wrong.lambdaU = 120;
    EXPECT_FALSE(design::memberAccepted(wrong));
    // A tie by its purpose reads its lengths: table 33 «Вертикальные связи между колоннами», 300.
    Member tie;
    tie.kind = MemberKind::Tension;
    tie.steel = *Steel::grade("С255");
    tie.N = 50;
    tie.purpose = design::Purpose::TensionColumnBracing;
    EXPECT_FALSE(design::memberAccepted(tie)) << "lengths needed";
    tie.lx = tie.ly = 6;
    const design::Result t = design::check(s, rowOf(1, "100x100x8"), tie);
    ASSERT_TRUE(t.checked) << t.notChecked;
    EXPECT_EQ(t.slenderness.lambdaU, 300);
    EXPECT_NEAR(t.find(CheckId::TensionSlenderness)->utilisation, t.slenderness.lambdaMax / 300, 1e-12);
}

// Every row of the catalogue is checked or says why not, for each member kind. Most are
// checked: the rest are families the checks are not made for (C and Z sections, angles and
// tees in bending) and the bent tables of other grades.
TEST(CatalogueChecks, EveryRowCheckedOrSaysWhy)
{
    const catalogue::Catalogue &s = store();
    Member members[3];
    members[0].kind = MemberKind::Compression;
    members[0].N = 500;
    members[0].lx = members[0].ly = 4;
    members[0].lambdaU = 150;
    members[1].kind = MemberKind::Tension;
    members[1].N = 500;
    members[2].kind = MemberKind::Bending;
    members[2].M = 100;
    members[2].Q = 100;
    members[2].lb = 4;
    members[2].span = 6;
    members[2].qn = 10;
    for (Member &m : members) {
        m.steel = *Steel::grade("С255");
        std::size_t checked = 0;
        for (std::size_t row = 0; row < s.rowCount(); ++row) {
            const design::Result r = design::check(s, row, m);
            if (r.checked) {
                ++checked;
                ASSERT_TRUE(std::isfinite(r.utilisation)) << row;
                ASSERT_GT(r.utilisation, 0.0);
                ASSERT_TRUE(r.notChecked.empty());
            } else {
                ASSERT_TRUE(r.notChecked.starts_with("не проверено: ")) << row;
                for (const std::string_view family :
                     {"рассчитываются по своим нормам", "уголков и тавров", "профили этой таблицы"})
                    checked += r.notChecked.find(family) != std::string::npos;
            }
        }
        EXPECT_GT(checked, s.rowCount() * 9 / 10);
    }
}

// The verdicts that decide which rows pass are check()'s own: the same rows checked, the
// same utilisation to the last bit and the same governing check, for each kind of member,
// with a grade that leaves thick profiles unchecked and with a typed Ry.
TEST(CatalogueChecks, VerdictsAreTheChecksOwn)
{
    const catalogue::Catalogue &s = store();
    const std::vector<std::optional<design::Profile>> profiles = design::catalogueProfiles(s);
    std::vector<Member> members(6);
    members[0].kind = MemberKind::Compression;
    members[0].N = 800;
    members[0].lx = 6;
    members[0].ly = 3;
    members[0].lambdaU = 120;
    members[0].steel = *Steel::grade("С390");
    members[1] = members[0];
    members[1].typeX = SectionType::C;
    members[1].steel = Steel::typed(240);
    members[2].kind = MemberKind::Tension;
    members[2].N = 300;
    members[2].steel = *Steel::grade("С345");
    members[3] = members[2];
    members[3].lambdaU = 300;
    members[3].lx = members[3].ly = 5;
    members[4].kind = MemberKind::Bending;
    members[4].M = 120;
    members[4].Q = 90;
    members[4].lb = 3;
    members[4].load = design::LoadKind::Point;
    members[4].span = 6;
    members[4].pn = 40;
    members[4].steel = *Steel::grade("С255");
    members[5] = worked::beamColumn(); // I-beams checked, every other profile not
    for (std::size_t k = 0; k < members.size(); ++k) {
        const std::vector<design::Verdict> verdicts = design::verdicts(profiles, members[k]);
        ASSERT_EQ(verdicts.size(), s.rowCount());
        std::size_t notChecked = 0;
        for (std::size_t row = 0; row < s.rowCount(); ++row) {
            const design::Result r = design::check(s, row, members[k]);
            const design::Verdict &v = verdicts[row];
            ASSERT_EQ(v.checked, r.checked) << "member " << k << ", row " << row;
            if (!r.checked) {
                ++notChecked;
                ASSERT_TRUE(std::isnan(v.utilisation));
                continue;
            }
            ASSERT_EQ(v.utilisation, r.utilisation) << "member " << k << ", row " << row;
            ASSERT_EQ(v.governing, r.governing) << "member " << k << ", row " << row;
            ASSERT_EQ(design::verdict(*profiles[row], members[k]).utilisation, r.utilisation);
        }
        if (k == 0) {
            EXPECT_GT(notChecked, 0u) << "С390 should leave some thick profiles unchecked";
        }
    }
    Member refused = members[0];
    refused.N = 0;
    EXPECT_THROW(design::verdicts(profiles, refused), std::invalid_argument);
}

} // namespace
