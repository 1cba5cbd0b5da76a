#include "sections/properties.h"

#include <cmath>
#include <stdexcept>

namespace sections {

namespace {

// A polynomial in c = cos θ and s = sin θ of total degree at most 4: enough for every
// integrand of boundaryMoments along an arc.
struct TrigPoly {
    static constexpr int N = 5;
    double k[N][N] = {}; // k[i][j] multiplies c^i s^j

    static TrigPoly constant(double v)
    {
        TrigPoly p;
        p.k[0][0] = v;
        return p;
    }
    friend TrigPoly operator*(const TrigPoly &a, const TrigPoly &b)
    {
        TrigPoly p;
        for (int i = 0; i < N; ++i)
            for (int j = 0; i + j < N; ++j)
                if (a.k[i][j] != 0.0)
                    for (int m = 0; i + m < N; ++m)
                        for (int n = 0; i + m + j + n < N; ++n)
                            p.k[i + m][j + n] += a.k[i][j] * b.k[m][n];
        return p;
    }
    friend TrigPoly operator*(double f, TrigPoly a)
    {
        for (auto &row : a.k)
            for (double &v : row)
                v *= f;
        return a;
    }
};

// ∫ cos^m θ sin^n θ dθ over the arc, by the usual reduction formulas. (c0, s0) and (c1, s1)
// are the cosines and sines at the ends, taken from the end points themselves so that
// quarter arcs see exact zeros and ones.
double monomialIntegral(int m, int n, double c0, double s0, double c1, double s1, double sweep)
{
    const auto diff = [&](int p, int q) {
        return std::pow(c1, p) * std::pow(s1, q) - std::pow(c0, p) * std::pow(s0, q);
    };
    if (m >= 2)
        return (diff(m - 1, n + 1) + (m - 1) * monomialIntegral(m - 2, n, c0, s0, c1, s1, sweep)) / (m + n);
    if (n >= 2)
        return (-diff(m + 1, n - 1) + (n - 1) * monomialIntegral(m, n - 2, c0, s0, c1, s1, sweep)) / (m + n);
    if (m == 0 && n == 0)
        return sweep;
    if (m == 1 && n == 0)
        return s1 - s0;
    if (m == 0 && n == 1)
        return c0 - c1;
    return (s1 * s1 - s0 * s0) / 2.0; // m == 1, n == 1
}

AreaMoments arcMoments(const Segment &a)
{
    const double r = a.radius();
    const double c0 = (a.from.x - a.centre.x) / r, s0 = (a.from.y - a.centre.y) / r;
    const double c1 = (a.to.x - a.centre.x) / r, s1 = (a.to.y - a.centre.y) / r;
    const double sweep = a.sweep();
    const auto integrate = [&](const TrigPoly &p) {
        double sum = 0.0;
        for (int i = 0; i < TrigPoly::N; ++i)
            for (int j = 0; i + j < TrigPoly::N; ++j)
                if (p.k[i][j] != 0.0)
                    sum += p.k[i][j] * monomialIntegral(i, j, c0, s0, c1, s1, sweep);
        return sum;
    };
    TrigPoly x = TrigPoly::constant(a.centre.x), y = TrigPoly::constant(a.centre.y);
    x.k[1][0] = r;
    y.k[0][1] = r;
    TrigPoly dx, dy; // derivatives along θ
    dx.k[0][1] = -r;
    dy.k[1][0] = r;
    const TrigPoly xx = x * x, yy = y * y;
    AreaMoments m;
    m.area = integrate(x * dy);
    m.mx = integrate(0.5 * (xx * dy));
    m.my = integrate(-0.5 * (yy * dx));
    m.mxx = integrate((1.0 / 3.0) * (xx * x * dy));
    m.myy = integrate((-1.0 / 3.0) * (yy * y * dx));
    m.mxy = integrate(0.5 * (xx * y * dy));
    return m;
}

// Along a line x = x0 + t(x1 - x0), y likewise, t from 0 to 1; the integrals of the
// polynomials in t are written out exactly.
AreaMoments lineMoments(const Segment &l)
{
    const double x0 = l.from.x, y0 = l.from.y, x1 = l.to.x, y1 = l.to.y;
    const double dx = x1 - x0, dy = y1 - y0;
    AreaMoments m;
    m.area = dy * (x0 + x1) / 2.0;
    m.mx = dy * (x0 * x0 + x0 * x1 + x1 * x1) / 6.0;
    m.my = -dx * (y0 * y0 + y0 * y1 + y1 * y1) / 6.0;
    m.mxx = dy * (x0 + x1) * (x0 * x0 + x1 * x1) / 12.0;
    m.myy = -dx * (y0 + y1) * (y0 * y0 + y1 * y1) / 12.0;
    m.mxy = dy * (x0 * x0 * (3.0 * y0 + y1) + 2.0 * x0 * x1 * (y0 + y1) + x1 * x1 * (y0 + 3.0 * y1)) / 24.0;
    return m;
}

} // namespace

AreaMoments &AreaMoments::operator+=(const AreaMoments &o)
{
    area += o.area;
    mx += o.mx;
    my += o.my;
    mxx += o.mxx;
    myy += o.myy;
    mxy += o.mxy;
    return *this;
}

AreaMoments boundaryMoments(const Segment &segment)
{
    return segment.isArc ? arcMoments(segment) : lineMoments(segment);
}

AreaMoments areaMoments(const Outline &outline)
{
    AreaMoments m;
    for (const Segment &s : outline)
        m += boundaryMoments(s);
    return m;
}

AreaMoments areaMoments(const Shape &shape)
{
    AreaMoments m;
    for (const Outline &o : shape.outlines)
        m += areaMoments(o);
    return m;
}

CentroidalProperties centroidal(const AreaMoments &m)
{
    if (!(m.area > 0.0) || !std::isfinite(m.area))
        throw std::invalid_argument("section has no positive area");
    CentroidalProperties p;
    p.area = m.area;
    p.centroid = {m.mx / m.area, m.my / m.area};
    p.inertiaX = m.myy - m.area * p.centroid.y * p.centroid.y;
    p.inertiaY = m.mxx - m.area * p.centroid.x * p.centroid.x;
    p.productXY = m.mxy - m.area * p.centroid.x * p.centroid.y;
    return p;
}

} // namespace sections
