#pragma once

#include "sections/geometry.h"

namespace sections {

// Area integrals of a region about the coordinate origin, in the shape's units.
struct AreaMoments {
    double area = 0.0; // ∫ dA
    double mx = 0.0;   // ∫ x dA
    double my = 0.0;   // ∫ y dA
    double mxx = 0.0;  // ∫ x² dA
    double myy = 0.0;  // ∫ y² dA
    double mxy = 0.0;  // ∫ x·y dA

    AreaMoments &operator+=(const AreaMoments &other);
};

// Contribution of one boundary piece, by Green's theorem: A = ∮x dy, ∫x dA = ∮x²/2 dy,
// ∫y dA = -∮y²/2 dx, ∫x² dA = ∮x³/3 dy, ∫y² dA = -∮y³/3 dx, ∫xy dA = ∮x²y/2 dy. Exact
// (up to rounding) for lines and for circular arcs alike; only a closed loop's sum is a
// region's moments.
AreaMoments boundaryMoments(const Segment &segment);

// Moments of the region an outline encloses: positive for a counter-clockwise outline,
// negative for a clockwise one.
AreaMoments areaMoments(const Outline &outline);

// Sum over all outlines of the shape (holes subtract).
AreaMoments areaMoments(const Shape &shape);

// Properties about axes through the centroid parallel to x and y.
struct CentroidalProperties {
    double area = 0.0;
    Point centroid;
    double inertiaX = 0.0;  // ∫ (y - yc)² dA, about the horizontal axis
    double inertiaY = 0.0;  // ∫ (x - xc)² dA, about the vertical axis
    double productXY = 0.0; // ∫ (x - xc)(y - yc) dA
};

// Throws std::invalid_argument when the area is not positive (a shape with no material
// or wrongly oriented outlines).
CentroidalProperties centroidal(const AreaMoments &moments);

} // namespace sections
