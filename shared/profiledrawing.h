#pragma once

#include <optional>
#include <vector>

#include <QMarginsF>
#include <QPainterPath>
#include <QRectF>

#include "profiledata.h"
#include "sections/builtup.h"
#include "sections/extended.h"
#include "sections/profiles.h"

class QPainter;

namespace card {

// One profile (or a built-up pair of them) drawn to its real size: the outline lightly
// filled, dimension lines with their values in mm, the centroid with its x0 and y0 and the
// x–y axes, the principal axes u–v and the angle α where the section has them, and a scale
// bar. Paints onto any QPainter (a widget, an image, an SVG, a printer), in vectors, so it
// stays sharp at any zoom.
//
// Texts and lines are sized from the painter's font, measured on its device, so one
// drawing reads the same on screen and on paper. The painter is expected to carry no
// scaling of its own.
//
// To draw several profiles at one common scale, give each paint() the same mmPerUnit,
// e.g. the largest fittingScale() of them all.
struct DrawingOptions {
    bool dimensions = true; // dimension lines, x0 and y0
    bool axes = true;       // centroid, x–y, u–v and α
    bool scaleBar = true;
};

class ProfileDrawing {
public:
    using Options = DrawingOptions;

    // An empty drawing: paints nothing.
    ProfileDrawing() = default;
    // Throws std::invalid_argument when the dimensions give no section (what
    // sections::validateDimensions reports).
    ProfileDrawing(sections::Kind kind, const sections::Dimensions &dimensions);
    // A built-up section: both profiles, the gusset in the gap drawn lightly (angles and
    // channels back to back), the overall height H and width B, and the gap a. Throws
    // std::invalid_argument when sections::validateBuiltUp finds a problem.
    explicit ProfileDrawing(const sections::BuiltUp &pair);

    bool isEmpty() const { return outline_.isEmpty(); }

    // The outline's extent in mm, y up; empty for an empty drawing.
    QRectF outlineBounds() const { return bounds_; }

    // The room the annotations take around the outline, in the painter's units.
    QMarginsF annotationMargins(const QPainter &painter, Options options = {}) const;

    // The mm per painter unit at which the outline and its annotations just fit target.
    // 0 for an empty drawing.
    double fittingScale(const QPainter &painter, const QRectF &target, Options options = {}) const;

    // Paints at mmPerUnit millimetres per painter unit (mmPerUnit > 0), the outline with its
    // annotations centred in target. Paints nothing for an empty drawing.
    void paint(QPainter &painter, const QRectF &target, double mmPerUnit, Options options = {}) const;
    // The same at fittingScale().
    void paint(QPainter &painter, const QRectF &target, Options options = {}) const;

private:
    struct Placed; // a dimension line with its side and level
    struct Scene;  // everything painted, in painter units
    std::vector<Placed> placedMarks(Options options) const;
    Scene layOut(const QPainter &painter, double unitsPerMm, Options options) const;
    void setCentroid(const sections::Shape &shape);

    QPainterPath outline_; // mm, y up
    QRectF gusset_;        // mm; empty when there is none
    QRectF bounds_;
    std::vector<sections::DimensionMark> marks_;
    QPointF centroid_;                     // mm
    std::optional<double> x0_, y0_;        // mm, when the section is not symmetric about that axis
    std::optional<double> principalAngle_; // radians from x to the axis of Imax, when not zero
};

// The drawing of what a card shows: the pair's for a pair, else the single profile's.
// Throws std::invalid_argument when the profile is not drawable().
ProfileDrawing drawingOf(const ProfileData &profile);

// The shape's outlines as one path in mm, y up, holes by the winding rule: for drawing a
// shape beside the profiles this class draws.
QPainterPath outlinePath(const sections::Shape &shape);

} // namespace card
