#pragma once

// Every coefficient of the member checks, named once with its clause of СП 16.13330.2017
// (deflection: СП 20.13330). The checks compute with these names and the sheet prints the
// same names, so that a changed coefficient cannot print stale. Standard C++ only.

namespace design {

// п. 7.1.3, formulas (8)–(9): φ = 0.5·(δ − √(δ² − 39.48·λ̄²))/λ̄², δ = 9.87·(1 − α + β·λ̄) + λ̄²,
// and φ = 7.6/λ̄² from the node of the section type (table 7).
inline constexpr double phiElastic = 7.6;
inline constexpr double phiDeltaFactor = 9.87;
inline constexpr double phiRootFactor = 39.48;
inline constexpr double phiHalf = 0.5;

// Table 7: α and β of formula (9), and λ̄ from which φ = 7.6/λ̄², of each section type.
struct SectionTypeCoefficients {
    double alpha, beta, node;
};
inline constexpr SectionTypeCoefficients typeA{0.03, 0.06, 3.8};
inline constexpr SectionTypeCoefficients typeB{0.04, 0.09, 4.4};
inline constexpr SectionTypeCoefficients typeC{0.04, 0.14, 5.8};

// Annex Ж, I-beams and channels: α = 1.54·(It/Iy)·(lb/h)², taken within 0.1 … 400 (table Ж.1).
inline constexpr double ltbAlphaFactor = 1.54;
inline constexpr double ltbAlphaMin = 0.1;
inline constexpr double ltbAlphaMax = 400.0;
// Annex Ж: φ1 of a channel is that of an I-beam × 0.7.
inline constexpr double ltbChannelFactor = 0.7;
// Annex Ж: φb = φ1 up to 0.85, else min(1, 0.68 + 0.21·φ1).
inline constexpr double phiBLimit = 0.85;
inline constexpr double phiBConstant = 0.68;
inline constexpr double phiBSlope = 0.21;

// СП 20.13330, Annex Д: a simply supported span's deflection, 5·q·L⁴/(384·E·I) under a
// uniform load, P·L³/(48·E·I) under a load at mid-span.
inline constexpr double uniformDeflectionNumerator = 5.0;
inline constexpr double uniformDeflectionDenominator = 384.0;
inline constexpr double pointDeflectionDenominator = 48.0;

// п. 7.2.1 (members of two profiles joined through packing plates; one transcription): packing plates at most 40·i₁ apart in a
// compressed member, 80·i₁ in a tensioned one.
inline constexpr double packingPlatesCompression = 40.0;
inline constexpr double packingPlatesTension = 80.0;

// Table 1, item 3: γc of a compressed web member (not a support one) of a welded truss, a T
// of two angles.
inline constexpr double trussWebGammaC = 0.8;

} // namespace design
