#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/beamcolumn.h"
#include "workedcases.h"

namespace {

using design::BeamColumnCheck;
using design::BeamColumnMember;
using design::BeamColumnResult;
using design::CFormula;
using design::PhiEMiss;
using design::Profile;
using design::SectionType;

// ---- Table Д.3 ----

// The generated table holds the CSV as printed: 16 rows of λ̄, 26 columns of m_ef, 367
// printed cells (rows 6.0 … 8.0 end at m_ef 6.5, row 9.0 at 2.0), each row's cells printed
// from its first column on without a gap, and φe falling along every row and down every
// column, as buckling does with slenderness and eccentricity.
TEST(PhiETable, AsPrintedAndFallingBothWays)
{
    const design::PhiETable t = design::phiETable();
    ASSERT_EQ(t.lambdaBars.size(), 16u);
    ASSERT_EQ(t.mEfs.size(), 26u);
    ASSERT_EQ(t.cells.size(), 16u * 26u);
    EXPECT_EQ(t.lambdaBars.front(), 0.5);
    EXPECT_EQ(t.lambdaBars.back(), 9.0);
    EXPECT_EQ(t.mEfs.front(), 0.1);
    EXPECT_EQ(t.mEfs.back(), 20.0);
    std::size_t printed = 0;
    for (std::size_t r = 0; r < t.lambdaBars.size(); ++r) {
        bool ended = false;
        for (std::size_t c = 0; c < t.mEfs.size(); ++c) {
            const std::optional<double> v = t.at(r, c);
            SCOPED_TRACE("λ̄ " + std::to_string(t.lambdaBars[r]) + " m_ef " + std::to_string(t.mEfs[c]));
            if (!v) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "a gap inside a row";
            ++printed;
            if (c > 0)
                EXPECT_LT(*v, t.at(r, c - 1).value_or(2.0));
            if (r > 0 && t.at(r - 1, c))
                EXPECT_LT(*v, *t.at(r - 1, c));
            else
                EXPECT_EQ(r, 0u) << "a cell under an empty one";
        }
    }
    EXPECT_EQ(printed, 367u);
    EXPECT_EQ(t.at(0, 0), 0.967);
    EXPECT_EQ(t.at(15, 8), 0.093);
    EXPECT_FALSE(t.at(15, 9));
    EXPECT_FALSE(t.at(11, 18));
    EXPECT_EQ(t.at(11, 17), 0.100);
    EXPECT_FALSE(t.at(16, 0)) << "past the last row";
    EXPECT_FALSE(t.at(0, 26)) << "past the last column";
}

// Bilinear interpolation at its switch points. E.g. λ̄ 1.75, m_ef 0.625: halfway in both
// directions, (0.716 + 0.647 + 0.653 + 0.587)/4 = 0.65075; λ̄ 2, m_ef 1.1: on row 2.0,
// 0.536 + 0.4·(0.496 − 0.536) = 0.520. A cell without weight may be unprinted (λ̄ 5.5 and
// 6.0 at m_ef 7 and 6.5); one with weight may not.
TEST(PhiE, BilinearHeldBelowNeverExtrapolated)
{
    struct Case {
        double lambdaBar, mEf;
        PhiEMiss miss;
        double phiE;
    };
    const Case cases[] = {
        {2.0, 1.0, PhiEMiss::None, 0.536},       // a node
        {2.0, 1.1, PhiEMiss::None, 0.520},       // on a row
        {1.75, 1.0, PhiEMiss::None, 0.5645},     // on a column: (0.593 + 0.536)/2
        {1.75, 0.625, PhiEMiss::None, 0.65075},  // between four nodes
        {0.3, 0.05, PhiEMiss::None, 0.967},      // held at the first row and column
        {0.0, 1.0, PhiEMiss::None, 0.722},       // λ̄ 0 takes the 0.5 row
        {0.5, 20.0, PhiEMiss::None, 0.077},      // the last column
        {9.0, 2.0, PhiEMiss::None, 0.093},       // the last printed cell of the last row
        {9.0, 0.1, PhiEMiss::None, 0.122},       // the last row's first
        {8.5, 1.0, PhiEMiss::None, 0.1155},      // (0.128 + 0.103)/2
        {6.0, 6.5, PhiEMiss::None, 0.100},       // an edge cell; the empty neighbours get no weight
        {5.5, 7.0, PhiEMiss::None, 0.104},       // row 5.5; row 6.0 at 7 gets no weight
        {5.75, 6.5, PhiEMiss::None, 0.104},      // (0.108 + 0.100)/2
        {9.0, 2.1, PhiEMiss::NoCell, NAN},       // row 9 ends at 2
        {8.5, 2.0, PhiEMiss::None, 0.103},       // (0.113 + 0.093)/2
        {8.5, 2.5, PhiEMiss::NoCell, NAN},       // row 9 at 2.5 is empty
        {6.0, 6.6, PhiEMiss::NoCell, NAN},       // row 6 ends at 6.5
        {5.9, 6.6, PhiEMiss::NoCell, NAN},       // row 6 at 7 is needed
        {9.01, 1.0, PhiEMiss::LambdaAbove, NAN}, // past the last row
        {1.0, 20.01, PhiEMiss::MEfAbove, NAN},   // past the last column
        {NAN, 1.0, PhiEMiss::LambdaAbove, NAN},  // no λ̄: no value
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("λ̄ " + std::to_string(c.lambdaBar) + " m_ef " + std::to_string(c.mEf));
        const design::PhiE e = design::phiE(c.lambdaBar, c.mEf);
        EXPECT_EQ(e.miss, c.miss);
        EXPECT_EQ(e.found(), c.miss == PhiEMiss::None);
        if (e.found())
            EXPECT_NEAR(e.phiE, c.phiE, 1e-9);
        else
            EXPECT_TRUE(std::isnan(e.phiE));
    }
}

TEST(PhiE, ReportsTheFourCellsWithTheirWeights)
{
    // λ̄ 1.6, m_ef 0.6: rows 1.5 and 2.0 (upper weight 0.2), columns 0.5 and 0.75 (0.4).
    const design::PhiE e = design::phiE(1.6, 0.6);
    ASSERT_TRUE(e.found());
    const double expected[4][4] = {
        {1.5, 0.5, 0.716, 0.8 * 0.6},
        {1.5, 0.75, 0.647, 0.8 * 0.4},
        {2.0, 0.5, 0.653, 0.2 * 0.6},
        {2.0, 0.75, 0.587, 0.2 * 0.4},
    };
    double phi = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(e.cells[i].lambdaBar, expected[i][0]) << i;
        EXPECT_EQ(e.cells[i].mEf, expected[i][1]) << i;
        EXPECT_EQ(e.cells[i].phiE, expected[i][2]) << i;
        EXPECT_NEAR(e.cells[i].weight, expected[i][3], 1e-12) << i;
        phi += e.cells[i].phiE * e.cells[i].weight;
    }
    EXPECT_NEAR(e.phiE, phi, 1e-12);
    EXPECT_NEAR(e.phiE, 0.67604, 1e-5);

    // Held below: the cells of the first row and column, λ̄ and m_ef as asked kept apart.
    const design::PhiE held = design::phiE(0.2, 0.02);
    EXPECT_EQ(held.lambdaBar, 0.2);
    EXPECT_EQ(held.lambdaBarUsed, 0.5);
    EXPECT_EQ(held.mEfUsed, 0.1);
    EXPECT_EQ(held.cells[0].weight, 1.0);
    EXPECT_EQ(held.cells[0].phiE, 0.967);

    // An empty cell with no weight is reported as empty.
    const design::PhiE edge = design::phiE(6.0, 6.5);
    EXPECT_TRUE(std::isnan(edge.cells[3].phiE));
    EXPECT_EQ(edge.cells[3].weight, 0.0);
}

// ---- Table Д.2, type 5 ----

// The rows at their switch points (λ̄ = 5, m = 5), where the formulas meet the constants:
// 0.25: 1.45 − 0.25 = 1.2; 0.5: 1.75 − 0.5 = 1.25; 1.0 at m 5: 1.9 − 0.5 − 0.02λ̄ = 1.4 − 0.02λ̄,
// at λ̄ 5: 1.3. Inside: row 0.5 at m 1, λ̄ 2: 1.75 − 0.1 − 0.02·4·2 = 1.49.
TEST(Eta, RowsOfTypeFiveAtTheirSwitchPoints)
{
    struct Case {
        std::size_t row;
        double m, lambdaBar, eta;
    };
    const Case cases[] = {
        {0, 1.0, 2.0, 1.45 - 0.05 - 0.08},
        {0, 5.0, 2.0, 1.2},
        {0, 5.01, 2.0, 1.2},
        {0, 2.0, 5.0, 1.2},
        {0, 2.0, 5.01, 1.2},
        {0, 0.0, 0.0, 1.45},
        {1, 1.0, 2.0, 1.49},
        {1, 5.0, 3.0, 1.25},
        {1, 6.0, 3.0, 1.25},
        {1, 2.0, 5.0, 1.25},
        {1, 2.0, 6.0, 1.25},
        {2, 1.0, 2.0, 1.6},
        {2, 5.0, 2.0, 1.36},
        {2, 5.01, 2.0, 1.36},
        {2, 8.0, 4.0, 1.32},
        {2, 2.0, 5.0, 1.3},
        {2, 6.0, 5.0, 1.3},
        {2, 2.0, 5.01, 1.3},
        {2, 12.0, 7.0, 1.3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " m " + std::to_string(c.m) + " λ̄ "
                     + std::to_string(c.lambdaBar));
        EXPECT_NEAR(design::etaType5Row(c.row, c.m, c.lambdaBar), c.eta, 1e-12);
    }
    EXPECT_THROW(design::etaType5Row(3, 1.0, 1.0), std::invalid_argument);
}

// Between the rows by A_f/A_w, held within 0.25 … 1.0. At m 1, λ̄ 2 the rows give 1.32, 1.49,
// 1.6: 0.375 is halfway between the first two (1.405), 0.75 between the last two (1.545).
TEST(Eta, LinearBetweenTheRowsAndHeldWithinThem)
{
    struct Case {
        double afAw;
        std::size_t lower, upper;
        double weight, eta;
    };
    const Case cases[] = {
        {0.1, 0, 0, 0.0, 1.32},   {0.25, 0, 0, 0.0, 1.32}, {0.375, 0, 1, 0.5, 1.405}, {0.5, 1, 1, 0.0, 1.49},
        {0.75, 1, 2, 0.5, 1.545}, {1.0, 2, 2, 0.0, 1.6},   {1.7, 2, 2, 0.0, 1.6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.afAw));
        const design::Eta e = design::etaType5(c.afAw, 1.0, 2.0);
        EXPECT_EQ(e.afAw, c.afAw);
        EXPECT_EQ(e.lower, c.lower);
        EXPECT_EQ(e.upper, c.upper);
        EXPECT_NEAR(e.weight, c.weight, 1e-12);
        EXPECT_NEAR(e.eta, c.eta, 1e-12);
    }
    // A_f/A_w = b·t/((h − 2t)·s): 30К1 300·13.5/(269·9) = 1.6729.
    EXPECT_NEAR(design::afAw(300, 13.5, 296, 9), 1.67286, 1e-5);
}

// ---- c ----

// α of (112) meets itself at m_x = 1 (0.7); β is 1 up to λ̄ 3.14, then √(φc/φy): type b at
// λ̄ 4: φc = φ(3.14) = 0.61429, φy = 0.45324, β = 1.16418; type c at 6 (past the node,
// φ = 7.6/36 = 0.21111): φc = 0.53703, β = 1.59494.
TEST(C, AlphaAndBetaOfFormula112)
{
    const std::pair<double, double> alphas[] = {{0.0, 0.7}, {1.0, 0.7}, {1.01, 0.7005}, {5.0, 0.9}};
    for (const auto &[mx, alpha] : alphas)
        EXPECT_NEAR(design::alphaOf112(mx), alpha, 1e-12) << mx;
    EXPECT_EQ(design::betaOf112(0.5, SectionType::B), 1.0);
    EXPECT_EQ(design::betaOf112(3.14, SectionType::B), 1.0);
    EXPECT_GT(design::betaOf112(3.15, SectionType::B), 1.0);
    EXPECT_NEAR(design::betaOf112(4.0, SectionType::B), 1.16418, 1e-5);
    EXPECT_NEAR(design::betaOf112(6.0, SectionType::C), 1.59494, 1e-5);
    // (112): 1.2/(1 + 0.9·5) = 0.21818.
    EXPECT_NEAR(design::c112(5.0, 0.9, 1.2), 0.218182, 1e-6);
}

// (114) runs from c5 at m_x = 5 to c10 at 10; (113) c = 1/(1 + m_x·φy/φb):
// 1/(1 + 10·0.5/0.8) = 0.13793.
TEST(C, Formulas113And114MeetAtTheirEnds)
{
    EXPECT_NEAR(design::c113(10.0, 0.5, 0.8), 0.137931, 1e-6);
    EXPECT_DOUBLE_EQ(design::c114(5.0, 0.3, 0.1), 0.3);
    EXPECT_DOUBLE_EQ(design::c114(10.0, 0.3, 0.1), 0.1);
    EXPECT_NEAR(design::c114(7.5, 0.3, 0.1), 0.2, 1e-12);
}

// ψ of table Ж.1 with two or more restraints on both sides of α = 40: 2.25 + 0.07·40 = 5.05;
// 3.6 + 0.04·41 − 3.5e-5·41² = 5.18116; at 400: 3.6 + 16 − 5.6 = 14. φb: α held within 0.1 … 400.
TEST(C, PhiBOfABeamRestrainedAtTwoOrMorePoints)
{
    const std::pair<double, double> psis[] = {{0.1, 2.257}, {40.0, 5.05}, {41.0, 5.181165}, {400.0, 14.0}};
    for (const auto &[alpha, psi] : psis)
        EXPECT_NEAR(design::psiRestrained(alpha), psi, 1e-9) << alpha;

    // 30Б1, l_y 3 m, Ry 250: α = 1.54·(9.81/390.09)·(3000/296)² = 3.97818, ψ = 2.25 + 0.07α
    // = 2.52847, φ1 = ψ·(390.09/6327.3)·(296/3000)²·206000/250 = 1.25047, φb = 0.68 + 0.21φ1
    // = 0.94260.
    const design::LateralTorsionalValues v = design::phiBRestrained(6327.3, 390.09, 9.81, 296, 3.0, 250);
    EXPECT_EQ(v.lb, 3.0);
    EXPECT_NEAR(v.alpha, 3.97818, 1e-5);
    EXPECT_NEAR(v.psi, 2.52847, 1e-5);
    EXPECT_NEAR(v.phi1, 1.25047, 1e-5);
    EXPECT_NEAR(v.phiB, 0.94260, 1e-5);
    EXPECT_EQ(design::phiBRestrained(6327.3, 390.09, 9.81, 296, 0.01, 250).alpha, 0.1);
    EXPECT_EQ(design::phiBRestrained(6327.3, 390.09, 9.81, 296, 200.0, 250).alpha, 400.0);
}

// c_max without eccentricity is 2/(1 + δ + |1 − δ|): 1 for δ ≤ 1, 1/δ above. With e′:
// Ix 1000, Iy 500, It 10, A 20, h 10, λy 100, e′ 5: ρ = 1500/2000 = 0.75, μ = 2 + 0.156·10·
// 10⁴/2000 = 9.8, δ = 3/9.8 = 0.30612, c_max = 2/(1.30612 + √(0.48147 + 16/9.8·0.25)) =
// 2/(1.30612 + 0.94320) = 0.88916.
TEST(C, CMaxOfAppendixD)
{
    const design::CMax c = design::cMax(1000, 500, 10, 20, 10, 100, 5);
    EXPECT_EQ(c.h, 10.0);
    EXPECT_NEAR(c.rho, 0.75, 1e-12);
    EXPECT_NEAR(c.mu, 9.8, 1e-12);
    EXPECT_NEAR(c.delta, 0.306122, 1e-6);
    EXPECT_NEAR(c.cMax, 0.88916, 1e-5);
    EXPECT_NEAR(design::cMax(1000, 500, 10, 20, 10, 100, 0).cMax, 1.0, 1e-12);
    // μ = 2 (λy 0), ρ = 0.75, δ = 1.5: 1/δ.
    EXPECT_NEAR(design::cMax(1000, 500, 10, 20, 10, 0, 0).cMax, 1.0 / 1.5, 1e-12);
}

// (106): 100 kN on 10 cm² at 200 MPa is 0.5, 10 kN·m on 100 cm³ is 0.5 more; γc 0.8 divides.
TEST(Strength, Formula106)
{
    EXPECT_NEAR(design::u106(100, 10, 10, 100, 200, 1.0), 1.0, 1e-12);
    EXPECT_NEAR(design::u106(100, 10, 10, 100, 200, 0.8), 1.25, 1e-12);
}

// ---- Walls ----

TEST(Walls, OfAnIBeamFromItsDimensions)
{
    // h − 2(t + ρ), (b − s)/2 − ρ: 30К1 (r 18): 296 − 2·31.5 = 233, (300 − 9)/2 − 18 = 127.5.
    const design::IBeamWalls w = design::iBeamWalls(296, 300, 9, 13.5, 18);
    EXPECT_DOUBLE_EQ(w.hEf, 233.0);
    EXPECT_DOUBLE_EQ(w.tw, 9.0);
    EXPECT_DOUBLE_EQ(w.bEf, 127.5);
    EXPECT_DOUBLE_EQ(w.tf, 13.5);

    const std::size_t row = worked::findRow(11, "30К1");
    ASSERT_NE(row, worked::noRow);
    const std::optional<design::IBeamWalls> stored = design::rowIBeamWalls(worked::store(), row);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->hEf, 233.0);
    EXPECT_DOUBLE_EQ(stored->bEf, 127.5);

    // A sloped-flange I-beam takes its root radius R, not the flange tip's r: ГОСТ 8239 №20
    // (R 8.5, r 3.5): 200 − 2·(8.4 + 8.5) = 166.2.
    const sections::Dimensions sloped = {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 8.5}, {"r", 3.5}};
    EXPECT_DOUBLE_EQ(design::iBeamWalls(sections::Kind::IBeamSloped, sloped)->hEf, 166.2);
    EXPECT_FALSE(design::iBeamWalls(sections::Kind::ChannelParallel, sloped)) << "not an I-beam";
    EXPECT_FALSE(design::iBeamWalls(sections::Kind::IBeamParallel, {{"h", 200}, {"b", 100}, {"s", 5}, {"t", 8}}));
    const std::size_t channel = worked::findRow(4, "20П");
    ASSERT_NE(channel, worked::noRow);
    EXPECT_FALSE(design::rowIBeamWalls(worked::store(), channel));
    EXPECT_FALSE(design::rowIBeamWalls(worked::store(), worked::store().rowCount()));
}

// Table 9 (I-beam web in compression) and λ̄uw1 of table 22 share their formula below the
// caps: at λ̄ 2 both 1.9; table 9 stops at 2.3 (λ̄ 3.143), λ̄uw1 at 3.1 (λ̄ 5.429).
TEST(Walls, WebLimitsAtTheirSwitchPoints)
{
    const std::pair<double, double> compressed[] = {{0.0, 1.3}, {2.0, 1.9}, {2.5, 2.075}, {3.2, 2.3}, {6.0, 2.3}};
    for (const auto &[l, limit] : compressed)
        EXPECT_NEAR(design::lambdaUwCompressedIBeam(l), limit, 1e-12) << l;
    const std::pair<double, double> uw1[] = {
        {0.0, 1.3}, {1.99, 1.3 + 0.15 * 1.99 * 1.99}, {2.0, 1.9}, {4.0, 2.6}, {5.5, 3.1}, {8.0, 3.1}};
    for (const auto &[l, limit] : uw1)
        EXPECT_NEAR(design::lambdaUw1(l), limit, 1e-12) << l;

    // At λ̄ 4 the ends differ: table 9 2.3, λ̄uw1 2.6, bending 3.2.
    const std::pair<double, double> byM[] = {{0.0, 2.3},  {0.5, 2.45}, {1.0, 2.6},  {5.0, 2.6},
                                             {10.0, 2.6}, {15.0, 2.9}, {20.0, 3.2}, {30.0, 3.2}};
    for (const auto &[m, limit] : byM)
        EXPECT_NEAR(design::lambdaUwBeamColumn(4.0, m), limit, 1e-12) << m;
    EXPECT_NEAR(design::lambdaUwBeamColumn(1.0, 0.3), 1.45, 1e-12) << "the ends agree below the caps";
}

// (132): λ̄ held within 0.8 … 4 in both terms; past m = 5 the value at 5. At λ̄ 2, m 2:
// 0.36 + 0.2 − 0.01·2.9·2 = 0.502; at m 5: 0.56 − 0.145 = 0.415; λ̄ 5 is held at 4: at m 1, 0.76 − 0.043 = 0.717.
TEST(Walls, FlangeLimitOf132)
{
    struct Case {
        double lambdaBar, m, limit;
    };
    const Case cases[] = {
        {2.0, 0.0, 0.56},   {2.0, 2.0, 0.502},  {2.0, 5.0, 0.415},  {2.0, 5.5, 0.415},
        {2.0, 20.0, 0.415}, {0.5, 1.0, 0.4194}, {0.8, 1.0, 0.4194}, {5.0, 1.0, 0.717},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(design::lambdaUf132(c.lambdaBar, c.m), c.limit, 1e-12) << c.lambdaBar << " " << c.m;
    // λ̄ of a wall: 233/9·√(240/206000) = 0.88366.
    EXPECT_NEAR(design::wallLambdaBar(233, 9, 240), 0.883660, 1e-6);
}

// ---- The whole check, hand-worked ----

struct Row {
    Profile profile;
    std::optional<design::IBeamWalls> walls;
};

Row catalogueRow(int section, const char *designation)
{
    const std::size_t row = worked::findRow(section, designation);
    EXPECT_NE(row, worked::noRow) << designation;
    if (row == worked::noRow)
        return {};
    return {*design::rowProfile(worked::store(), row), design::rowIBeamWalls(worked::store(), row)};
}

bool mentions(const std::vector<std::string_view> &texts, std::string_view part)
{
    for (const std::string_view text : texts)
        if (text.find(part) != std::string_view::npos)
            return true;
    return false;
}

BeamColumnMember member(double N, double Mx, double lx, double ly, double Ry)
{
    BeamColumnMember m;
    m.N = N;
    m.Mx = Mx;
    m.lx = lx;
    m.ly = ly;
    m.Ry = Ry;
    return m;
}

// A К-column with m < 1: 30К1 (ГОСТ 26020), N 1500 kN, Mx 60 kN·m, l_x = l_y = 6 m, С255
// (t 13.5 mm: Ry 240). A 107.99, Wx 1223.4, ix 12.95, iy 7.503; h 296, b 300, s 9, t 13.5.
// - (106): 1500·10/(107.99·240) + 60000/(1223.4·240) = 0.57876 + 0.20435 = 0.78311.
// - λx = 600/12.95 = 46.332, λ̄x = 46.332·√(240/206000) = 1.58144 (type b: φx 0.88351);
//   λy = 600/7.503 = 79.968, λ̄y = 2.72953 (b: φy 0.69726).
// - e = 60/1500 m = 4 cm, m = 4·107.99/1223.4 = 0.35308; A_f/A_w = 300·13.5/(269·9) = 1.6729,
//   held at the 1.0 row: η = 1.9 − 0.1·0.35308 − 0.02·(6 − 0.35308)·1.58144 = 1.68609;
//   m_ef = 0.59533.
// - φe between λ̄ 1.5, 2.0 and m_ef 0.5, 0.75: weights 0.83711·0.62133 … ; 0.716, 0.647, 0.653,
//   0.587 give 0.67961 (< φx). (109): 1500·10/(0.67961·107.99·240) = 0.85160.
// - e′ = e, m_x = 0.35308 ≤ 1: α = 0.7, β = 1 (λ̄y < 3.14): c = 1/(1 + 0.7·0.35308) = 0.80182.
//   (111): 15000/(0.80182·0.69726·107.99·240) = 1.03519.
// - walls: h_ef 233, λ̄w = 233/9·√(240/206000) = 0.88366; m < 1 and λ̄x < 2, so table 9 and
//   λ̄uw1 agree: 1.3 + 0.15·1.58144² = 1.67514, u = 0.52751. b_ef 127.5, λ̄f = 127.5/13.5·
//   0.034133 = 0.32237; λ̄uf = 0.36 + 0.158144 − 0.01·(1.5 + 1.10701)·0.35308 = 0.50894,
//   u = 0.63341.
TEST(BeamColumn, KColumnWithMBelowOne)
{
    const Row r = catalogueRow(11, "30К1");
    const BeamColumnResult b = design::beamColumn(r.profile, r.walls, member(1500, 60, 6, 6, 240));
    ASSERT_TRUE(b.checked) << b.notChecked;
    EXPECT_NEAR(*b.uStrength, 0.78311, 5e-5);
    EXPECT_NEAR(b.x.lambdaBar, 1.58144, 5e-5);
    EXPECT_NEAR(b.x.phi, 0.88351, 5e-5);
    EXPECT_NEAR(b.y.lambdaBar, 2.72953, 5e-5);
    EXPECT_NEAR(b.y.phi, 0.69726, 5e-5);
    EXPECT_NEAR(b.e, 4.0, 1e-12);
    EXPECT_NEAR(b.m, 0.35308, 5e-5);
    EXPECT_NEAR(b.eta.afAw, 1.67286, 5e-5);
    EXPECT_EQ(b.eta.lower, 2u);
    EXPECT_EQ(b.eta.upper, 2u);
    EXPECT_NEAR(b.eta.eta, 1.68609, 5e-5);
    EXPECT_NEAR(b.mEf, 0.59533, 5e-5);
    ASSERT_TRUE(b.phiE.found());
    EXPECT_EQ(b.phiE.cells[0].phiE, 0.716);
    EXPECT_EQ(b.phiE.cells[3].phiE, 0.587);
    EXPECT_NEAR(b.phiE.phiE, 0.67961, 5e-5);
    EXPECT_FALSE(b.phiECappedByPhiX);
    EXPECT_EQ(b.phiEUsed, b.phiE.phiE);
    EXPECT_NEAR(*b.uInPlane, 0.85160, 5e-5);
    EXPECT_EQ(b.MxOut, 60.0);
    EXPECT_FALSE(b.MxOutRaised);
    EXPECT_EQ(b.cFormula, CFormula::F112);
    EXPECT_EQ(b.alpha, 0.7);
    EXPECT_EQ(b.beta, 1.0);
    EXPECT_NEAR(b.c, 0.80182, 5e-5);
    EXPECT_FALSE(b.cMaxApplies);
    EXPECT_NEAR(*b.uOutOfPlane, 1.03519, 5e-5);
    EXPECT_NEAR(b.lambdaW, 0.88366, 5e-5);
    EXPECT_NEAR(b.lambdaUw, 1.67514, 5e-5);
    EXPECT_NEAR(*b.uWeb, 0.52751, 5e-5);
    EXPECT_NEAR(b.lambdaF, 0.32237, 5e-5);
    EXPECT_NEAR(b.lambdaUf, 0.50894, 5e-5);
    EXPECT_NEAR(*b.uFlange, 0.63341, 5e-5);
    EXPECT_FALSE(b.uSlenderness);
    EXPECT_EQ(b.governing, BeamColumnCheck::OutOfPlane);
    EXPECT_EQ(b.utilisation, *b.uOutOfPlane);
    EXPECT_FALSE(b.passes());
    // What is left out is said, and how φe was taken.
    for (const char *left : {"(105)", "9.2.9", "9.2.3", "λu и назначение", "нетто"})
        EXPECT_TRUE(mentions(b.notCheckedList, left)) << left;
    EXPECT_TRUE(mentions(b.notes, "табл. Д.3"));
    EXPECT_FALSE(mentions(b.notes, "m = 5")) << "m < 5: the flange limit is not held";
    EXPECT_FALSE(mentions(b.notes, "Mx/2"));
}

// A Б-beam with m_ef between 5 and 20: 30Б1 (ГОСТ 26020), N 200 kN, Mx 100 kN·m, l_x 6 m,
// l_y 3 m, Ry 250. A 41.91, Wx 427.52, ix 12.29, iy 3.051; h 296, b 140, s 5.8, t 8.5.
// - (106): 2000/(41.91·250) + 100000/(427.52·250) = 0.19089 + 0.93563 = 1.12651.
// - λ̄x = 600/12.29·√(250/206000) = 1.70073 (φx 0.86831); λ̄y = 300/3.051·0.034837 = 3.42543
//   (φy 0.55720).
// - e = 50 cm, m = 50·41.91/427.52 = 4.90153; A_f/A_w = 140·8.5/(279·5.8) = 0.73538, between
//   the rows 0.5 and 1.0 (weight 0.47077): 1.75 − 0.490153 − 0.02·0.09847·1.70073 = 1.25650
//   and 1.9 − 0.490153 − 0.02·1.09847·1.70073 = 1.37248, η = 1.31110, m_ef = 6.42639.
// - φe from λ̄ 1.5/2.0, m_ef 6.0/6.5: 0.207, 0.195, 0.193, 0.182 → 0.19149;
//   (109): 2000/(0.19149·41.91·250) = 0.99685.
// - m_x = m = 4.90153 ≤ 5: α = 0.65 + 0.05·4.90153 = 0.89508; λ̄y > 3.14: β = √(φc/φy) =
//   √(0.61429/0.55720) = 1.04998; c = 1.04998/(1 + 0.89508·4.90153) = 0.19490. c_max: h =
//   28.75 cm, ρ = (6327.3 + 390.09)/(41.91·28.75²) = 0.19391, λy = 98.328, μ = 2 + 0.156·9.81·
//   98.328²/(41.91·28.75²) = 2.42713, δ = 0.31958, c_max = 0.34268 > c: not bounding.
//   (111): 2000/(0.19490·0.55720·41.91·250) = 1.75772.
// - web: 249/5.8·0.034837 = 1.49557, λ̄uw1 = 1.3 + 0.15·1.70073² = 1.73387, u = 0.86256.
TEST(BeamColumn, BBeamWithMEfBetweenFiveAndTwenty)
{
    const Row r = catalogueRow(9, "30Б1");
    const BeamColumnResult b = design::beamColumn(r.profile, r.walls, member(200, 100, 6, 3, 250));
    ASSERT_TRUE(b.checked) << b.notChecked;
    EXPECT_NEAR(*b.uStrength, 1.12651, 5e-5);
    EXPECT_NEAR(b.x.lambdaBar, 1.70073, 5e-5);
    EXPECT_NEAR(b.y.lambdaBar, 3.42543, 5e-5);
    EXPECT_NEAR(b.m, 4.90153, 5e-5);
    EXPECT_NEAR(b.eta.afAw, 0.73538, 5e-5);
    EXPECT_EQ(b.eta.lower, 1u);
    EXPECT_EQ(b.eta.upper, 2u);
    EXPECT_NEAR(b.eta.weight, 0.47077, 5e-5);
    EXPECT_NEAR(b.eta.etaLower, 1.25650, 5e-5);
    EXPECT_NEAR(b.eta.etaUpper, 1.37248, 5e-5);
    EXPECT_NEAR(b.eta.eta, 1.31110, 5e-5);
    EXPECT_NEAR(b.mEf, 6.42639, 5e-5);
    EXPECT_FALSE(b.actsAsBent);
    EXPECT_EQ(b.phiE.cells[0].lambdaBar, 1.5);
    EXPECT_EQ(b.phiE.cells[0].mEf, 6.0);
    EXPECT_EQ(b.phiE.cells[3].lambdaBar, 2.0);
    EXPECT_EQ(b.phiE.cells[3].mEf, 6.5);
    EXPECT_NEAR(b.phiE.phiE, 0.19149, 5e-5);
    EXPECT_NEAR(*b.uInPlane, 0.99685, 5e-5);
    EXPECT_EQ(b.cFormula, CFormula::F112);
    EXPECT_NEAR(b.alpha, 0.89508, 5e-5);
    EXPECT_NEAR(b.beta, 1.04998, 5e-5);
    EXPECT_NEAR(b.cFormulaValue, 0.19490, 5e-5);
    EXPECT_TRUE(b.cMaxApplies);
    EXPECT_NEAR(b.cMax.h, 28.75, 1e-12);
    EXPECT_NEAR(b.cMax.rho, 0.19391, 5e-5);
    EXPECT_NEAR(b.cMax.mu, 2.42713, 5e-5);
    EXPECT_NEAR(b.cMax.cMax, 0.34268, 5e-5);
    EXPECT_FALSE(b.cMaxBounds);
    EXPECT_EQ(b.c, b.cFormulaValue);
    EXPECT_NEAR(*b.uOutOfPlane, 1.75772, 5e-5);
    EXPECT_NEAR(*b.uWeb, 0.86256, 5e-5);
    EXPECT_EQ(b.governing, BeamColumnCheck::OutOfPlane);
}

// m_x between 5 and 10: 30Б1, N 150 kN, Mx 120 kN·m, Mx′ 110 kN·m, l_x 6 m, l_y 3 m, Ry 250.
// - e = 80 cm, m = 7.84244 > 5: η rows 1.25 and 1.4 − 0.02·1.70073 = 1.36599, η = 1.30460,
//   m_ef = 10.23127; φe from m_ef 10/12: 0.134, 0.114, 0.125, 0.107 → 0.12817 (< φx);
//   (109): 1500/(0.12817·41.91·250) = 1.11701.
// - e′ = 110/150 m = 73.333 cm, m_x = 7.18890: (114) with c5 = 1.04998/(1 + 0.9·5) = 0.19091
//   and c10 = 1/(1 + 10·0.55720/0.94260) = 0.14469 (φb as in the test of φb above):
//   c = 0.19091·(2 − 1.43778) + 0.14469·(1.43778 − 1) = 0.17067. c_max 0.25304 > c.
//   (111): 1500/(0.17067·0.55720·41.91·250) = 1.50542.
// - flange: m > 5, so λ̄uf at m 5: 0.36 + 0.170073 − 0.01·(1.5 + 1.19051)·5 = 0.39555.
TEST(BeamColumn, MxBetweenFiveAndTenTakesCBy114)
{
    const Row r = catalogueRow(9, "30Б1");
    BeamColumnMember m = member(150, 120, 6, 3, 250);
    m.MxOut = 110;
    const BeamColumnResult b = design::beamColumn(r.profile, r.walls, m);
    ASSERT_TRUE(b.checked) << b.notChecked;
    EXPECT_NEAR(b.m, 7.84244, 5e-5);
    EXPECT_NEAR(b.eta.eta, 1.30460, 5e-5);
    EXPECT_NEAR(b.mEf, 10.23127, 5e-5);
    EXPECT_NEAR(b.phiE.phiE, 0.12817, 5e-5);
    EXPECT_NEAR(*b.uInPlane, 1.11701, 5e-5);
    EXPECT_EQ(b.MxOut, 110.0);
    EXPECT_FALSE(b.MxOutRaised);
    EXPECT_NEAR(b.ePrime, 73.3333, 5e-5);
    EXPECT_NEAR(b.mx, 7.18890, 5e-5);
    EXPECT_EQ(b.cFormula, CFormula::F114);
    EXPECT_NEAR(b.c5, 0.19091, 5e-5);
    EXPECT_NEAR(b.phiB.phiB, 0.94260, 5e-5);
    EXPECT_NEAR(b.c10, 0.14469, 5e-5);
    EXPECT_NEAR(b.c, 0.17067, 5e-5);
    EXPECT_FALSE(b.cMaxBounds);
    EXPECT_NEAR(*b.uOutOfPlane, 1.50542, 5e-5);
    EXPECT_TRUE(b.flangeHeldAtMFive);
    EXPECT_TRUE(mentions(b.notes, "m = 5"));
    EXPECT_NEAR(b.lambdaUf, 0.39555, 5e-5);
    EXPECT_EQ(b.governing, BeamColumnCheck::OutOfPlane);
}

// λ̄y > 3.14 where c_max bounds c, with Mx′ raised: 30Б1, N 100 kN, Mx 20 kN·m, Mx′ 5 kN·m,
// l_x = l_y = 6 m, Ry 250.
// - Mx′ 5 < Mx/2: 10 kN·m, e′ = 10 cm, m_x = 10·41.91/427.52 = 0.98031 ≤ 1: α 0.7.
// - λy = 196.657, λ̄y = 6.85087 (past the node 4.4: φy = 7.6/λ̄y² = 0.16193); φc = 0.61429,
//   β = √(0.61429/0.16193) = 1.94771; (112) c = 1.94771/(1 + 0.7·0.98031) = 1.15508, held at 1.
// - c_max: μ = 2 + 0.156·9.81·196.657²/(41.91·28.75²) = 3.70851, δ = 4·0.19391/3.70851 =
//   0.20915, c_max = 2/(1.20915 + √(0.62544 + 16/3.70851·(10/28.75)²)) = 0.87707: c = 0.87707.
// - (111): 1000/(0.87707·0.16193·41.91·250) = 0.67203.
// - in the plane: m = 1.96061, η = 1.50516, m_ef = 2.95103, φe = 0.33801, (109) 0.28236.
TEST(BeamColumn, CMaxBoundsCPastLambdaC)
{
    const Row r = catalogueRow(9, "30Б1");
    BeamColumnMember m = member(100, 20, 6, 6, 250);
    m.MxOut = 5;
    const BeamColumnResult b = design::beamColumn(r.profile, r.walls, m);
    ASSERT_TRUE(b.checked) << b.notChecked;
    EXPECT_EQ(b.MxOut, 10.0);
    EXPECT_TRUE(b.MxOutRaised);
    EXPECT_NEAR(b.ePrime, 10.0, 1e-12);
    EXPECT_NEAR(b.mx, 0.98031, 5e-5);
    EXPECT_NEAR(b.y.lambdaBar, 6.85087, 5e-5);
    EXPECT_TRUE(b.y.elastic);
    EXPECT_NEAR(b.y.phi, 0.16193, 5e-5);
    EXPECT_NEAR(b.phiC, 0.61429, 5e-5);
    EXPECT_NEAR(b.beta, 1.94771, 5e-5);
    EXPECT_NEAR(b.cFormulaValue, 1.15508, 5e-5);
    EXPECT_TRUE(b.cBoundedByOne);
    EXPECT_TRUE(b.cMaxApplies);
    EXPECT_NEAR(b.cMax.mu, 3.70851, 5e-5);
    EXPECT_NEAR(b.cMax.delta, 0.20915, 5e-5);
    EXPECT_NEAR(b.cMax.cMax, 0.87707, 5e-5);
    EXPECT_TRUE(b.cMaxBounds);
    EXPECT_EQ(b.c, b.cMax.cMax);
    EXPECT_NEAR(*b.uOutOfPlane, 0.67203, 5e-5);
    EXPECT_NEAR(b.mEf, 2.95103, 5e-5);
    EXPECT_NEAR(b.phiE.phiE, 0.33801, 5e-5);
    EXPECT_NEAR(*b.uInPlane, 0.28236, 5e-5);
    EXPECT_TRUE(b.passes());
    EXPECT_TRUE(mentions(b.notes, "Mx/2"));
    EXPECT_TRUE(mentions(b.notes, "c_max"));
}

// m_ef > 20 (п. 9.2.2): the member is checked as a bent one: no (109), the rest made.
// 30Б1, N 50 kN, Mx 100 kN·m: e = 200 cm, m = 19.6061, η = 1.30460, m_ef = 25.578; m_x = 19.6:
// (113) c = 1/(1 + 19.6061·0.55720/0.94260) = 0.07943, (111) 1.07825.
TEST(BeamColumn, PastMEfTwentyActsAsBent)
{
    const Row r = catalogueRow(9, "30Б1");
    BeamColumnMember m = member(50, 100, 6, 3, 250);
    m.purpose = design::Purpose::Column;
    const BeamColumnResult b = design::beamColumn(r.profile, r.walls, m);
    ASSERT_TRUE(b.checked) << b.notChecked;
    EXPECT_NEAR(b.mEf, 25.5782, 5e-4);
    EXPECT_TRUE(b.actsAsBent);
    EXPECT_FALSE(b.uInPlane);
    EXPECT_EQ(b.phiE.miss, PhiEMiss::MEfAbove);
    EXPECT_EQ(b.cFormula, CFormula::F113);
    EXPECT_NEAR(b.c, 0.07943, 5e-5);
    EXPECT_NEAR(*b.uOutOfPlane, 1.07825, 5e-5);
    // No φe for α of table 32: α 1, λu = 180 − 60 = 120; λ_max = λy 98.328.
    EXPECT_EQ(b.slendernessAlpha, 1.0);
    EXPECT_EQ(b.lambdaU, 120.0);
    EXPECT_NEAR(*b.uSlenderness, 98.3284 / 120.0, 1e-5);
    EXPECT_EQ(b.governing, BeamColumnCheck::OutOfPlane);
    EXPECT_TRUE(mentions(b.notes, "(109)"));
    EXPECT_TRUE(mentions(b.notes, "α табл. 32 принят равным 1"));
    EXPECT_FALSE(mentions(b.notes, "табл. Д.3")) << "no φe was taken";
}

// The purpose's α takes φe: the К-column above, α = 1500·10/(0.67961·107.99·240) = 0.85160,
// λu = 180 − 60·0.85160 = 128.904, λ_max = λy 79.968, u = 0.62037. A typed λu replaces it.
TEST(BeamColumn, SlendernessByPurposeWithPhiE)
{
    const Row r = catalogueRow(11, "30К1");
    BeamColumnMember m = member(1500, 60, 6, 6, 240);
    m.purpose = design::Purpose::Column;
    BeamColumnResult b = design::beamColumn(r.profile, r.walls, m);
    ASSERT_TRUE(b.checked);
    ASSERT_NE(b.purpose, nullptr);
    EXPECT_EQ(b.purpose->key, "column");
    EXPECT_NEAR(b.slendernessAlpha, 0.85160, 5e-5);
    EXPECT_NEAR(b.lambdaU, 128.904, 5e-3);
    EXPECT_NEAR(b.lambdaMax, 79.968, 5e-3);
    EXPECT_NEAR(*b.uSlenderness, 0.62037, 5e-5);

    m.purpose.reset();
    m.lambdaU = 100;
    b = design::beamColumn(r.profile, r.walls, m);
    EXPECT_EQ(b.purpose, nullptr);
    EXPECT_NEAR(*b.uSlenderness, 0.79968, 5e-5);
}

// Members the check does not cover are not checked, with the reason, and never pass.
TEST(BeamColumn, NotCheckedWithTheReason)
{
    const Row channel = catalogueRow(4, "20П");
    BeamColumnResult b = design::beamColumn(channel.profile, channel.walls, member(200, 20, 3, 3, 240));
    EXPECT_FALSE(b.checked);
    EXPECT_FALSE(b.passes());
    EXPECT_EQ(b.notChecked, "не проверено: внецентренное сжатие проверяется для двутавров");
    EXPECT_TRUE(std::isnan(b.utilisation));

    // Outside table Д.3 by λ̄: 20Б1 (ix 8.26), l_x 25 m: λ̄x = 302.66·0.034837 = 10.544.
    const Row beam = catalogueRow(9, "20Б1");
    b = design::beamColumn(beam.profile, beam.walls, member(100, 10, 25, 3, 250));
    EXPECT_FALSE(b.checked);
    EXPECT_EQ(b.phiE.miss, PhiEMiss::LambdaAbove);
    EXPECT_EQ(b.notChecked, "не проверено: λ̄x = 10.54 больше 9, вне табл. Д.3 (φe не экстраполируется)");
    EXPECT_TRUE(b.uOutOfPlane) << "the other values are still worked out";

    // Outside by an empty cell: l_x 18 m, λ̄x = 7.5917; N 100, Mx 40: m = 5.8624, A_f/A_w =
    // 100·8.5/(183·5.6) = 0.82943, η = 1.25 + 0.65886·0.05 = 1.28294, m_ef = 7.5212: rows 7 and 8
    // end at 6.5.
    b = design::beamColumn(beam.profile, beam.walls, member(100, 40, 18, 3, 250));
    EXPECT_FALSE(b.checked);
    EXPECT_EQ(b.phiE.miss, PhiEMiss::NoCell);
    EXPECT_NEAR(b.mEf, 7.5212, 5e-4);
    EXPECT_EQ(b.notChecked,
              "не проверено: в табл. Д.3 нет значения φe для λ̄x = 7.59 и m_ef = 7.52 (φe не экстраполируется)");

    // b/h < 0.3: 60ДБ1 of ГОСТ Р 57837 (178/599 = 0.297).
    const Row narrow = catalogueRow(37, "60ДБ1");
    b = design::beamColumn(narrow.profile, narrow.walls, member(500, 100, 6, 3, 240));
    EXPECT_FALSE(b.checked);
    EXPECT_EQ(b.notChecked,
              "не проверено: ширина сечения меньше 0.3 высоты (b/h = 0.297), правило п. 9.2.5 для таких сечений не "
              "установлено");

    // No walls: local buckling applies and is not made.
    const Row k = catalogueRow(11, "30К1");
    b = design::beamColumn(k.profile, std::nullopt, member(1500, 60, 6, 6, 240));
    EXPECT_FALSE(b.checked);
    EXPECT_NE(b.notChecked.find("стенки и полок"), std::string::npos);

    // A missing value of the profile.
    Profile p = k.profile;
    p.It = NAN;
    b = design::beamColumn(p, k.walls, member(1500, 60, 6, 6, 240));
    EXPECT_EQ(b.notChecked, "не проверено: у профиля нет значения It");
}

// φe is never above φx: 30К1 with type c about x, l_x 3.4 m, Mx 0.5 kN·m on N 1500 kN:
// λ̄x = 340/12.95·√(240/206000) = 0.89615, φx(c) = 0.91547; m_ef = 0.00527 takes the 0.1
// column: φe = 0.967 + 0.79230·(0.925 − 0.967) = 0.93372 > φx, so φx is used.
TEST(BeamColumn, PhiENeverAbovePhiX)
{
    const Row k = catalogueRow(11, "30К1");
    BeamColumnMember m = member(1500, 0.5, 3.4, 3.4, 240);
    m.typeX = SectionType::C;
    const BeamColumnResult b = design::beamColumn(k.profile, k.walls, m);
    ASSERT_TRUE(b.checked) << b.notChecked;
    EXPECT_EQ(b.x.type, SectionType::C);
    EXPECT_LT(b.mEf, 0.1);
    EXPECT_EQ(b.phiE.mEfUsed, 0.1);
    EXPECT_NEAR(b.phiE.phiE, 0.93372, 5e-5);
    EXPECT_NEAR(b.x.phi, 0.91547, 5e-5);
    EXPECT_TRUE(b.phiECappedByPhiX);
    EXPECT_EQ(b.phiEUsed, b.x.phi);
}

// Every input rule; beamColumn refuses what beamColumnProblems lists.
TEST(BeamColumn, MemberProblems)
{
    EXPECT_TRUE(design::beamColumnProblems(member(100, 10, 3, 3, 240)).empty());
    struct Case {
        const char *input;
        void (*change)(BeamColumnMember &);
        const char *reason;
    };
    const Case cases[] = {
        {"N", [](BeamColumnMember &m) { m.N = 0; }, "N: должно быть больше нуля"},
        {"N", [](BeamColumnMember &m) { m.N = NAN; }, "N: должно быть больше нуля"},
        {"Mx", [](BeamColumnMember &m) { m.Mx = -5; }, "Mx: должно быть больше нуля"},
        {"MxOut", [](BeamColumnMember &m) { m.MxOut = 11; }, "Mx′: не может быть больше Mx"},
        {"MxOut", [](BeamColumnMember &m) { m.MxOut = -1; }, "Mx′: должно быть не меньше нуля"},
        {"lx", [](BeamColumnMember &m) { m.lx = 0; }, "lx: должно быть больше нуля"},
        {"ly", [](BeamColumnMember &m) { m.ly = INFINITY; }, "ly: должно быть больше нуля"},
        {"Ry", [](BeamColumnMember &m) { m.Ry = 1200; }, "Ry: должно быть больше нуля и не больше 1000 МПа"},
        {"gammaC", [](BeamColumnMember &m) { m.gammaC = 1.3; }, "γc: должно быть больше нуля и не больше 1.2"},
        {"lambdaU", [](BeamColumnMember &m) { m.lambdaU = 0; }, "λu: должно быть больше нуля"},
        {"purpose",
         [](BeamColumnMember &m) {
             m.lambdaU = 150;
             m.purpose = design::Purpose::Column;
         },
         "λu: задайте λu или назначение элемента, не оба"},
        {"purpose", [](BeamColumnMember &m) { m.purpose = design::Purpose::TensionTruss; },
         "назначение: строка табл. 33 — для растянутых элементов"},
    };
    const Row k = catalogueRow(11, "30К1");
    for (const Case &c : cases) {
        BeamColumnMember m = member(100, 10, 3, 3, 240);
        c.change(m);
        const std::vector<design::MemberProblem> problems = design::beamColumnProblems(m);
        ASSERT_EQ(problems.size(), 1u) << c.reason;
        EXPECT_EQ(problems[0].input, c.input);
        EXPECT_EQ(problems[0].reason, c.reason);
        EXPECT_THROW(design::beamColumn(k.profile, k.walls, m), std::invalid_argument) << c.reason;
    }
    BeamColumnMember equal = member(100, 10, 3, 3, 240);
    equal.MxOut = 10;
    EXPECT_TRUE(design::beamColumnProblems(equal).empty()) << "Mx′ = Mx is allowed";
}

// Inputs at the edges of what is accepted never give a NaN on a checked member: a tiny N
// (e and m without bound: m_ef past the table, c by (113) towards 0), a huge moment, a long or
// a very short member.
TEST(BeamColumn, ExtremeMembersStayFinite)
{
    const Row k = catalogueRow(11, "30К1");
    const BeamColumnMember members[] = {
        member(1e-9, 100, 6, 6, 240),     member(1e-300, 1e300, 6, 6, 240), member(100, 1e-9, 6, 6, 240),
        member(100, 10, 1e-6, 1e-6, 240), member(100, 10, 1e4, 1e4, 240),   member(1e6, 10, 6, 6, 1000),
    };
    for (const BeamColumnMember &m : members) {
        SCOPED_TRACE(std::to_string(m.N) + " " + std::to_string(m.Mx) + " " + std::to_string(m.lx));
        const BeamColumnResult b = design::beamColumn(k.profile, k.walls, m);
        if (b.checked) {
            EXPECT_FALSE(std::isnan(b.utilisation));
            EXPECT_GE(b.c, 0.0);
            EXPECT_LE(b.c, 1.0);
        } else {
            EXPECT_FALSE(b.notChecked.empty());
        }
    }
}

// Every I-beam of the catalogue gets a verdict or a reason, never a crash or a NaN
// utilisation on a checked row; a non-I-beam is never checked.
TEST(BeamColumn, EveryCatalogueRow)
{
    const catalogue::Catalogue &store = worked::store();
    std::size_t checked = 0, narrow = 0;
    for (std::size_t row = 0; row < store.rowCount(); ++row) {
        const std::optional<Profile> p = design::rowProfile(store, row);
        if (!p)
            continue;
        const BeamColumnResult b =
            design::beamColumn(*p, design::rowIBeamWalls(store, row), member(600, 80, 4.2, 4.2, 240));
        if (p->shape != design::Shape::IBeam) {
            ASSERT_FALSE(b.checked) << row;
            continue;
        }
        if (b.checked) {
            ++checked;
            ASSERT_TRUE(std::isfinite(b.utilisation)) << row;
            ASSERT_TRUE(b.uStrength && b.uOutOfPlane && b.uWeb && b.uFlange) << row;
            ASSERT_GT(b.c, 0.0) << row;
            ASSERT_LE(b.c, 1.0) << row;
        } else {
            ASSERT_FALSE(b.notChecked.empty()) << row;
            narrow += b.notChecked.find("0.3 высоты") != std::string::npos;
        }
    }
    EXPECT_GT(checked, 300u);
    EXPECT_EQ(narrow, 3u) << "60ДБ1, 60ДБ2 and HEM 1000 (302/1008)";
}

} // namespace
