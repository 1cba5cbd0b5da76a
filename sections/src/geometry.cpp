/*
 * Builds and transforms outlines made of line and circular-arc segments. PathBuilder chains
 * segments from a current point, drops zero-length pieces and rejects arc ends that miss their
 * circle. reversed, transformed and withMirror derive new paths and flip each arc's ccw flag
 * whenever the traversal direction turns over. isClosed checks that consecutive ends meet. The
 * remaining functions build common closed outlines through PathBuilder or directly.
 */
#include "sections/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sections {

namespace {

constexpr double pi = std::numbers::pi;

double distance(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

Segment Segment::line(Point from, Point to)
{
    // A line keeps a zero centre and ccw true. radius and sweep ignore both because isArc is
    // false.
    return Segment{from, to, false, Point{}, true};
}

Segment Segment::arc(Point from, Point to, Point centre, bool ccw)
{
    return Segment{from, to, true, centre, ccw};
}

double Segment::radius() const
{
    // The radius is measured to the start point only. arcTo has already checked that the end lies
    // on the same circle.
    return isArc ? distance(centre, from) : 0.0;
}

double Segment::sweep() const
{
    if (!isArc)
        return 0.0;
    const double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
    const double a1 = std::atan2(to.y - centre.y, to.x - centre.x);
    // Example: from (1,0) to (0,1) about the origin, d is π/2. A ccw arc keeps π/2, while a
    // clockwise one becomes -3π/2.
    double d = a1 - a0;
    if (ccw) {
        // Using <= means coincident ends sweep a full 2π turn instead of zero.
        while (d <= 0.0)
            d += 2.0 * pi;
        while (d > 2.0 * pi)
            d -= 2.0 * pi;
    } else {
        while (d >= 0.0)
            d -= 2.0 * pi;
        while (d < -2.0 * pi)
            d += 2.0 * pi;
    }
    return d;
}

PathBuilder::PathBuilder(Point start) : current_(start) {}

PathBuilder &PathBuilder::lineTo(Point to)
{
    // A repeated point adds no segment, but the current point still moves.
    if (!(to == current_))
        segments_.push_back(Segment::line(current_, to));
    current_ = to;
    return *this;
}

PathBuilder &PathBuilder::arcTo(Point to, Point centre, bool ccw)
{
    const double r0 = distance(centre, current_), r1 = distance(centre, to);
    // The tolerance is relative to the radius. The added 1 keeps it usable for very small radii.
    if (std::abs(r0 - r1) > 1e-9 * (1.0 + r0))
        throw std::logic_error("arc end point is not on its circle");
    // A zero-radius arc, for example a rounded corner with radius 0, is dropped, which leaves a
    // sharp corner.
    if (!(to == current_) && r0 > 0.0)
        segments_.push_back(Segment::arc(current_, to, centre, ccw));
    current_ = to;
    return *this;
}

Path reversed(const Path &path)
{
    Path out;
    out.reserve(path.size());
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        Segment s = *it;
        std::swap(s.from, s.to);
        // Swapping the ends alone would trace the circle's other side. Flipping ccw keeps the same
        // points covered.
        s.ccw = !s.ccw;
        out.push_back(s);
    }
    return out;
}

Path transformed(const Path &path, double sx, double sy, double dx, double dy)
{
    const auto map = [&](Point p) { return Point{sx * p.x + dx, sy * p.y + dy}; };
    // Exactly one negative scale is a reflection, which reverses each arc's turning sense. Two
    // negative scales make a half turn, which keeps it.
    const bool reflect = sx * sy < 0.0;
    Path out;
    out.reserve(path.size());
    for (Segment s : path) {
        s.from = map(s.from);
        s.to = map(s.to);
        s.centre = map(s.centre);
        if (reflect)
            s.ccw = !s.ccw;
        out.push_back(s);
    }
    return out;
}

Path withMirror(const Path &path, double sx, double sy)
{
    if (path.empty())
        return path;
    const Point end = path.back().to;
    // The comparison is exact. For example, with sx = -1 the end must have x equal to zero, so the
    // mirrored half joins without a gap.
    if (!(Point{sx * end.x, sy * end.y} == end))
        throw std::logic_error("withMirror: the path does not end on the mirror line");
    Path out = path;
    // The mirror copy is reversed so it runs from the shared end back to the image of the start.
    const Path mirror = reversed(transformed(path, sx, sy));
    out.insert(out.end(), mirror.begin(), mirror.end());
    return out;
}

bool isClosed(const Outline &outline, double tolerance)
{
    // An empty outline is never closed.
    if (outline.empty())
        return false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Segment &s = outline[i];
        // The index wraps, so the last segment must also meet the first.
        const Segment &next = outline[(i + 1) % outline.size()];
        if (distance(s.to, next.from) > tolerance)
            return false;
        if (s.isArc && std::abs(distance(s.centre, s.to) - s.radius()) > tolerance)
            return false;
    }
    return true;
}

Outline rectangle(Point lowerLeft, Point upperRight)
{
    const Point a = lowerLeft, c = upperRight;
    return PathBuilder(a).lineTo({c.x, a.y}).lineTo(c).lineTo({a.x, c.y}).lineTo(a).path();
}

Outline roundedRectangle(double width, double height, double radius)
{
    const double w = width / 2.0, h = height / 2.0, r = radius;
    // Starts at the right end of the bottom edge and goes counter-clockwise. With radius 0, each
    // arcTo has to equal current, so the result is a sharp rectangle.
    return PathBuilder({w - r, -h})
        .arcTo({w, -h + r}, {w - r, -h + r}, true)
        .lineTo({w, h - r})
        .arcTo({w - r, h}, {w - r, h - r}, true)
        .lineTo({-w + r, h})
        .arcTo({-w, h - r}, {-w + r, h - r}, true)
        .lineTo({-w, -h + r})
        .arcTo({-w + r, -h}, {-w + r, -h + r}, true)
        .lineTo({w - r, -h})
        .path();
}

Outline circle(Point centre, double radius)
{
    const Point east{centre.x + radius, centre.y}, west{centre.x - radius, centre.y};
    // Two half circles are used so that no segment starts and ends at the same point.
    return {Segment::arc(east, west, centre, true), Segment::arc(west, east, centre, true)};
}

Outline quarterAnnulus(Point centre, double inner, double outer, int quadrant)
{
    // Unit directions of the quadrant's two bounding rays, counter-clockwise order.
    static constexpr Point rays[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Quadrant 0 lies between +x and +y, and quadrant 1 between +y and -x. The & 3 wraps the index
    // into 0..3.
    const Point u = rays[quadrant & 3], v = rays[(quadrant + 1) & 3];
    const auto at = [&](Point dir, double r) { return Point{centre.x + r * dir.x, centre.y + r * dir.y}; };
    // The outer arc goes counter-clockwise and the inner arc clockwise back, so the loop encloses
    // the ring piece counter-clockwise.
    return PathBuilder(at(u, inner))
        .lineTo(at(u, outer))
        .arcTo(at(v, outer), centre, true)
        .lineTo(at(v, inner))
        .arcTo(at(u, inner), centre, false)
        .path();
}

} // namespace sections
