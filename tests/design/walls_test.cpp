// Local buckling of the walls: the flat widths of each family, the limits of tables 9 and 10,
// п. 8.5 and п. 11.2 worked by hand, and the members they make «не проверено».

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "design/check.h"
#include "design/walls.h"
#include "workedcases.h"

namespace {

using design::CheckId;
using design::Member;
using design::MemberKind;
using design::Profile;
using design::Steel;
using design::WallFamily;

constexpr auto rowOf = &worked::findRow;

// Ry = 240 MPa throughout: √(Ry/E) = √(240/206000) = 0.0341328.
constexpr double Ry = 240.0;

// A profile of the given plates, with A = 10 cm² and Wx = 1000 cm³: N in kN and M in kN·m
// are then σ in MPa.
Profile plates(WallFamily family, double h, double b, double s, double t, double radius)
{
    Profile p;
    p.A = 10;
    p.Wx = 1000;
    p.walls = family;
    p.h = h;
    p.b = b;
    p.s = s;
    p.t = t;
    if (family == WallFamily::BentChannel)
        p.bendRadius = radius;
    else if (family == WallFamily::RectTube)
        p.outerRadius = radius;
    else
        p.rho = radius;
    return p;
}

// One row per family, compressed at λ̄ = 1.5 and bent at σ = M/Wx = 200 MPa (σc = 200 ≤ Ry,
// so √(Ry/σc) = √1.2 = 1.09545). Working, per row (h_ef/t·0.0341328 = λ̄w):
// - 40Б1 (h 392, b 165, s 7, t 9.5, ρ = r 21): h_ef = 392 − 2·(9.5 + 21) = 331, λ̄w = 47.286·0.03413
//   = 1.6140, λ̄uw = 1.30 + 0.15·1.5² = 1.6375, u = 0.9856; b_ef = (165 − 7)/2 − 21 = 58,
//   λ̄f = 6.1053·0.03413 = 0.2084, λ̄uf = 0.36 + 0.10·1.5 = 0.51 (37), u = 0.4086. Bent: web
//   1.6140/3.2 = 0.5044; flange λ̄uf = 0.5·1.09545 = 0.5477 (97), u = 0.3805.
// - 20П (h 200, b 76, s 5.2, t 9, ρ = R 9.5): h_ef = 200 − 2·(9 + 9.5) = 163, λ̄w = 1.0699,
//   λ̄uw = 1.0 + 0.2·1.5 = 1.3, u = 0.8230; b_ef = 76 − 5.2 − 9.5 = 61.3, λ̄f = 0.2325,
//   λ̄uf = 0.43 + 0.08·1.5 = 0.55 (38), u = 0.4227. Bent: 0.3344; 0.2325/0.5477 = 0.4245.
// - 160x80x2.5 of ГОСТ 8278, С235–С245 (R 3): h_ef = 160 − 2·(2.5 + 3) = 149, λ̄w = 59.6·0.03413
//   = 2.0343, λ̄uw = 0.85 + 0.19·1.5 = 1.135, u = 1.7923; b_ef = 80 − 2.5 − 3 = 74.5,
//   λ̄f = 29.8·0.03413 = 1.0172, λ̄uf = 0.55, u = 1.8494. Bent: 0.6357; 1.0172/0.5477 = 1.8571.
// - 100x100x8 (R 12): b_ef = 100 − 8 − 12 = 80, λ̄f = 10·0.03413 = 0.3413, λ̄uf = 0.40 + 0.07·1.5
//   = 0.505 (39), u = 0.6759.
// - 100x63x6 (R 10), the long leg: b_ef = 100 − 6 − 10 = 84, λ̄f = 14·0.03413 = 0.4779,
//   λ̄uf = 0.55 (38), u = 0.8688.
// - 10БТ1 (h 100, b 100, s 5.6, t 8.5, ρ = r 12): stem h_ef = 100 − 8.5 − 12 = 79.5, λ̄w = 0.4846,
//   b/h_ef = 1.2579, λ̄uw = (0.40 + 0.07·1.5)·(1 + 0.25·√(2 − 1.2579)) = 0.505·1.21536 = 0.6138,
//   u = 0.7895; b_ef = (100 − 5.6)/2 − 12 = 35.2, λ̄f = 0.1413, λ̄uf = 0.51, u = 0.2772.
// - 120x40x2.5 of EN 10219 (R_outer 5): c = max(5, 2.5) = 5, h side 120 − 10 = 110,
//   λ̄w = 44·0.03413 = 1.5018, λ̄uw = 1.3, u = 1.1553; b side 40 − 10 = 30, λ̄ = 0.4096,
//   λ̄u = 1.3, u = 0.3151. Bent: 1.5018/3.2 = 0.4693; b side 1.5·1.09545 = 1.6432 (98), 0.2493.
TEST(Walls, HandWorkedFamilies)
{
    struct Case {
        const char *name;
        Profile p;
        double hef, tw, bef, tf;
        double lambdaW, limitW, uW; // compression; no web: 0
        double lambdaF, limitF, uF;
        double bentW, bentF; // bending's u; NaN: the family is not checked in bending
    };
    const double none = NAN;
    const Case cases[] = {
        {"40Б1", plates(WallFamily::IBeam, 392, 165, 7, 9.5, 21), 331, 7, 58, 9.5, 1.6140, 1.6375, 0.9856, 0.2084, 0.51,
         0.4086, 0.5044, 0.3805},
        {"20П", plates(WallFamily::RolledChannel, 200, 76, 5.2, 9, 9.5), 163, 5.2, 61.3, 9, 1.0699, 1.3, 0.8230, 0.2325,
         0.55, 0.4227, 0.3344, 0.4245},
        {"160x80x2.5", plates(WallFamily::BentChannel, 160, 80, 2.5, 2.5, 3), 149, 2.5, 74.5, 2.5, 2.0343, 1.135,
         1.7923, 1.0172, 0.55, 1.8494, 0.6357, 1.8571},
        {"100x100x8", plates(WallFamily::EqualAngle, 100, 100, 8, 8, 12), 0, 0, 80, 8, 0, 0, 0, 0.3413, 0.505, 0.6759,
         none, none},
        {"100x63x6", plates(WallFamily::UnequalAngle, 100, 63, 6, 6, 10), 0, 0, 84, 6, 0, 0, 0, 0.4779, 0.55, 0.8688,
         none, none},
        {"10БТ1", plates(WallFamily::Tee, 100, 100, 5.6, 8.5, 12), 79.5, 5.6, 35.2, 8.5, 0.4846, 0.6138, 0.7895, 0.1413,
         0.51, 0.2772, none, none},
        {"120x40x2.5", plates(WallFamily::RectTube, 120, 40, 2.5, 2.5, 5), 110, 2.5, 30, 2.5, 1.5018, 1.3, 1.1553,
         0.4096, 1.3, 0.3151, 0.4693, 0.2493},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(design::webPlate(c.p).width, c.hef, 1e-9);
        EXPECT_NEAR(design::webPlate(c.p).t, c.tw, 1e-9);
        EXPECT_NEAR(design::outstandPlate(c.p).width, c.bef, 1e-9);
        EXPECT_NEAR(design::outstandPlate(c.p).t, c.tf, 1e-9);

        const design::WallsValues n = design::compressionWalls(c.p, 1.5, Ry, 100.0, 1.0);
        EXPECT_EQ(n.web.made, c.hef > 0.0);
        if (n.web.made) {
            EXPECT_NEAR(n.web.lambdaBar, c.lambdaW, 1e-4);
            EXPECT_NEAR(n.web.limit, c.limitW, 1e-4);
            EXPECT_NEAR(n.web.u, c.uW, 1e-4);
        }
        ASSERT_TRUE(n.outstand.made);
        EXPECT_NEAR(n.outstand.lambdaBar, c.lambdaF, 1e-4);
        EXPECT_NEAR(n.outstand.limit, c.limitF, 1e-4);
        EXPECT_NEAR(n.outstand.u, c.uF, 1e-4);

        const design::WallsValues m = design::bendingWalls(c.p, Ry, 200.0, 1.0);
        EXPECT_EQ(m.sigmaC, 200.0);
        EXPECT_EQ(m.web.made, !std::isnan(c.bentW));
        EXPECT_EQ(m.outstand.made, !std::isnan(c.bentF));
        if (m.web.made) {
            EXPECT_NEAR(m.web.u, c.bentW, 1e-4);
            EXPECT_NEAR(m.outstand.u, c.bentF, 1e-4);
        }
    }
}

// σc is held at Ry: √(Ry/σc) never below 1. With γc = 0.8, σ = 150 makes σc = 187.5; with
// σ = 300, σc = Ry and λ̄uf = 0.5 (97), 1.5 (98).
TEST(Walls, BendingStressHeldAtRy)
{
    const Profile beam = plates(WallFamily::IBeam, 392, 165, 7, 9.5, 21);
    EXPECT_EQ(design::bendingWalls(beam, Ry, 150.0, 0.8).sigmaC, 187.5);
    EXPECT_EQ(design::bendingWalls(beam, Ry, 300.0, 1.0).sigmaC, Ry);
    EXPECT_DOUBLE_EQ(design::bendingWalls(beam, Ry, 300.0, 1.0).outstand.limit, 0.5);
    const Profile tube = plates(WallFamily::RectTube, 120, 40, 2.5, 2.5, 5);
    EXPECT_DOUBLE_EQ(design::bendingWalls(tube, Ry, 300.0, 1.0).outstand.limit, 1.5);
}

// Each limit at its switch points and caps: the branches meet (or jump as the table has it),
// the held ranges hold.
TEST(Walls, LimitsAtTheirSwitchPoints)
{
    struct Case {
        const char *name;
        std::function<double(double)> limit;
        double lambdaBar, expected;
    };
    const Case cases[] = {
        {"I-beam web", design::lambdaUwIBeam, 0.0, 1.30},
        {"I-beam web", design::lambdaUwIBeam, 2.0, 1.90},             // 1.30 + 0.15·4
        {"I-beam web", design::lambdaUwIBeam, 2.0 + 1e-9, 1.90},      // 1.20 + 0.35·2
        {"I-beam web", design::lambdaUwIBeam, 3.0, 2.25},             // 1.20 + 1.05
        {"I-beam web", design::lambdaUwIBeam, 3.2, 2.3},              // 2.32 capped
        {"channel web", design::lambdaUwRolledChannel, 0.5, 1.2},     //
        {"channel web", design::lambdaUwRolledChannel, 1.0, 1.2},     //
        {"channel web", design::lambdaUwRolledChannel, 2.0, 1.4},     // 1.0 + 0.4
        {"channel web", design::lambdaUwRolledChannel, 3.5, 1.6},     // 1.7 capped
        {"bent web", design::lambdaUwBentChannel, 0.8, 1.0},          //
        {"bent web", design::lambdaUwBentChannel, 0.8 + 1e-9, 1.002}, // 0.85 + 0.152
        {"bent web", design::lambdaUwBentChannel, 2.0, 1.23},         //
        {"bent web", design::lambdaUwBentChannel, 4.0, 1.6},          // 1.61 capped
        {"(37)", design::lambdaUf37, 0.5, 0.44},                      // λ̄ held at 0.8
        {"(37)", design::lambdaUf37, 2.0, 0.56},                      //
        {"(37)", design::lambdaUf37, 5.0, 0.76},                      // held at 4
        {"(38)", design::lambdaUf38, 0.0, 0.494},                     //
        {"(38)", design::lambdaUf38, 4.0, 0.75},                      //
        {"(39)", design::lambdaUf39, 0.8, 0.456},                     //
        {"(39)", design::lambdaUf39, 6.0, 0.68},                      //
        // b/h_ef held within 1 … 2: 0.5 → 1 (1 + 0.25), 3 → 2 (1 + 0).
        {"tee stem, b/h_ef 0.5", [](double l) { return design::lambdaUwTee(l, 0.5); }, 0.5, 0.57},
        {"tee stem, b/h_ef 3", [](double l) { return design::lambdaUwTee(l, 3.0); }, 5.0, 0.68},
        {"tee stem, b/h_ef 1.75", [](double l) { return design::lambdaUwTee(l, 1.75); }, 2.0, 0.54 * 1.125},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at λ̄ " + std::to_string(c.lambdaBar));
        EXPECT_NEAR(c.limit(c.lambdaBar), c.expected, 1e-8);
    }
}

// Table 34 and formula (155). (π/2)·√(E/Ry) at Ry 240: 1.5708·29.2973 = 46.020; π·√(E/Ry) = 92.040.
TEST(Walls, RoundTubeShell)
{
    struct Row {
        double rOverT, c;
    };
    const Row table34[] = {{50, 0.22},   {100, 0.22},   {150, 0.20},  {250, 0.17}, {700, 0.10},
                           {900, 0.085}, {2000, 0.065}, {2500, 0.06}, {4000, 0.06}};
    for (const Row &r : table34)
        EXPECT_NEAR(design::cTable34(r.rOverT), r.c, 1e-12) << r.rOverT;
    EXPECT_NEAR(design::rOverTNoCheck(Ry), 46.020, 1e-3);
    EXPECT_NEAR(design::rOverTMax(Ry), 92.040, 1e-3);
    // r/t 52.5: ψ = 0.97 − (0.00025 + 0.95·240/206000)·52.5 = 0.97 − 0.0013568·52.5 = 0.89877,
    // ψ·Ry = 215.70 against c·E·t/r = 0.22·206000/52.5 = 863.24.
    EXPECT_NEAR(design::psi155(52.5, Ry), 0.89877, 1e-5);
    EXPECT_NEAR(design::sigmaCr1(52.5, Ry), 215.70, 1e-2);
    // r/t 324.5, past 300: no ψ; c = 0.16 − 0.02·24.5/100 = 0.1551, σcr1 = 0.1551·206000/324.5.
    EXPECT_NEAR(design::sigmaCr1(324.5, Ry), 0.1551 * 206000 / 324.5, 1e-9);

    // A tube 530x6 (r/t = 262/6 = 43.67) is below the limit, 530x5 (52.5) above it: u = σ1/σcr1
    // = 150/215.70 = 0.6954; at λ̄ 1.5 also (r/t)/92.040 = 0.5704, the smaller.
    Profile tube = plates(WallFamily::RoundTube, 530, 530, 6, 6, 0);
    const design::WallsValues below = design::compressionWalls(tube, 1.5, Ry, 150.0, 1.0);
    EXPECT_TRUE(below.tube);
    EXPECT_NEAR(below.tubeWall.rOverT, 43.667, 1e-3);
    EXPECT_FALSE(below.tubeWall.needed);
    tube.s = 5;
    const design::WallsValues above = design::compressionWalls(tube, 1.5, Ry, 150.0, 1.0);
    ASSERT_TRUE(above.tubeWall.needed);
    EXPECT_NEAR(above.tubeWall.u, 0.6954, 1e-4);
    EXPECT_NEAR(above.tubeWall.rOverTMax, 92.040, 1e-3);
    // Under λ̄ 0.65 the second ratio is not required; a very thin tube fails on it alone.
    EXPECT_EQ(design::compressionWalls(tube, 0.6, Ry, 150.0, 1.0).tubeWall.rOverTMax, 0.0);
    tube.h = 1300;
    tube.s = 2;
    EXPECT_NEAR(design::compressionWalls(tube, 1.0, Ry, 10.0, 1.0).tubeWall.u, 324.5 / 92.040, 1e-4);
    EXPECT_NEAR(design::bendingWalls(tube, Ry, 10.0, 1.0).tubeWall.u, 10.0 / (0.1551 * 206000 / 324.5), 1e-9);
}

Member compression(const char *grade, double N = 150, double lx = 2, double ly = 1)
{
    Member m;
    m.kind = MemberKind::Compression;
    m.steel = *Steel::grade(grade);
    m.N = N;
    m.lx = lx;
    m.ly = ly;
    return m;
}

Member beam(const char *grade, std::optional<double> lb = std::nullopt)
{
    Member m;
    m.kind = MemberKind::Bending;
    m.steel = *Steel::grade(grade);
    m.M = 5;
    m.lb = lb;
    return m;
}

// The catalogue's round tubes through check(): 530x5.0 of ГОСТ 10704 has a wall check, a
// thick one says on its sheet that it needs none.
TEST(Walls, RoundTubesOfTheCatalogue)
{
    const design::Result thin = design::check(worked::store(), rowOf(24, "530x5.0"), compression("С245", 1000, 3, 3));
    ASSERT_TRUE(thin.checked) << thin.notChecked;
    ASSERT_NE(thin.find(CheckId::TubeWall), nullptr);
    EXPECT_NEAR(thin.walls.tubeWall.rOverT, 52.5, 1e-9);
    const design::Result thick = design::check(worked::store(), rowOf(24, "114x2.0"), compression("С245"));
    ASSERT_TRUE(thick.checked) << thick.notChecked;
    EXPECT_EQ(thick.find(CheckId::TubeWall), nullptr);
    EXPECT_TRUE(thick.walls.tube);
    EXPECT_FALSE(thick.walls.tubeWall.needed);
}

// The families the checks are not made for: never a pass, always the reason, the verdict
// alike. Tension has no walls; a tube's flange restraint needs no check.
TEST(Walls, FamiliesNotCoveredAreNotChecked)
{
    struct Case {
        int section;
        const char *designation;
        Member member;
        const char *reason; // nullptr: checked
    };
    Member tension = compression("С255");
    tension.kind = MemberKind::Tension;
    const Case cases[] = {
        {21, "C_160x50x20x3", compression("С255"), "рассчитываются по своим нормам"},
        {23, "76x60x4", compression("С255"), "рассчитываются по своим нормам"},
        {21, "C_160x50x20x3", beam("С255"), "рассчитываются по своим нормам"},
        {21, "C_160x50x20x3", tension, nullptr},
        {1, "100x100x8", beam("С255"), "местная устойчивость полок уголков и тавров при изгибе не проверяется"},
        {18, "10БТ1", beam("С255", 3.0), "устойчивость плоской формы изгиба уголков и тавров не проверяются"},
        {1, "100x100x8", compression("С255"), nullptr},
        {18, "10БТ1", compression("С255"), nullptr},
        {30, "120x40x2.5", beam("С255", 3.0), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.section) + " " + c.designation);
        const std::size_t row = rowOf(c.section, c.designation);
        ASSERT_NE(row, worked::noRow);
        const design::Result r = design::check(worked::store(), row, c.member);
        const design::Verdict v = design::verdict(*design::rowProfile(worked::store(), row), c.member);
        EXPECT_EQ(v.checked, r.checked);
        if (c.reason) {
            EXPECT_FALSE(r.checked);
            EXPECT_FALSE(r.passes());
            EXPECT_TRUE(std::isnan(r.utilisation));
            EXPECT_TRUE(r.notChecked.starts_with("не проверено: ")) << r.notChecked;
            EXPECT_NE(r.notChecked.find(c.reason), std::string::npos) << r.notChecked;
        } else {
            EXPECT_TRUE(r.checked) << r.notChecked;
        }
    }
}

// ГОСТ 8278 and 13229 come in two tables by steel: a grade outside a table's range leaves its
// rows not checked, saying which grades the table is for; a typed Ry checks both.
TEST(Walls, BentTablesTakeTheirOwnGrades)
{
    struct Case {
        int section;
        const char *designation;
        const char *grade; // nullptr: Ry 240 typed
        const char *reason;
    };
    const Case cases[] = {
        {7, "160x80x2.5", "С245", "профили этой таблицы — из сталей С255–С375"},
        {7, "160x80x2.5", "С390", "профили этой таблицы — из сталей С255–С375"},
        {7, "160x80x2.5", "С255", nullptr},
        {7, "160x80x2.5", "С355", nullptr},
        {7, "160x80x2.5", nullptr, nullptr},
        {6, "160x80x2.5", "С255", "профили этой таблицы — из сталей С235–С245"},
        {6, "160x80x2.5", "С235", nullptr},
        {6, "160x80x2.5", "С245", nullptr},
        {6, "160x80x2.5", nullptr, nullptr},
        {22, "76x60x4", "С345", "из сталей С235–С245"},
        {23, "76x60x4", "С245", "из сталей С255–С375"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.section) + " " + c.designation + " " + (c.grade ? c.grade : "Ry 240"));
        const std::size_t row = rowOf(c.section, c.designation);
        ASSERT_NE(row, worked::noRow);
        Member m = compression(c.grade ? c.grade : "С255");
        if (!c.grade)
            m.steel = Steel::typed(240);
        const design::Result r = design::check(worked::store(), row, m);
        if (!c.reason) {
            // A bent channel is checked; a Z section of its own table is not, for its family.
            if (c.section == 6 || c.section == 7)
                EXPECT_TRUE(r.checked) << r.notChecked;
            else
                EXPECT_EQ(r.notChecked.find("из сталей"), std::string::npos) << r.notChecked;
            continue;
        }
        EXPECT_FALSE(r.checked);
        EXPECT_TRUE(r.notChecked.starts_with("не проверено: ")) << r.notChecked;
        EXPECT_NE(r.notChecked.find(c.reason), std::string::npos) << r.notChecked;
    }
}

// The member of the report: no row the selection would list as passing fails a wall, and each
// passing row made every wall check its family has.
TEST(Walls, PassingRowsPassEveryWall)
{
    const catalogue::Catalogue &s = worked::store();
    const Member m = compression("С245");
    std::size_t passing = 0;
    for (std::size_t row = 0; row < s.rowCount(); ++row) {
        const design::Result r = design::check(s, row, m);
        if (!r.passes())
            continue;
        ++passing;
        const std::optional<Profile> p = design::rowProfile(s, row);
        SCOPED_TRACE(row);
        ASSERT_TRUE(p);
        EXPECT_NE(p->walls, WallFamily::CSection);
        EXPECT_NE(p->walls, WallFamily::ZSection);
        if (p->walls == WallFamily::RoundTube) {
            EXPECT_EQ(r.find(CheckId::TubeWall) != nullptr, r.walls.tubeWall.needed);
            continue;
        }
        const bool angle = p->walls == WallFamily::EqualAngle || p->walls == WallFamily::UnequalAngle;
        EXPECT_EQ(r.find(CheckId::Web) != nullptr, !angle);
        EXPECT_NE(r.find(p->walls == WallFamily::RectTube ? CheckId::TubeSide : CheckId::Flange), nullptr);
        for (const design::CheckOutcome &c : r.checks())
            EXPECT_LE(c.utilisation, 1.0);
    }
    EXPECT_GT(passing, 100u);
    // The channel of the report fails its walls in the table of its own grades.
    const design::Result bent = design::check(s, rowOf(6, "160x80x2.5"), m);
    ASSERT_TRUE(bent.checked);
    EXPECT_FALSE(bent.passes());
    EXPECT_EQ(bent.governing, CheckId::Flange);
    EXPECT_NEAR(bent.walls.web.lambdaBar, 2.03, 0.01);
}

// A pair in compression: the pair's λ̄, the single profile's walls. Two channels 20П back to
// back buckle less than one, so their walls' limits are lower, the plates the same.
TEST(Walls, PairsTakeThePairsLambdaAndTheProfilesWalls)
{
    const std::size_t row = rowOf(4, "20П");
    ASSERT_NE(row, worked::noRow);
    const Profile single = *design::rowProfile(worked::store(), row);
    sections::BuiltUp pair;
    pair.arrangement = sections::Arrangement::ChannelsBack;
    pair.kind = sections::Kind::ChannelParallel;
    pair.dimensions = {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}};
    const Profile two = design::builtUpProfile(pair, 4);
    EXPECT_EQ(two.walls, WallFamily::RolledChannel);
    EXPECT_EQ(design::webPlate(two).width, design::webPlate(single).width);
    EXPECT_EQ(design::outstandPlate(two).width, design::outstandPlate(single).width);

    const Member m = compression("С255", 300, 4, 4);
    const design::Result one = design::check(single, m), both = design::check(two, m);
    ASSERT_TRUE(one.checked && both.checked);
    EXPECT_LT(both.walls.lambdaBar, one.walls.lambdaBar);
    EXPECT_EQ(both.walls.web.lambdaBar, one.walls.web.lambdaBar);
    EXPECT_DOUBLE_EQ(both.walls.web.limit, design::lambdaUwRolledChannel(both.walls.lambdaBar));

    // A T of two angles buckles as a tee but keeps the angle's outstand and its limit (39).
    sections::BuiltUp angles;
    angles.kind = sections::Kind::EqualAngle;
    angles.dimensions = {{"b", 100}, {"t", 8}, {"R", 12}, {"r", 4}};
    const Profile tee = design::builtUpProfile(angles, 1);
    EXPECT_EQ(tee.shape, design::Shape::Tee);
    EXPECT_EQ(tee.walls, WallFamily::EqualAngle);
    const design::Result r = design::check(tee, m);
    ASSERT_TRUE(r.checked) << r.notChecked;
    EXPECT_EQ(r.find(CheckId::Web), nullptr);
    EXPECT_DOUBLE_EQ(r.walls.outstand.limit, design::lambdaUf39(r.walls.lambdaBar));
}

} // namespace
