#include "sections/extended.h"

#include "kinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace sections {

namespace {

constexpr double pi = std::numbers::pi;

// The angle of p about c, and the point of an arc at an angle.
double angleOf(Point c, Point p)
{
    return std::atan2(p.y - c.y, p.x - c.x);
}
Point onCircle(Point c, double r, double angle)
{
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// Where along an arc (0 at its start, 1 at its end) the circle's point at `angle` lies;
// outside 0..1 when the arc does not pass it.
double arcParameter(const Segment &arc, double angle)
{
    const double sweep = arc.sweep();
    double d = angle - angleOf(arc.centre, arc.from);
    if (sweep > 0.0)
        d = std::fmod(std::fmod(d, 2.0 * pi) + 2.0 * pi, 2.0 * pi);
    else
        d = -std::fmod(std::fmod(-d, 2.0 * pi) + 2.0 * pi, 2.0 * pi);
    return d / sweep;
}

double length(const Segment &s)
{
    return s.isArc ? s.radius() * std::abs(s.sweep()) : std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
}

// The area and the first moment about the x axis (∫y dA) a boundary piece adds, by Green's
// theorem as boundaryMoments, in closed form: this is the inner loop of the plastic moduli.
struct Slice {
    double area = 0.0;
    double my = 0.0;
};

Slice sliceMoments(const Segment &s)
{
    if (!s.isArc) {
        const double x0 = s.from.x, y0 = s.from.y, x1 = s.to.x, y1 = s.to.y;
        return {(x0 + x1) / 2.0 * (y1 - y0), -(y0 * y0 + y0 * y1 + y1 * y1) / 6.0 * (x1 - x0)};
    }
    const double r = s.radius(), cx = s.centre.x, cy = s.centre.y;
    const double a = angleOf(s.centre, s.from), b = a + s.sweep();
    const double sa = std::sin(a), sb = std::sin(b), ca = std::cos(a), cb = std::cos(b);
    // ∫x dy with x = cx + r cos θ, y = cy + r sin θ; -∫y²/2 dx likewise.
    const double area = cx * r * (sb - sa) + r * r * ((b - a) / 2.0 + (sb * cb - sa * ca) / 2.0);
    const double sin2 = (b - a) / 2.0 - (sb * cb - sa * ca) / 2.0; // ∫sin²θ dθ
    const double sin3 = -(cb - ca) + (cb * cb * cb - ca * ca * ca) / 3.0;
    const double my = r / 2.0 * (cy * cy * -(cb - ca) + 2.0 * cy * r * sin2 + r * r * sin3);
    return {area, my};
}

double signedArea(const Outline &outline)
{
    double area = 0.0;
    for (const Segment &s : outline)
        area += sliceMoments(s).area;
    return area;
}

// The outer perimeter: the outlines of material, not the holes.
double outerPerimeter(const Shape &shape)
{
    double perimeter = 0.0;
    for (const Outline &o : shape.outlines)
        if (signedArea(o) > 0.0)
            for (const Segment &s : o)
                perimeter += length(s);
    return perimeter;
}

Slice whole(const Shape &shape)
{
    Slice sum;
    for (const Outline &o : shape.outlines)
        for (const Segment &s : o) {
            const Slice m = sliceMoments(s);
            sum.area += m.area;
            sum.my += m.my;
        }
    return sum;
}

// Area and ∫y dA of the part of the shape at y >= c. Each outline keeps its pieces above
// the line; the pieces of the line that close them add only through their total run in x,
// whatever the order they join in, so that total is all the closing takes.
Slice above(const Shape &shape, double c)
{
    Slice sum;
    double run = 0.0;
    const auto keep = [&](const Segment &piece, Point middle) {
        if (middle.y > c) {
            const Slice m = sliceMoments(piece);
            sum.area += m.area;
            sum.my += m.my;
            run += piece.from.x - piece.to.x;
        }
    };
    for (const Outline &o : shape.outlines)
        for (const Segment &s : o) {
            if (!s.isArc) {
                const double a = s.from.y - c, b = s.to.y - c;
                if (a * b < 0.0) {
                    const double u = a / (a - b);
                    const Point cut{s.from.x + u * (s.to.x - s.from.x), c};
                    keep(Segment::line(s.from, cut), {(s.from.x + cut.x) / 2.0, (s.from.y + c) / 2.0});
                    keep(Segment::line(cut, s.to), {(s.to.x + cut.x) / 2.0, (s.to.y + c) / 2.0});
                } else {
                    keep(s, {(s.from.x + s.to.x) / 2.0, (s.from.y + s.to.y) / 2.0});
                }
                continue;
            }
            const double r = s.radius(), sweep = s.sweep(), start = angleOf(s.centre, s.from);
            std::vector<double> cuts{0.0, 1.0};
            if (std::abs(c - s.centre.y) < r) {
                const double a = std::asin((c - s.centre.y) / r);
                for (const double angle : {a, pi - a})
                    if (const double u = arcParameter(s, angle); u > 0.0 && u < 1.0)
                        cuts.push_back(u);
            }
            std::sort(cuts.begin(), cuts.end());
            for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
                const Point from = i == 0 ? s.from : onCircle(s.centre, r, start + cuts[i] * sweep);
                const Point to = i + 2 == cuts.size() ? s.to : onCircle(s.centre, r, start + cuts[i + 1] * sweep);
                keep(Segment::arc(from, to, s.centre, s.ccw),
                     onCircle(s.centre, r, start + (cuts[i] + cuts[i + 1]) / 2.0 * sweep));
            }
        }
    sum.my -= c * c / 2.0 * run;
    return sum;
}

// ∫|y - c| dA about the axis that halves the area. The area above c falls steadily from the
// whole to nothing between the bottom and the top: regula falsi (Illinois), starting from the
// centroid, which is the answer for a section symmetric about it.
double plasticModulus(const Shape &shape)
{
    const Slice all = whole(shape);
    const detail::Box box = detail::boundingBox(shape);
    const double half = all.area / 2.0;
    const auto excess = [&](double c) { return above(shape, c).area - half; };
    double lo = box.bottom, hi = box.top, fLo = half, fHi = -half;
    double c = all.my / all.area;
    int side = 0; // which end moved last: -1 low, +1 high
    for (int i = 0; i < 60; ++i) {
        const double f = excess(c);
        if (std::abs(f) <= 1e-12 * all.area || hi - lo <= 1e-12 * (box.top - box.bottom))
            break;
        if (f > 0.0) {
            lo = c;
            fLo = f;
            if (side == -1)
                fHi /= 2.0;
            side = -1;
        } else {
            hi = c;
            fHi = f;
            if (side == 1)
                fLo /= 2.0;
            side = 1;
        }
        const double next = lo + (hi - lo) * fLo / (fLo - fHi);
        c = next > lo && next < hi ? next : lo + (hi - lo) / 2.0;
    }
    const Slice top = above(shape, c);
    const double areaBelow = all.area - top.area, momentBelow = all.my - top.my;
    return (top.my - c * top.area) + (c * areaBelow - momentBelow);
}

// The shape turned a quarter counter-clockwise: x becomes y.
Shape turned(const Shape &shape)
{
    const auto turn = [](Point p) { return Point{-p.y, p.x}; };
    Shape out;
    for (const Outline &o : shape.outlines) {
        Outline t;
        for (const Segment &s : o)
            t.push_back(s.isArc ? Segment::arc(turn(s.from), turn(s.to), turn(s.centre), s.ccw)
                                : Segment::line(turn(s.from), turn(s.to)));
        out.outlines.push_back(std::move(t));
    }
    return out;
}

// Integrals along a wall of the product of two quantities varying linearly from (a0, b0)
// to (a1, b1), times the thickness.
double linearProduct(double length, double t, double a0, double a1, double b0, double b1)
{
    return t * length * (2.0 * a0 * b0 + a0 * b1 + a1 * b0 + 2.0 * a1 * b1) / 6.0;
}

struct Warping {
    Point shearCentre;
    double Iw = 0.0; // mm⁶
};

// Vlasov's thin-walled theory on a tree of straight walls. Walls that all meet at one
// point warp only across their thickness: Σ t³l³/36.
Warping thinWalled(const std::vector<detail::Wall> &walls)
{
    const auto less = [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    std::map<Point, int, decltype(less)> uses(less);
    for (const detail::Wall &w : walls) {
        ++uses[w.from];
        ++uses[w.to];
    }
    for (const auto &[point, count] : uses)
        if (count == static_cast<int>(walls.size())) {
            double iw = 0.0;
            for (const detail::Wall &w : walls)
                iw += std::pow(w.t * std::hypot(w.to.x - w.from.x, w.to.y - w.from.y), 3) / 36.0;
            return {point, iw};
        }

    double area = 0.0;
    Point centroid;
    for (const detail::Wall &w : walls) {
        const double a = w.t * std::hypot(w.to.x - w.from.x, w.to.y - w.from.y);
        area += a;
        centroid.x += a * (w.from.x + w.to.x) / 2.0;
        centroid.y += a * (w.from.y + w.to.y) / 2.0;
    }
    centroid = {centroid.x / area, centroid.y / area};

    // Sectorial coordinate about a pole, 0 at the first wall's start, carried through the tree.
    const auto sectorial = [&](Point pole) {
        std::map<Point, double, decltype(less)> omega(less);
        omega[walls.front().from] = 0.0;
        for (std::size_t pass = 0; pass < walls.size(); ++pass)
            for (const detail::Wall &w : walls) {
                const Point a{w.from.x - pole.x, w.from.y - pole.y}, b{w.to.x - pole.x, w.to.y - pole.y};
                const double swept = a.x * b.y - b.x * a.y;
                if (omega.contains(w.from) && !omega.contains(w.to))
                    omega[w.to] = omega[w.from] + swept;
                else if (omega.contains(w.to) && !omega.contains(w.from))
                    omega[w.from] = omega[w.to] - swept;
            }
        return omega;
    };

    double ix = 0.0, iy = 0.0, ixy = 0.0, iwx = 0.0, iwy = 0.0;
    const auto omega = sectorial(centroid);
    for (const detail::Wall &w : walls) {
        const double l = std::hypot(w.to.x - w.from.x, w.to.y - w.from.y);
        const double x0 = w.from.x - centroid.x, x1 = w.to.x - centroid.x;
        const double y0 = w.from.y - centroid.y, y1 = w.to.y - centroid.y;
        const double w0 = omega.at(w.from), w1 = omega.at(w.to);
        ix += linearProduct(l, w.t, y0, y1, y0, y1);
        iy += linearProduct(l, w.t, x0, x1, x0, x1);
        ixy += linearProduct(l, w.t, x0, x1, y0, y1);
        iwx += linearProduct(l, w.t, w0, w1, y0, y1);
        iwy += linearProduct(l, w.t, w0, w1, x0, x1);
    }
    const double det = ix * iy - ixy * ixy;
    const Point shear{centroid.x + (iy * iwx - ixy * iwy) / det, centroid.y - (ix * iwy - ixy * iwx) / det};

    const auto about = sectorial(shear);
    double sum = 0.0, sumSquares = 0.0;
    for (const detail::Wall &w : walls) {
        const double l = std::hypot(w.to.x - w.from.x, w.to.y - w.from.y);
        const double w0 = about.at(w.from), w1 = about.at(w.to);
        sum += w.t * l * (w0 + w1) / 2.0;
        sumSquares += linearProduct(l, w.t, w0, w1, w0, w1);
    }
    return {shear, std::max(0.0, sumSquares - sum * sum / area)};
}

// Both moduli of one axis when the extreme fibres lie at different distances.
void faceModuli(double inertia, double low, double high, std::optional<double> &toLow, std::optional<double> &toHigh)
{
    if (std::abs(high - low) <= 1e-9 * (high + low))
        return;
    toLow = inertia / low;
    toHigh = inertia / high;
}

} // namespace

namespace detail {

Box boundingBox(const Shape &shape)
{
    Box box;
    for (const Outline &o : shape.outlines)
        for (const Segment &s : o) {
            box.add(s.from);
            box.add(s.to);
            if (!s.isArc)
                continue;
            for (int quarter = 0; quarter < 4; ++quarter) {
                const double angle = quarter * pi / 2.0;
                const double u = arcParameter(s, angle);
                if (u > 0.0 && u < 1.0)
                    box.add(onCircle(s.centre, s.radius(), angle));
            }
        }
    return box;
}

} // namespace detail

ExtendedValues extendedValues(Kind kind, const Dimensions &d)
{
    const detail::Family &family = *detail::checkedKind(kind, d).family;
    const Shape outline = family.outline(kind, d);
    const Shape drawing = family.drawing ? family.drawing(kind, d) : outline;
    const CentroidalProperties p = centroidal(areaMoments(outline));
    const detail::Box box = detail::boundingBox(drawing);
    const double xc = p.centroid.x, yc = p.centroid.y;

    ExtendedValues v;
    v.x0 = (xc - box.left) / 10.0;
    v.y0 = (yc - box.bottom) / 10.0;

    const double ix = p.inertiaX, iy = p.inertiaY, ixy = p.productXY;
    if (std::abs(ixy) > 1e-9 * (ix + iy)) {
        const double mean = (ix + iy) / 2.0, radius = std::hypot((ix - iy) / 2.0, ixy);
        const double imax = mean + radius, imin = mean - radius;
        v.Imax = imax / 1e4;
        v.Imin = imin / 1e4;
        v.imax = std::sqrt(imax / p.area) / 10.0;
        v.imin = std::sqrt(std::max(0.0, imin) / p.area) / 10.0;
        v.tanAlpha = std::abs((ix - imax) / ixy);
    }

    faceModuli(ix / 1e4, (yc - box.bottom) / 10.0, (box.top - yc) / 10.0, v.WxBottom, v.WxTop);
    faceModuli(iy / 1e4, (xc - box.left) / 10.0, (box.right - xc) / 10.0, v.WyLeft, v.WyRight);

    v.WplX = plasticModulus(drawing) / 1e3;
    v.WplY = plasticModulus(turned(drawing)) / 1e3;

    if (family.walls) {
        const Warping w = thinWalled(family.walls(kind, d));
        v.Iw = w.Iw / 1e6;
        // An offset within rounding of zero is none: the centre lies on an axis of symmetry.
        const double size = 1e-9 * std::max(box.right - box.left, box.top - box.bottom);
        const auto offset = [&](double d) { return std::abs(d) <= size ? 0.0 : d / 10.0; };
        v.xs = offset(w.shearCentre.x - xc);
        v.ys = offset(w.shearCentre.y - yc);
    }
    v.surface = outerPerimeter(drawing) / 1e3;
    return v;
}

} // namespace sections
