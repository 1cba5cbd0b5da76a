#pragma once

#include <vector>

namespace sections {

// Cross-section coordinates are millimetres, x to the right and y up, as the family's
// picture is drawn.
struct Point {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const Point &, const Point &) = default;
};

// One piece of an outline: a straight segment from `from` to `to`, or a circular arc about
// `centre` from `from` to `to`, turning counter-clockwise when `ccw` is set. An arc turns
// by less than a full circle; a full circle takes two arcs.
struct Segment {
    Point from;
    Point to;
    bool isArc = false;
    Point centre;
    bool ccw = true;

    static Segment line(Point from, Point to);
    static Segment arc(Point from, Point to, Point centre, bool ccw);

    double radius() const;
    // Signed turning angle of an arc in radians (positive counter-clockwise); 0 for a line.
    double sweep() const;
};

using Path = std::vector<Segment>;

// A closed outline: each segment starts where the one before it ends and the last ends
// where the first starts. Counter-clockwise outlines are material, clockwise ones holes.
using Outline = Path;

// A cross-section as a set of closed outlines. The section properties are computed from
// exactly these outlines, so a drawing made from them shows what the numbers describe.
struct Shape {
    std::vector<Outline> outlines;
};

// Builds a path piece by piece from a start point. Degenerate pieces (zero length, zero
// radius) are left out, so a zero fillet radius simply gives a sharp corner. An arc whose
// end is not on the circle through its start is a construction fault: std::logic_error.
class PathBuilder {
public:
    explicit PathBuilder(Point start);

    PathBuilder &lineTo(Point to);
    PathBuilder &arcTo(Point to, Point centre, bool ccw);

    Point current() const { return current_; }
    const Path &path() const { return segments_; }

private:
    Point current_;
    Path segments_;
};

// The same path walked backwards.
Path reversed(const Path &path);

// The path scaled by sx and sy (each +1 or -1) and then moved by (dx, dy). A reflection
// (sx * sy < 0) reverses the turn of every arc.
Path transformed(const Path &path, double sx, double sy, double dx = 0.0, double dy = 0.0);

// The path followed by its mirror image (scaled by sx, sy) walked backwards: the result
// runs from the path's start to the mirror of that start. The path must end on the mirror
// line, otherwise std::logic_error.
Path withMirror(const Path &path, double sx, double sy);

// True when every piece starts where the one before ends and the last closes the loop,
// within `tolerance` millimetres.
bool isClosed(const Outline &outline, double tolerance = 1e-9);

// Counter-clockwise outlines of common shapes.
Outline rectangle(Point lowerLeft, Point upperRight);
// Centred at the origin; radius 0 gives sharp corners.
Outline roundedRectangle(double width, double height, double radius);
Outline circle(Point centre, double radius);
// The part of the ring inner..outer about `centre` in one quadrant: 0 for angles 0..90
// degrees, 1 for 90..180, 2 for 180..270, 3 for 270..360.
Outline quarterAnnulus(Point centre, double inner, double outer, int quadrant);

} // namespace sections
