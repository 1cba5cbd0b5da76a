/*
 * These tests cover the design check library in two layers. First, the standalone formulas
 * (buckling φ, slenderness, ψ, α, φ1 and φb of lateral-torsional buckling, shear stress,
 * deflection) are compared against numbers worked by hand. Then design::check is run on a
 * synthetic rolled I-beam from ibeam() and a member from member(), each case changing only a few
 * fields. Results are read through Result's stability, shear, deflection, lateralTorsional and
 * steel parts, find(CheckId), checks() and notCheckedList(). The last tests cover the steel table
 * lookup by grade, product and thickness, input validation through memberProblems, and pairs of
 * profiles turned into one Profile by builtUpProfile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/check.h"

namespace {

using design::CheckId;
using design::Flange;
using design::LoadKind;
using design::Member;
using design::MemberKind;
using design::Product;
using design::Profile;
using design::SectionType;
using design::Shape;
using design::Steel;

// φ by formulas (8)–(9) worked by hand: δ = 9.87·(1 − α + β·λ̄) + λ̄²,
// φ = 0.5·(δ − √(δ² − 39.48·λ̄²))/λ̄². E.g. type b at λ̄ = 1.5: δ = 9.87·(0.96 + 0.135) + 2.25
// = 13.0577, √(170.50 − 88.83) = 9.0372, φ = 0.5·4.0205/2.25 = 0.89342. At the node and past
// it φ = 7.6/λ̄²: type a 7.6/3.8² = 0.52632, b 7.6/4.4² = 0.39256, c 7.6/5.8² = 0.22592.
TEST(BucklingPhi, FormulasEightAndNineByHand)
{
    // Each case pairs a section type and λ̄ with the φ worked by hand to five places.
    struct Case {
        SectionType type;
        double lambdaBar;
        double phi;
    };
    // The cases straddle each type's node: 3.79 and 3.8 for a, 4.39 and 4.4 for b, 5.79 and 5.8
    // for c. Below the node, formulas (8)–(9) apply; at and past it, 7.6/λ̄² applies, e.g. a at
    // 5.0 gives 7.6/25 = 0.304. At λ̄ = 0, every type gives exactly 1.0, and so does type a at
    // 0.5.
    const Case cases[] = {
        {SectionType::A, 1.5, 0.92926}, {SectionType::A, 3.0, 0.70449},  {SectionType::A, 3.79, 0.53258},
        {SectionType::A, 3.8, 0.52632}, {SectionType::A, 5.0, 0.304},    {SectionType::B, 1.5, 0.89342},
        {SectionType::B, 3.0, 0.64279}, {SectionType::B, 4.39, 0.39393}, {SectionType::B, 4.4, 0.39256},
        {SectionType::C, 1.5, 0.82680}, {SectionType::C, 3.0, 0.56199},  {SectionType::C, 5.79, 0.22757},
        {SectionType::C, 5.8, 0.22592}, {SectionType::C, 0.5, 0.97016},  {SectionType::B, 0.5, 0.99490},
        {SectionType::A, 0.5, 1.0},     {SectionType::A, 0.0, 1.0},      {SectionType::C, 0.0, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, design::sectionTypeLetter(c.type)) + " λ̄ " + std::to_string(c.lambdaBar));
        // The 5e-5 tolerance matches the five decimals of the hand values.
        EXPECT_NEAR(design::bucklingPhi(c.lambdaBar, c.type), c.phi, 5e-5);
    }
}

TEST(BucklingPhi, NeverAboveOneNorBelowZeroAndNaNForNoSlenderness)
{
    for (const SectionType type : {SectionType::A, SectionType::B, SectionType::C}) {
        // Sweeps λ̄ from 0 to 20 in steps of 0.01 for each type. ASSERT stops at the first φ
        // outside (0, 1] instead of reporting every step.
        for (double l = 0.0; l < 20.0; l += 0.01) {
            const double phi = design::bucklingPhi(l, type);
            ASSERT_LE(phi, 1.0) << l;
            ASSERT_GT(phi, 0.0) << l;
        }
        // A negative or NaN λ̄ must yield NaN rather than a clamped value.
        EXPECT_TRUE(std::isnan(design::bucklingPhi(-0.1, type)));
        EXPECT_TRUE(std::isnan(design::bucklingPhi(NAN, type)));
        // The exact 1.0 means a tiny λ̄ must not return 0 or noise from δ − √(δ² − 39.48·λ̄²)
        // divided by λ̄².
        EXPECT_EQ(design::bucklingPhi(1e-12, type), 1.0) << "no cancellation to 0 at a tiny λ̄";
        // EXPECT_GE fails on NaN, so an infinite λ̄ must give a number, which 7.6/λ̄² takes toward
        // 0.
        EXPECT_GE(design::bucklingPhi(INFINITY, type), 0.0);
    }
}

// λ = l/i with l in m and i in cm; λ̄ = λ·√(Ry/E). l = 3 m, i = 5 cm: λ = 60, with Ry = 240:
// λ̄ = 60·√(240/206000) = 2.0479.
TEST(Buckling, SlendernessFromLengthAndRadius)
{
    // The arguments are the axis, the length in m, the radius in cm, Ry and the section type. λ =
    // 3 m / 0.05 m = 60.
    const design::Buckling b = design::buckling('y', 3.0, 5.0, 240.0, SectionType::C);
    EXPECT_DOUBLE_EQ(b.lambda, 60.0);
    EXPECT_NEAR(b.lambdaBar, 2.0479, 1e-4);
    // λ̄ ≈ 2.05 lies below type c's node. The x call, 20 m over 2 cm, gives λ = 1000 and λ̄ ≈
    // 34.1, well past type a's node 3.8, and is expected elastic.
    EXPECT_FALSE(b.elastic);
    // δ is recomputed with type c's α = 0.04 and β = 0.14, which the lines below expect in b.alpha
    // and b.beta.
    EXPECT_NEAR(b.delta, 9.87 * (0.96 + 0.14 * b.lambdaBar) + b.lambdaBar * b.lambdaBar, 1e-9);
    EXPECT_NEAR(b.phi, design::bucklingPhi(b.lambdaBar, SectionType::C), 1e-12);
    EXPECT_EQ(b.alpha, 0.04);
    EXPECT_EQ(b.beta, 0.14);
    EXPECT_TRUE(design::buckling('x', 20.0, 2.0, 240.0, SectionType::A).elastic);
}

// Table Ж.1 (2017) on both sides of α = 40: e.g. uniform, top flange: 1.6 + 0.08·40 = 4.8;
// 3.15 + 0.04·41 − 2.7e-5·41² = 4.744613.
TEST(LateralTorsional, PsiOnBothSidesOfForty)
{
    struct Case {
        LoadKind load;
        Flange flange;
        double alpha;
        double psi;
    };
    // For a uniform load, the bottom-flange values sit 2.2 above the top-flange ones on both sides
    // of 40 (7.0 against 4.8, and at 100: 3.15 + 4 − 0.27 = 6.88 against 9.08). For a point load,
    // the bottom sits 3.3 above the top at 40 and 41. Top, uniform at 400: 3.15 + 16 − 4.32 =
    // 14.83.
    const Case cases[] = {
        {LoadKind::Uniform, Flange::Top, 0.1, 1.608},   {LoadKind::Uniform, Flange::Top, 40, 4.8},
        {LoadKind::Uniform, Flange::Top, 41, 4.744613}, {LoadKind::Uniform, Flange::Top, 400, 14.83},
        {LoadKind::Uniform, Flange::Bottom, 40, 7.0},   {LoadKind::Uniform, Flange::Bottom, 41, 6.944613},
        {LoadKind::Point, Flange::Top, 40, 5.35},       {LoadKind::Point, Flange::Top, 41, 5.397355},
        {LoadKind::Point, Flange::Bottom, 40, 8.65},    {LoadKind::Point, Flange::Bottom, 41, 8.697355},
        {LoadKind::Point, Flange::Bottom, 10, 5.95},    {LoadKind::Uniform, Flange::Bottom, 100, 9.08},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.alpha));
        // The 1e-9 tolerance is absolute, since the expected values are exact polynomial results.
        EXPECT_NEAR(design::psiOfAlpha(c.alpha, c.load, c.flange), c.psi, 1e-9);
    }
}

TEST(LateralTorsional, PhiBOnBothSidesOfPointEightyFive)
{
    // φb equals φ1 up to 0.85. Above it, φb = 0.68 + 0.21·φ1, held at 1: 1.2 gives 0.68 + 0.252 =
    // 0.932, 1.5238 reaches 1.0, and 3.0 stays at 1.0.
    const std::pair<double, double> cases[] = {
        {0.2, 0.2}, {0.85, 0.85}, {0.86, 0.68 + 0.21 * 0.86}, {1.2, 0.932}, {1.5238, 1.0}, {3.0, 1.0},
    };
    for (const auto &[phi1, phiB] : cases)
        EXPECT_NEAR(design::phiBOfPhi1(phi1), phiB, 1e-4) << phi1;
}

// α of Annex Ж: 1.54·(It/Iy)·(lb/h)², held within 0.1 … 400.
TEST(LateralTorsional, AlphaByHandAndItsBounds)
{
    const struct {
        double It, Iy, lb, h, alpha;
    } cases[] = {
        {10, 500, 6000, 300, 12.32}, // 1.54 · 0.02 · 400
        {1, 1000, 300, 300, 0.1},    // 0.00154, held at 0.1
        {100, 10, 6000, 300, 400.0}, // 6160, held at 400
        {50, 500, 3000, 300, 15.4},  // 1.54 · 0.1 · 100
    };
    // lb and h enter only as a ratio, so any single unit works: 6000/300 = 20, squared 400. The
    // tolerance is relative to α.
    for (const auto &c : cases)
        EXPECT_NEAR(design::ltbAlpha(c.It, c.Iy, c.lb, c.h), c.alpha, 1e-9 * c.alpha) << c.It << " " << c.lb;
}

// φ1 of Annex Ж: ψ·(Iy/Ix)·(h/lb)²·E/Ry, × 0.7 for a channel.
TEST(LateralTorsional, Phi1ByHandAndTheChannelFactor)
{
    const struct {
        double psi, Iy, Ix, h, lb, Ry;
        bool channel;
        double phi1;
    } cases[] = {
        {2.5856, 500, 6000, 300, 6000, 240, false, 0.4623556},
        {2.5856, 500, 6000, 300, 6000, 240, true, 0.3236489},
        {1.6, 100, 100, 500, 500, 206, false, 1600.0}, // every ratio 1: ψ·E/Ry
    };
    // The third case implies E = 206000, since ψ·E/Ry = 1.6 · 206000/206 = 1600.
    for (const auto &c : cases)
        EXPECT_NEAR(design::ltbPhi1(c.psi, c.Iy, c.Ix, c.h, c.lb, c.Ry, c.channel), c.phi1, 1e-6 * c.phi1)
            << c.psi << (c.channel ? " channel" : "");
}

// τ of formula (42), Q·S/(I·tw), and a round tube's 2·Q/A, in MPa from kN, cm and mm.
TEST(Bending, ShearStressByHand)
{
    const struct {
        double Q, S, I, tw, tau;
    } webs[] = {
        {24, 225, 6000, 6, 15.0},
        {100, 100, 1000, 10, 100.0},
        {0, 225, 6000, 6, 0.0},
    };
    for (const auto &c : webs)
        EXPECT_NEAR(design::shearStress(c.Q, c.S, c.I, c.tw), c.tau, 1e-9) << c.Q;
    const struct {
        double Q, A, tau;
    } tubes[] = {{24, 12, 40.0}, {5, 100, 1.0}};
    // The tube's area is in cm² (×100 to mm²): 2 · 24e3 / 1200 = 40 MPa.
    for (const auto &c : tubes)
        EXPECT_NEAR(design::roundTubeShearStress(c.Q, c.A), c.tau, 1e-9) << c.Q;
}

// A simply supported span's deflection: 5·q·L⁴/(384·E·I) and P·L³/(48·E·I), in mm from kN,
// m and cm⁴.
TEST(Bending, DeflectionFormulasByHand)
{
    const struct {
        double load, L, I;
        bool uniform;
        double f;
    } cases[] = {
        {6.5, 6, 6000, true, 8.874393},
        {1, 1, 1, true, 6.320793},
        {10, 6, 6000, false, 3.640777},
        {1, 1, 1, false, 10.113269},
    };
    // Uniform: 5 · 6.5 · 6000⁴ / (384 · 206000 · 6000e4) = 8.8744 mm, with q in kN/m equal to
    // N/mm. The unit cases give 5e12 / (384 · 206000 · 1e4) = 6.3208 for uniform and 1e12 / (48 ·
    // 206000 · 1e4) = 10.1133 for point.
    for (const auto &c : cases) {
        const double f =
            c.uniform ? design::uniformLoadDeflection(c.load, c.L, c.I) : design::pointLoadDeflection(c.load, c.L, c.I);
        EXPECT_NEAR(f, c.f, 1e-6 * c.f) << c.load << (c.uniform ? " uniform" : " point");
    }
}

// A rolled I-beam's values (not a catalogue row), changed per case.
Profile ibeam()
{
    Profile p;
    p.shape = Shape::IBeam;
    p.product = Product::Shaped;
    p.rolledIBeam = true;
    // thickness and t are both 10 mm, so the steel table lookups see 10 mm unless a case changes
    // thickness. The units are mm for h, b and s, cm² for A, cm⁴ for Ix, Iy and It, cm³ for Wx and
    // Sx, and cm for ix and iy.
    p.thickness = p.t = 10.0;
    p.h = 300;
    p.b = 150;
    p.s = 6;
    p.A = 40;
    p.P = 31.4;
    p.Ix = 6000;
    p.Iy = 500;
    p.It = 10;
    p.Wx = 400;
    p.Sx = 225;
    p.ix = 12;
    p.iy = 3.5;
    return p;
}

Member member(MemberKind kind, double ry = 240)
{
    // Every kind gets N = 100 kN, lx = ly = 3 m and M = 50 with a typed Ry. Tests that need other
    // values change or clear them.
    Member m;
    m.kind = kind;
    m.steel = Steel::typed(ry);
    m.N = 100;
    m.lx = m.ly = 3;
    m.M = 50;
    return m;
}

TEST(SectionTypes, ByShapeAndAxis)
{
    struct Case {
        Shape shape;
        double h;
        bool rolled;
        char typeX, typeY;
    };
    // A rolled I-beam is type b about x at h = 500 but type a at 500.5, so the switch lies just
    // above 500 mm; a non-rolled one stays b even at 600. Tubes are type a and the open shapes
    // type c, on both axes.
    const Case cases[] = {
        {Shape::IBeam, 500, true, 'b', 'b'},     {Shape::IBeam, 500.5, true, 'a', 'b'},
        {Shape::IBeam, 600, false, 'b', 'b'},    {Shape::RoundTube, 100, false, 'a', 'a'},
        {Shape::RectTube, 600, false, 'a', 'a'}, {Shape::Channel, 600, false, 'c', 'c'},
        {Shape::Angle, 100, false, 'c', 'c'},    {Shape::Tee, 300, false, 'c', 'c'},
        {Shape::CSection, 100, false, 'c', 'c'}, {Shape::ZSection, 100, false, 'c', 'c'},
    };
    for (const Case &c : cases) {
        // Each case starts from ibeam() and changes only the shape, h and the rolled flag.
        Profile p = ibeam();
        p.shape = c.shape;
        p.h = c.h;
        p.rolledIBeam = c.rolled;
        SCOPED_TRACE(std::to_string(int(c.shape)) + " h " + std::to_string(c.h));
        EXPECT_EQ(design::sectionTypeLetter(design::defaultSectionType(p, 'x')), c.typeX);
        EXPECT_EQ(design::sectionTypeLetter(design::defaultSectionType(p, 'y')), c.typeY);
    }
}

TEST(Compression, ChosenTypesOverrideTheProfilesAndAnglesBuckleAboutV)
{
    Member m = member(MemberKind::Compression);
    // ibeam() at h = 300 would default to b and b, so C and A here show that the member's chosen
    // types win. axes[0] is x and axes[1] is y.
    m.typeX = SectionType::C;
    m.typeY = SectionType::A;
    design::Result r = design::check(ibeam(), m);
    ASSERT_TRUE(r.checked);
    ASSERT_EQ(r.stability.axisCount, 2u);
    EXPECT_EQ(r.stability.axes[0].type, SectionType::C);
    EXPECT_EQ(r.stability.axes[1].type, SectionType::A);

    Profile angle = ibeam();
    angle.shape = Shape::Angle;
    // With lx = 2 and ly = 2.5, the v axis takes the shorter length, 2 m, with imin 1.9 cm. λv =
    // 200/1.9 ≈ 105 exceeds λx = 200/3 ≈ 67 and λy = 250/3 ≈ 83, so v governs and supplies φ.
    angle.ix = angle.iy = 3.0;
    angle.imin = 1.9;
    m = member(MemberKind::Compression);
    m.lx = 2.0;
    m.ly = 2.5;
    r = design::check(angle, m);
    ASSERT_EQ(r.stability.axisCount, 3u);
    const design::Buckling &v = r.stability.axes[2];
    EXPECT_EQ(v.axis, 'v');
    EXPECT_DOUBLE_EQ(v.length, 2.0) << "the shorter length";
    EXPECT_EQ(v.type, SectionType::C);
    EXPECT_EQ(r.stability.governingAxis, 'v');
    EXPECT_EQ(r.stability.phi, v.phi);

    // Without imin, check declines rather than throws: checked is false with a reason, utilisation
    // is NaN, there are no checks, and passes() is false.
    angle.imin = NAN;
    r = design::check(angle, m);
    EXPECT_FALSE(r.checked);
    EXPECT_EQ(r.notChecked, "не проверено: у профиля нет значения imin");
    EXPECT_TRUE(std::isnan(r.utilisation));
    EXPECT_FALSE(r.passes());
    EXPECT_TRUE(r.checks().empty());
}

// Shear τ = Q·Sx/(Ix·tw): Q = 100 kN, Sx = 225 cm³, Ix = 6000 cm⁴, tw = 6 mm:
// 100e3·225e3/(6000e4·6) = 62.5 MPa; a square tube takes 2s; a round one 2Q/A = 2·100e3/4000 = 50;
// an angle's leg (s = t for angles) takes it alone.
// Rs = 0.58·240 = 139.2.
TEST(Bending, ShearByShape)
{
    struct Case {
        Shape shape;
        double tau, tw;
    };
    const Case cases[] = {
        {Shape::IBeam, 62.5, 6},      {Shape::Channel, 62.5, 6}, {Shape::Tee, 62.5, 6},      {Shape::ZSection, 62.5, 6},
        {Shape::RectTube, 31.25, 12}, {Shape::RoundTube, 50, 0}, {Shape::CSection, 62.5, 6}, {Shape::Angle, 62.5, 6},
    };
    // τ for the I-beam: 100e3 · 225e3 / (6000e4 · 6) = 62.5 MPa. The rectangular tube doubles tw
    // to 12 mm and halves τ to 31.25. The round tube uses 2Q/A = 2 · 100e3 / 4000 = 50 with tw
    // reported as 0. Utilisation is τ/Rs, e.g. 62.5/139.2 ≈ 0.449.
    for (const Case &c : cases) {
        Profile p = ibeam();
        p.shape = c.shape;
        Member m = member(MemberKind::Bending);
        m.Q = 100;
        const design::Result r = design::check(p, m);
        ASSERT_TRUE(r.checked);
        EXPECT_NEAR(r.shear.tau, c.tau, 1e-9);
        EXPECT_EQ(r.shear.tw, c.tw);
        EXPECT_NEAR(r.shear.Rs, 139.2, 1e-9);
        ASSERT_NE(r.find(CheckId::Shear), nullptr);
        EXPECT_NEAR(r.find(CheckId::Shear)->utilisation, c.tau / 139.2, 1e-12);
    }
}

// f = 5·qn·L⁴/(384·E·Ix): qn = 10 kN/m, L = 6 m, Ix = 6000 cm⁴:
// 5·10·6000⁴/(384·2.06e5·6e7) = 13.652 mm; limit 6000/200 = 30 mm. A point load Pn = 30 kN:
// 30e3·6000³/(48·2.06e5·6e7) = 10.922 mm.
TEST(Bending, DeflectionUniformAndPoint)
{
    Member m = member(MemberKind::Bending);
    m.span = 6;
    m.qn = 10;
    design::Result r = design::check(ibeam(), m);
    EXPECT_NEAR(r.deflection.f, 13.652, 1e-3);
    // With no deflectionLimit set, the limit is span/200: 6000/200 = 30 mm.
    EXPECT_EQ(r.deflection.limit, 30);
    EXPECT_NEAR(r.find(CheckId::Deflection)->utilisation, 13.652 / 30, 1e-4);
    // qn is optional; clearing it and giving pn alone is accepted, whereas giving both is rejected
    // in MemberInput below.
    m.qn.reset();
    m.pn = 30;
    m.deflectionLimit = 250;
    r = design::check(ibeam(), m);
    EXPECT_NEAR(r.deflection.f, 10.922, 1e-3);
    // With deflectionLimit 250, the limit becomes 6000/250 = 24 mm, and n reports the 250 used.
    EXPECT_EQ(r.deflection.limit, 24);
    EXPECT_EQ(r.deflection.n, 250);
}

// A tube's flange restraint needs no check and says so; so is a braced flange, a missing Q
// and a missing deflection input. The walls are checks, not a line of the list.
TEST(Bending, WhatIsNotCheckedIsListed)
{
    // Matches by substring against each line of notCheckedList, so only a distinctive fragment of
    // each message is given.
    const auto listed = [](const design::Result &r, std::string_view text) {
        for (const std::string_view item : r.notCheckedList())
            if (item.find(text) != std::string_view::npos)
                return true;
        return false;
    };
    Member m = member(MemberKind::Bending);
    design::Result r = design::check(ibeam(), m);
    // A plain bending member with no Q, span or lb makes three checks, with the web and flange
    // walls second and third.
    ASSERT_EQ(r.checks().size(), 3u);
    EXPECT_EQ(r.checks()[1].id, CheckId::BeamWeb);
    EXPECT_EQ(r.checks()[2].id, CheckId::BeamFlange);
    // With lb unset, the compressed flange is taken as braced and listed as such.
    EXPECT_TRUE(listed(r, "сжатый пояс раскреплён"));
    EXPECT_TRUE(listed(r, "Q не задана"));
    EXPECT_TRUE(listed(r, "Прогиб"));
    EXPECT_FALSE(listed(r, "Местная устойчивость"));
    EXPECT_TRUE(listed(r, "N вместе с M"));
    EXPECT_TRUE(listed(r, "сечение нетто"));

    Profile tube = ibeam();
    tube.shape = Shape::RectTube;
    // The shape and the wall family are both set to a rectangular tube. Even with lb = 6, no
    // lateral-torsional check is made and the list says none is required.
    tube.walls = design::WallFamily::RectTube;
    m.lb = 6;
    r = design::check(tube, m);
    ASSERT_TRUE(r.checked) << r.notChecked;
    EXPECT_EQ(r.find(CheckId::LateralTorsional), nullptr);
    EXPECT_TRUE(listed(r, "замкнутому сечению трубы не требуется"));

    // A tension member with no λu lists the missing λu and notes that holes are not deducted from
    // the gross area.
    r = design::check(ibeam(), member(MemberKind::Tension));
    const std::vector<std::string_view> notes = r.notes();
    EXPECT_NE(notes.end(), std::find(notes.begin(), notes.end(), "Площадь брутто: отверстия не вычитаются"));
    EXPECT_TRUE(listed(r, "λu не задана"));
}

// Channels take 0.7 of the I-beam's φ1; α is held within 0.1 … 400.
TEST(Bending, LateralTorsionalChannelFactorAndAlphaBounds)
{
    Member m = member(MemberKind::Bending);
    m.lb = 6;
    // lb = 6 m makes the lateral-torsional check run, so phi1 can be compared between the I-beam
    // and the channel.
    const design::Result beam = design::check(ibeam(), m);
    Profile channel = ibeam();
    channel.shape = Shape::Channel;
    const design::Result ch = design::check(channel, m);
    EXPECT_NEAR(ch.lateralTorsional.phi1, 0.7 * beam.lateralTorsional.phi1, 1e-12);
    Profile stiff = ibeam();
    stiff.It = 1e6;
    // It = 1e6 drives 1.54·(It/Iy)·(lb/h)² far past 400, where α is held; lb = 0.01 m drives it
    // under 0.1.
    EXPECT_EQ(design::check(stiff, m).lateralTorsional.alpha, 400.0);
    m.lb = 0.01;
    EXPECT_EQ(design::check(ibeam(), m).lateralTorsional.alpha, 0.1);
}

TEST(Steel, ThicknessPastTheLastRowOrAGradeOutsideTheTable)
{
    struct Case {
        std::string_view grade;
        Product product;
        double thickness;
        std::string notChecked; // empty: checked
        std::string_view table;
        double Ry;
    };
    // С345 shaped at 45 mm is past the last row of В.5, and С255 sheet at 40.5 mm past В.3. С235
    // and С255Б are not in В.5 at all. For Beam57837 products, С255Б is read from В.4 (Ry 220 at
    // 65 mm) but С255 from В.5, where 45 mm is again past the last row.
    const Case cases[] = {
        {"С345", Product::Shaped, 45, "не проверено: С345 не имеет Ry для t = 45 мм в таблице В.5", "", 0},
        {"С255", Product::Sheet, 40.5, "не проверено: С255 не имеет Ry для t = 40.5 мм в таблице В.3", "", 0},
        {"С235", Product::Shaped, 10, "не проверено: С235 нет в таблице В.5", "", 0},
        {"С255Б", Product::Shaped, 10, "не проверено: С255Б нет в таблице В.5", "", 0},
        {"С255Б", Product::Beam57837, 65, "", "В.4", 220},
        {"С255", Product::Beam57837, 15, "", "В.5", 240},
        {"С255", Product::Beam57837, 45, "не проверено: С255 не имеет Ry для t = 45 мм в таблице В.5", "", 0},
        {"С345", Product::Shaped, 40, "", "В.5", 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.thickness));
        Profile p = ibeam();
        p.product = c.product;
        p.thickness = c.thickness;
        Member m = member(MemberKind::Tension);
        // The optional is dereferenced, so every grade here, including those absent from a table,
        // must be known to Steel::grade.
        m.steel = *Steel::grade(c.grade);
        const design::Result r = design::check(p, m);
        EXPECT_EQ(r.notChecked, c.notChecked);
        EXPECT_EQ(r.checked, c.notChecked.empty());
        if (r.checked) {
            EXPECT_EQ(r.steel.table, c.table);
            EXPECT_EQ(r.steel.Ry, c.Ry);
            // Rs follows Ry as 0.58·Ry in every checked case.
            EXPECT_NEAR(r.steel.Rs, 0.58 * c.Ry, 1e-9);
            EXPECT_EQ(r.steel.grade, c.grade);
        }
    }
}

TEST(Steel, TypedRyAppliesWhateverTheThickness)
{
    Profile p = ibeam();
    // 200 mm would be past every table row, but a typed Ry does not depend on thickness, and it
    // leaves no grade and agreement 0.
    p.thickness = 200;
    const design::Result r = design::check(p, member(MemberKind::Tension, 315));
    ASSERT_TRUE(r.checked);
    EXPECT_EQ(r.steel.Ry, 315);
    EXPECT_TRUE(r.steel.grade.empty());
    EXPECT_EQ(r.steel.agreement, 0);
    // N/(A·Ry) = 100e3/(4000·315)
    EXPECT_NEAR(r.utilisation, 100e3 / (4000 * 315.0), 1e-12);
}

TEST(MemberInput, ProblemsNameTheInput)
{
    struct Case {
        std::string_view label;
        void (*change)(Member &);
        std::string_view input; // empty: accepted
    };
    // Each case changes one thing from a complete compression member, and input names the first
    // problem reported. Tension accepts no lengths, but once λu is given, lx is required. A zero Q
    // is rejected though an absent Q is fine. span and qn each need the other, and giving both qn
    // and pn is reported at pn.
    const Case cases[] = {
        {"complete", [](Member &) {}, ""},
        {"no N", [](Member &m) { m.N = 0; }, "N"},
        {"negative N", [](Member &m) { m.N = -5; }, "N"},
        {"NaN N", [](Member &m) { m.N = NAN; }, "N"},
        {"infinite lx", [](Member &m) { m.lx = INFINITY; }, "lx"},
        {"no ly", [](Member &m) { m.ly = 0; }, "ly"},
        {"γc 0", [](Member &m) { m.gammaC = 0; }, "gammaC"},
        {"γc 1.3", [](Member &m) { m.gammaC = 1.3; }, "gammaC"},
        {"λu 0", [](Member &m) { m.lambdaU = 0; }, "lambdaU"},
        {"Ry 0", [](Member &m) { m.steel = Steel::typed(0); }, "steel"},
        {"Ry 5000", [](Member &m) { m.steel = Steel::typed(5000); }, "steel"},
        {"tension without lengths", [](Member &m) { m.kind = MemberKind::Tension, m.lx = m.ly = 0; }, ""},
        {"tension, λu, no lengths", [](Member &m) { m.kind = MemberKind::Tension, m.lx = 0, m.lambdaU = 400; }, "lx"},
        {"beam", [](Member &m) { m.kind = MemberKind::Bending, m.N = 0; }, ""},
        {"beam without M", [](Member &m) { m.kind = MemberKind::Bending, m.M = 0; }, "M"},
        {"beam, Q 0", [](Member &m) { m.kind = MemberKind::Bending, m.Q = 0; }, "Q"},
        {"beam, span alone", [](Member &m) { m.kind = MemberKind::Bending, m.span = 6; }, "qn"},
        {"beam, qn alone", [](Member &m) { m.kind = MemberKind::Bending, m.qn = 6; }, "span"},
        {"beam, both loads", [](Member &m) { m.kind = MemberKind::Bending, m.span = 6, m.qn = 1, m.pn = 2; }, "pn"},
        {"beam, limit 0", [](Member &m) { m.kind = MemberKind::Bending, m.deflectionLimit = 0; }, "deflectionLimit"},
        {"beam, lb negative", [](Member &m) { m.kind = MemberKind::Bending, m.lb = -1; }, "lb"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label));
        Member m = member(MemberKind::Compression);
        c.change(m);
        const auto problems = design::memberProblems(m);
        if (c.input.empty()) {
            // The message calls front() only when the expectation fails, that is, only when
            // problems is non-empty.
            EXPECT_TRUE(problems.empty()) << problems.front().reason;
            EXPECT_NO_THROW(design::check(ibeam(), m));
        } else {
            ASSERT_FALSE(problems.empty());
            EXPECT_EQ(problems.front().input, c.input);
            EXPECT_FALSE(problems.front().reason.empty());
            // check must throw std::invalid_argument for the same members memberProblems rejects,
            // and must not throw for those it accepts.
            EXPECT_THROW(design::check(ibeam(), m), std::invalid_argument);
        }
    }
}

TEST(Checks, NamesCarryTheirClause)
{
    EXPECT_EQ(design::checkName(CheckId::Stability), "Устойчивость при центральном сжатии, п. 7.1.3");
    for (const CheckId id : {CheckId::CompressionStrength, CheckId::TensionStrength, CheckId::Stability,
                             CheckId::Slenderness, CheckId::TensionSlenderness, CheckId::BendingStrength,
                             CheckId::Shear, CheckId::LateralTorsional, CheckId::Deflection}) {
        EXPECT_FALSE(design::checkKey(id).empty());
        const std::string_view name = design::checkName(id);
        // Here a name passes with "п. " or "табл.", a different alternative from the completeness
        // test's "СП ".
        EXPECT_TRUE(name.find("п. ") != std::string_view::npos || name.find("табл.") != std::string_view::npos) << name;
    }
}

} // namespace

namespace {

// Pairs of profiles check as the pair they are: the pair's area and radii, the base
// profile's plates for the steel table.
TEST(BuiltUpProfile, ChecksThePairAsItBuckles)
{
    using sections::Arrangement;
    using sections::Kind;
    const sections::Dimensions angle{{"b", 100}, {"t", 8}, {"R", 12}, {"r", 4}};
    const sections::Dimensions channel{{"h", 200}, {"b", 76}, {"s", 5.2},           {"t", 9},
                                       {"R", 9.5}, {"r", 4},  {"slope_percent", 10}};
    const struct {
        sections::BuiltUp pair;
        Shape shape;
        bool leastAxis;
    } cases[] = {
        {{Arrangement::Tee, Kind::EqualAngle, angle, 10}, Shape::Tee, false},
        {{Arrangement::Cross, Kind::EqualAngle, angle, 10}, Shape::Angle, true},
        {{Arrangement::ChannelsBack, Kind::ChannelSloped, channel, 10}, Shape::Channel, false},
        {{Arrangement::ChannelsBox, Kind::ChannelSloped, channel, 300}, Shape::Channel, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(sections::arrangementName(c.pair.arrangement)));
        const sections::BuiltUpValues v = sections::builtUpValues(c.pair);
        const Profile p = design::builtUpProfile(c.pair, 1);
        EXPECT_EQ(p.shape, c.shape);
        // Area and radii come straight from builtUpValues of the pair, and imin is set only for
        // the cross, otherwise 0.
        EXPECT_EQ(p.A, v.A);
        EXPECT_EQ(p.ix, v.ix);
        EXPECT_EQ(p.iy, v.iy);
        EXPECT_EQ(p.imin, c.leastAxis ? *v.imin : 0.0);
        // Sx is left NaN for every pair.
        EXPECT_TRUE(std::isnan(p.Sx));
        // The steel table's thickness comes from the single base profile's geometry, not from the
        // pair.
        EXPECT_EQ(p.thickness, design::geometryProfile(c.pair.kind, c.pair.dimensions, 1).thickness);
        // Every pair defaults to type c about both axes, including the box of channels.
        for (const char axis : {'x', 'y'})
            EXPECT_EQ(design::defaultSectionType(p, axis), SectionType::C);

        Member m;
        m.kind = MemberKind::Compression;
        m.steel = Steel::typed(240);
        m.N = 100;
        m.lx = m.ly = 3;
        const design::Result r = design::check(p, m);
        ASSERT_TRUE(r.checked);
        EXPECT_EQ(r.stability.axisCount, c.leastAxis ? 3u : 2u);
    }
    // A tee arrangement built from channels is rejected with std::invalid_argument.
    EXPECT_THROW(design::builtUpProfile({Arrangement::Tee, Kind::ChannelSloped, channel, 10}), std::invalid_argument);
}

} // namespace
