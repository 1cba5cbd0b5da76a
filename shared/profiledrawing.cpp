/*
 * Draws a profile's section for the card: the outline, an optional gusset, dimension lines,
 * centroidal and principal axes and a scale bar. A ProfileDrawing is built once, from a kind and
 * dimensions or from a built-up pair. It holds the outline as a path in millimetres with y up,
 * plus the dimension marks, the bounds and the centroid. placedMarks decides the side and level of
 * each mark, and layOut turns everything into a Scene in painter units at scale k. paint draws a
 * scene centred in the target, and fittingScale finds the scale at which outline and annotations
 * fill it, since texts keep their size whatever the scale.
 */
#include "profiledrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <QFontMetricsF>
#include <QPainter>

#include "profiledata.h"
#include "sections/properties.h"
#include "qtext/utf8.h"

namespace card {

namespace {

// Radians to degrees, for Qt's arc angles.
constexpr double degrees = 180.0 / std::numbers::pi;

const QColor outlinePen(25, 25, 25);
const QColor outlineFill(214, 227, 242);
const QColor gussetPen(160, 150, 130);
const QColor gussetFill(240, 234, 222);
const QColor dimensionColour(25, 60, 125);
const QColor axisColour(175, 40, 40);
const QColor principalColour(25, 120, 60);

// A millimetre value as a drawing writes it: at most two decimals, no trailing zeros, the
// locale's decimal separator.
QString millimetres(double value)
{
    return shownValue(decimalText(value, 2));
}

// A zero vector gets +x as its direction, so callers never divide by zero.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// 1, 2 or 5 times a power of ten, at most limit (limit > 0).
double roundLength(double limit)
{
    // Limit 340 gives a power of 100: 500 is too long, so the result is 200. Limit 7 gives a power
    // of 1 and a result of 5.
    const double power = std::pow(10.0, std::floor(std::log10(limit)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= limit)
            return step * power;
    return power;
}

// The first four values index placedMarks' per-side level counters, so they must stay first;
// Inside and Radius take no level.
enum class Side { Top, Bottom, Left, Right, Inside, Radius };

double levelOffset(int level, double em)
{
    // The first line sits 1.5 em off the outline and each further level 1.8 em beyond it: level 2
    // lies at 5.1 em.
    return (1.5 + 1.8 * level) * em;
}

} // namespace

QPainterPath outlinePath(const sections::Shape &shape)
{
    // Qt's arc angles turn counter-clockwise with y down; these coordinates have y up, so
    // angles and sweeps change sign. Flipped for painting, the arcs come out right.
    QPainterPath path;
    // With winding fill, outlines that overlap in the same direction stay filled where they
    // overlap.
    path.setFillRule(Qt::WindingFill);
    for (const sections::Outline &outline : shape.outlines) {
        if (outline.empty())
            continue;
        path.moveTo(outline.front().from.x, outline.front().from.y);
        for (const sections::Segment &segment : outline) {
            if (!segment.isArc) {
                path.lineTo(segment.to.x, segment.to.y);
                continue;
            }
            const double r = segment.radius();
            const sections::Point c = segment.centre;
            // The start angle runs from the centre to the arc's start point; it is negated with
            // the sweep below for Qt's y-down angles.
            const double start = std::atan2(segment.from.y - c.y, segment.from.x - c.x) * degrees;
            path.arcTo(QRectF(c.x - r, c.y - r, 2 * r, 2 * r), -start, -segment.sweep() * degrees);
        }
        path.closeSubpath();
    }
    return path;
}

// A mark after placement: its label, its line's ends in mm, the side of the outline it goes to
// and, for an outside side, its level counted outward.
struct ProfileDrawing::Placed {
    QString label;
    sections::DimensionMark::Type type;
    QPointF from, to; // mm
    Side side;
    int level = 0;
};

// Everything a drawing paints, laid out in the painter's units with the outline's upper
// left corner at the origin.
struct ProfileDrawing::Scene {
    struct Text {
        QString text;
        QPointF centre;
        bool vertical = false;
        QColor colour;
    };
    QPainterPath gusset, outline, dimensionLines, arrows, axes, principal, marker, scaleBar;
    std::vector<Text> texts;
    QRectF bounds;
    double em = 1; // the font's height

    QRectF textRect(const Text &text, const QFontMetricsF &metrics) const
    {
        const QSizeF size(metrics.horizontalAdvance(text.text), metrics.height());
        const QSizeF turned = text.vertical ? size.transposed() : size;
        // The box is centred on the text's centre; a vertical text has its width and height
        // swapped.
        return QRectF(text.centre - QPointF(turned.width() / 2, turned.height() / 2), turned);
    }

    // A filled head 0.65 em long and 0.4 em wide, its tip at tip, pointing along direction.
    void arrow(QPointF tip, QPointF direction)
    {
        const QPointF d = unit(direction), n(-d.y(), d.x());
        const QPointF base = tip - d * 0.65 * em;
        QPolygonF head{tip, base + n * 0.2 * em, base - n * 0.2 * em};
        arrows.addPolygon(head);
        arrows.closeSubpath();
    }

    // A dimension line from a to b (a before b along x or y) with its text; the arrows sit
    // outside and the text beyond b when it does not fit between them.
    // beside: for a vertical line outside the outline, the side away from it (-1 left, +1 right).
    void dimension(QPointF a, QPointF b, const QString &label, bool vertical, const QFontMetricsF &metrics,
                   int beside = 0)
    {
        const QPointF along = unit(b - a);
        const QPointF away = vertical ? QPointF(-1, 0) : QPointF(0, -1); // the text's side
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        const double textLength = metrics.horizontalAdvance(label);
        // The line fits when it holds the text plus 1.6 em for the arrows. Otherwise the line runs
        // 1.2 em past both ends, and the arrows point inward from outside.
        if (length >= textLength + 1.6 * em) {
            dimensionLines.moveTo(a);
            dimensionLines.lineTo(b);
            arrow(a, -along);
            arrow(b, along);
            texts.push_back({label, (a + b) / 2 + away * 0.6 * em, vertical, dimensionColour});
            return;
        }
        dimensionLines.moveTo(a - along * 1.2 * em);
        dimensionLines.lineTo(b + along * 1.2 * em);
        arrow(a, along);
        arrow(b, -along);
        if (vertical && beside != 0) // horizontal text beside the line's middle, away from the outline
            texts.push_back(
                {label, (a + b) / 2 + QPointF(beside * (textLength / 2 + 0.5 * em), 0), false, dimensionColour});
        else if (vertical) // horizontal text under the lower end
            texts.push_back({label, a + QPointF(textLength / 2 + 0.2 * em, 1.7 * em), false, dimensionColour});
        else
            texts.push_back({label, b + along * (1.5 * em + textLength / 2) + away * 0.6 * em, false, dimensionColour});
    }
};

ProfileDrawing::ProfileDrawing(sections::Kind kind, const sections::Dimensions &dimensions)
{
    // The outline comes from drawingShape and the centroid from profileShape, two separate engine
    // calls.
    outline_ = outlinePath(sections::drawingShape(kind, dimensions));
    marks_ = sections::dimensionMarks(kind, dimensions);
    bounds_ = outline_.boundingRect();
    setCentroid(sections::profileShape(kind, dimensions));
}

ProfileDrawing::ProfileDrawing(const sections::BuiltUp &pair)
{
    // A pair uses one shape for both the outline and the centroid.
    const sections::Shape shape = sections::builtUpShape(pair);
    outline_ = outlinePath(shape);
    bounds_ = outline_.boundingRect();
    setCentroid(shape);

    // The builders' names: "a" the gap, "B" the overall width, "H" the height.
    using Type = sections::DimensionMark::Type;
    // bottom and top are named for y up: in these mm coordinates, QRectF's top() is the smallest
    // y.
    const double left = bounds_.left(), right = bounds_.right(), bottom = bounds_.top(), top = bounds_.bottom();
    // The pair's own marks are the overall height along the left edge and the overall width along
    // the lower edge.
    marks_.push_back({"H", top - bottom, Type::Vertical, {left, bottom}, {left, top}});
    marks_.push_back({"B", right - left, Type::Horizontal, {left, bottom}, {right, bottom}});
    // A box of channels gets no gusset and no gap mark, and neither does a gap of zero or less.
    // The gusset is centred on x = 0.
    if (pair.arrangement != sections::Arrangement::ChannelsBox && pair.gap > 0) {
        // y runs through the middle of the gap; the gusset fills it over the pair's height.
        gusset_ = QRectF(-pair.gap / 2, bottom, pair.gap, top - bottom);
        marks_.push_back({"a", pair.gap, Type::Horizontal, {-pair.gap / 2, top}, {pair.gap / 2, top}});
    }
}

void ProfileDrawing::setCentroid(const sections::Shape &shape)
{
    const QRectF box = bounds_;
    const sections::CentroidalProperties p = sections::centroidal(sections::areaMoments(shape));
    centroid_ = QPointF(p.centroid.x, p.centroid.y);
    const double size = std::max(box.width(), box.height());
    // x0_ and y0_ are set only when the centroid is off the box's middle by more than a millionth
    // of the larger size, so a symmetric direction gets no distance mark. For a 100 mm box,
    // offsets under 0.0001 mm are ignored.
    if (std::abs(centroid_.x() - box.center().x()) > 1e-6 * size)
        x0_ = centroid_.x() - box.left();
    if (std::abs(centroid_.y() - box.center().y()) > 1e-6 * size)
        y0_ = centroid_.y() - box.top();
    // A principal angle exists only when the product of inertia is not negligible against Ix + Iy.
    // It is half of atan2(-2Ixy, Ix - Iy), in radians.
    if (std::abs(p.productXY) > 1e-9 * (p.inertiaX + p.inertiaY))
        principalAngle_ = 0.5 * std::atan2(-2.0 * p.productXY, p.inertiaX - p.inertiaY);
}

std::vector<ProfileDrawing::Placed> ProfileDrawing::placedMarks(Options options) const
{
    std::vector<Placed> placed;
    // No marks when the options turn dimensions off or the drawing is empty.
    if (!options.dimensions || isEmpty())
        return placed;
    using Type = sections::DimensionMark::Type;
    // eps, a millionth of the larger size, absorbs rounding when ends are compared with the
    // bounds.
    const double eps = 1e-6 * std::max(bounds_.width(), bounds_.height());
    const double left = bounds_.left(), right = bounds_.right(), bottom = bounds_.top(), top = bounds_.bottom();
    for (const sections::DimensionMark &mark : marks_) {
        // R_outer shows as R. A diameter shows as ⌀ and its value, and any other mark as name =
        // value.
        const QString name = mark.name == "R_outer" ? QStringLiteral("R") : qtext::fromUtf8(mark.name);
        const QString label = (mark.type == Type::Diameter ? QStringLiteral("\u2300") : name + QStringLiteral(" = "))
                              + millimetres(mark.value);
        Placed p{label, mark.type, {mark.from.x, mark.from.y}, {mark.to.x, mark.to.y}, Side::Inside};
        switch (mark.type) {
        case Type::Radius:
            p.side = Side::Radius;
            break;
        // A diameter is drawn as a horizontal width along the top edge, whatever the y of its
        // stored ends.
        case Type::Diameter:
            p.type = Type::Horizontal;
            p.from.setY(top);
            p.to.setY(top);
            p.side = Side::Top;
            break;
        case Type::Horizontal:
            // A line touching the top goes above. One touching the bottom, or spanning the whole
            // width, goes below; any other stays inside.
            if (std::max(p.from.y(), p.to.y()) >= top - eps)
                p.side = Side::Top;
            else if (std::min(p.from.y(), p.to.y()) <= bottom + eps
                     || std::abs(p.to.x() - p.from.x()) >= right - left - eps)
                p.side = Side::Bottom; // an overall width goes outside wherever it was measured
            break;
        case Type::Vertical:
            // The same for vertical lines: touching the right edge goes right; touching the left
            // edge, or spanning the whole height, goes left.
            if (std::max(p.from.x(), p.to.x()) >= right - eps)
                p.side = Side::Right;
            else if (std::min(p.from.x(), p.to.x()) <= left + eps
                     || std::abs(p.to.y() - p.from.y()) >= top - bottom - eps)
                p.side = Side::Left;
            break;
        }
        placed.push_back(p);
    }
    // The centroid distances run from the lower left corner to the centroid and are placed below
    // and on the left.
    if (x0_)
        placed.push_back({QStringLiteral("x\u2080 = ") + millimetres(*x0_),
                          Type::Horizontal,
                          {left, bottom},
                          centroid_,
                          Side::Bottom});
    if (y0_)
        placed.push_back(
            {QStringLiteral("y\u2080 = ") + millimetres(*y0_), Type::Vertical, {left, bottom}, centroid_, Side::Left});

    // Outside the outline, the shorter lines lie nearer to it.
    const auto span = [](const Placed &p) {
        return p.type == Type::Horizontal ? std::abs(p.to.x() - p.from.x()) : std::abs(p.to.y() - p.from.y());
    };
    // A stable sort by span, so on each side the shortest line takes level 0, nearest the outline,
    // and equal spans keep their order. Bottom spans of 20, 100 and 100 get levels 0, 1 and 2.
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed &a, const Placed &b) { return span(a) < span(b); });
    int levels[4] = {0, 0, 0, 0};
    for (Placed &p : placed)
        if (p.side != Side::Inside && p.side != Side::Radius)
            p.level = levels[int(p.side)]++;
    return placed;
}

ProfileDrawing::Scene ProfileDrawing::layOut(const QPainter &painter, double k, Options options) const
{
    using Type = sections::DimensionMark::Type;
    const QFontMetricsF metrics(painter.font(), painter.device());
    Scene scene;
    // u, the font's height, is the unit for every offset, gap and arrow.
    const double u = scene.em = metrics.height();
    // mm to page: x counts from the left edge and y is flipped from the top edge, both times k.
    // With left 0, top y 100 and k 2, the point (10, 30) lands at (20, 140).
    const auto at = [&](QPointF mm) { return QPointF((mm.x() - bounds_.left()) * k, (bounds_.bottom() - mm.y()) * k); };
    const double width = bounds_.width() * k, height = bounds_.height() * k;

    // The same mapping as at, as a transform for paths: x scaled by k, y by -k, then shifted.
    const QTransform toPage(k, 0, 0, -k, -bounds_.left() * k, bounds_.bottom() * k);
    scene.outline = toPage.map(outline_);
    if (!gusset_.isEmpty())
        scene.gusset.addPolygon(toPage.map(QPolygonF(gusset_)));
    scene.bounds = QRectF(0, 0, width, height);

    for (const Placed &p : placedMarks(options)) {
        const QPointF a = at(p.from), b = at(p.to);
        // offset is this level's distance from the outline. Extension lines start gap away from
        // the outline point and run over past the dimension line.
        const double offset = levelOffset(p.level, u), gap = 0.25 * u, over = 0.35 * u;
        switch (p.side) {
        case Side::Top:
        case Side::Bottom: {
            // Top lines go at negative y, above the origin; bottom ones below height.
            const double y = p.side == Side::Top ? -offset : height + offset;
            const double sign = p.side == Side::Top ? -1 : 1;
            for (QPointF e : {a, b}) {
                scene.dimensionLines.moveTo(e.x(), e.y() + sign * gap);
                scene.dimensionLines.lineTo(e.x(), y + sign * over);
            }
            scene.dimension(QPointF(std::min(a.x(), b.x()), y), QPointF(std::max(a.x(), b.x()), y), p.label, false,
                            metrics);
            break;
        }
        case Side::Left:
        case Side::Right: {
            // Left lines go at negative x; sign is passed on as beside, so a short line's text
            // goes away from the outline.
            const double x = p.side == Side::Left ? -offset : width + offset;
            const double sign = p.side == Side::Left ? -1 : 1;
            for (QPointF e : {a, b}) {
                scene.dimensionLines.moveTo(e.x() + sign * gap, e.y());
                scene.dimensionLines.lineTo(x + sign * over, e.y());
            }
            // From the lower end up, so that the text reads upwards.
            scene.dimension(QPointF(x, std::max(a.y(), b.y())), QPointF(x, std::min(a.y(), b.y())), p.label, true,
                            metrics, int(sign));
            break;
        }
        // An inside mark is drawn where it was measured, with no extension lines.
        case Side::Inside:
            if (p.type == Type::Horizontal)
                scene.dimension(QPointF(std::min(a.x(), b.x()), a.y()), QPointF(std::max(a.x(), b.x()), a.y()), p.label,
                                false, metrics);
            else
                scene.dimension(QPointF(a.x(), std::max(a.y(), b.y())), QPointF(a.x(), std::min(a.y(), b.y())), p.label,
                                true, metrics);
            break;
        case Side::Radius: {
            // The leader runs from the arc into the free side: out of a rounded edge, or
            // across the centre of a fillet.
            const QPointF outward = unit(p.to - p.from);
            const double radius = std::hypot(b.x() - a.x(), b.y() - a.y());
            // The probe is a point just past the arc's end in mm, at most 0.5 mm or a tenth of the
            // radius beyond it.
            const QPointF probe =
                p.to + outward * std::min(0.5, 0.1 * std::hypot(p.to.x() - p.from.x(), p.to.y() - p.from.y()));
            const QPointF d = unit(b - a); // on the page
            // If the probe falls inside the outline, the arc is a fillet. Its leader runs back
            // across the centre, the radius plus 1.8 em long; otherwise it runs 1.8 em outward.
            const bool fillet = outline_.contains(probe);
            const QPointF leader = fillet ? -d : d;
            const double length = (fillet ? radius : 0.0) + 1.8 * u;
            const QPointF end = b + leader * length;
            scene.dimensionLines.moveTo(b);
            scene.dimensionLines.lineTo(end);
            scene.arrow(b, fillet ? d : -d);
            const double textWidth = metrics.horizontalAdvance(p.label);
            // The text goes on the side the leader points to horizontally, to the right when the
            // leader is vertical.
            const double side = leader.x() >= 0 ? 1 : -1;
            scene.texts.push_back(
                {p.label, end + QPointF(side * (0.3 * u + textWidth / 2), 0), false, dimensionColour});
            break;
        }
        }
    }

    // Both axes run 0.9 em past the drawing at each end; upward on the page is negative y.
    if (options.axes) {
        const QPointF c = at(centroid_);
        const double reach = 0.9 * u;
        scene.axes.moveTo(-reach, c.y());
        scene.axes.lineTo(width + reach, c.y());
        scene.axes.moveTo(c.x(), height + reach);
        scene.axes.lineTo(c.x(), -reach);
        scene.texts.push_back(
            {QStringLiteral("x"), QPointF(width + reach + 0.5 * u, c.y() + 0.55 * u), false, axisColour});
        scene.texts.push_back({QStringLiteral("y"), QPointF(c.x() + 0.5 * u, -reach - 0.3 * u), false, axisColour});
        const double r = 0.3 * u;
        scene.marker.addEllipse(c, r, r);
        if (principalAngle_) {
            const double angle = *principalAngle_;
            const double half = 0.45 * std::hypot(width, height);
            // major is the mm direction (cos α, sin α) with y flipped for the page; minor is
            // perpendicular to it.
            const QPointF major(std::cos(angle), -std::sin(angle)), minor(-std::sin(angle), -std::cos(angle));
            for (auto [direction, name] :
                 {std::pair{major, QStringLiteral("v")}, std::pair{minor, QStringLiteral("u")}}) {
                scene.principal.moveTo(c - direction * half);
                scene.principal.lineTo(c + direction * half);
                scene.texts.push_back({name, c + direction * (half + 0.6 * u), false, principalColour});
            }
            // An arc of 3 em from the x axis through α marks the angle. A positive angle in Qt
            // turns counter-clockwise on screen, which matches counter-clockwise in y-up mm. The α
            // label sits at half the angle.
            const double arc = 3.0 * u;
            scene.principal.arcMoveTo(QRectF(c.x() - arc, c.y() - arc, 2 * arc, 2 * arc), 0);
            scene.principal.arcTo(QRectF(c.x() - arc, c.y() - arc, 2 * arc, 2 * arc), 0, angle * degrees);
            const double middle = angle / 2;
            scene.texts.push_back({QStringLiteral("α"),
                                   c + QPointF(std::cos(middle), -std::sin(middle)) * (arc + 0.6 * u), false,
                                   principalColour});
        }
    }

    // The bounds grow to take every text, the dimension lines and both sets of axes, so paint can
    // centre the scene and fittingScale can measure it.
    for (const Scene::Text &text : scene.texts)
        scene.bounds = scene.bounds.united(scene.textRect(text, metrics));
    scene.bounds = scene.bounds.united(scene.dimensionLines.boundingRect())
                       .united(scene.axes.boundingRect())
                       .united(scene.principal.boundingRect());

    // The bar's length is a third of the larger outline size, rounded down by roundLength: 300 mm
    // gives a 100 mm bar, and 250 mm gives 83.3, which rounds to 50. It sits under the bounds as
    // they stand, below every other annotation.
    if (options.scaleBar) {
        // A bar about a third of the outline's width, under everything else.
        const double length = roundLength(std::max(bounds_.width(), bounds_.height()) / 3);
        const double y = scene.bounds.bottom() + 1.2 * u, x = scene.bounds.left();
        scene.scaleBar.moveTo(x, y);
        scene.scaleBar.lineTo(x + length * k, y);
        for (double end : {x, x + length * k}) {
            scene.scaleBar.moveTo(end, y - 0.3 * u);
            scene.scaleBar.lineTo(end, y + 0.3 * u);
        }
        const QString label = millimetres(length) + QStringLiteral(" мм");
        const double textWidth = metrics.horizontalAdvance(label);
        Scene::Text text{label, QPointF(x + length * k + 0.5 * u + textWidth / 2, y), false, outlinePen};
        scene.bounds = scene.bounds.united(scene.textRect(text, metrics)).united(scene.scaleBar.boundingRect());
        scene.texts.push_back(text);
    }
    return scene;
}

QMarginsF ProfileDrawing::annotationMargins(const QPainter &painter, Options options) const
{
    if (isEmpty())
        return {};
    // Texts keep their size whatever the scale; this is the room at the outline's own size
    // in points, close enough for a layout to reserve.
    const Scene scene = layOut(painter, 1.0, options);
    const QRectF &b = scene.bounds;
    // How far the annotations reach past the outline's rectangle on each side at k = 1. The
    // scene's left and top are negative when marks lie left of or above the outline.
    return QMarginsF(-b.left(), -b.top(), b.right() - bounds_.width(), b.bottom() - bounds_.height());
}

double ProfileDrawing::fittingScale(const QPainter &painter, const QRectF &target, Options options) const
{
    if (isEmpty() || target.isEmpty())
        return 0;
    // The annotations' room hardly depends on the scale; a few rounds settle it.
    double k = std::min(target.width() / bounds_.width(), target.height() / bounds_.height()) / 2;
    // Starts at half the scale that fits the outline alone. Each of four rounds lays out at k,
    // measures the annotations' extra size and takes the largest k at which the outline plus that
    // extra fits the target.
    for (int round = 0; round < 4; ++round) {
        const QRectF b = layOut(painter, k, options).bounds;
        const double extraX = b.width() - bounds_.width() * k, extraY = b.height() - bounds_.height() * k;
        const double next =
            std::min((target.width() - extraX) / bounds_.width(), (target.height() - extraY) / bounds_.height());
        // When the annotations alone are wider or taller than the target, the drawing is made 16
        // times smaller than the last k.
        if (next <= 0)
            return 1.0 / (k / 16); // no room for the annotations: draw small
        k = next;
    }
    // Millimetres per painter unit, the reciprocal of k, as paint takes it.
    return 1.0 / k;
}

void ProfileDrawing::paint(QPainter &painter, const QRectF &target, double mmPerUnit, Options options) const
{
    // A scale that is zero, negative, NaN or infinite draws nothing; !(x > 0) also catches NaN.
    if (isEmpty() || !(mmPerUnit > 0) || !std::isfinite(mmPerUnit))
        return;
    const Scene scene = layOut(painter, 1.0 / mmPerUnit, options);
    const double u = scene.em;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the scene's centre onto the target's centre; at too large a scale, the scene runs past
    // the target.
    painter.translate(target.center() - scene.bounds.center());

    // The gusset is not part of the section: light, under the profiles.
    painter.setPen(QPen(gussetPen, std::max(0.05 * u, 0.6), Qt::DashLine));
    painter.setBrush(gussetFill);
    painter.drawPath(scene.gusset);

    // Painted back to front: gusset, outline, axes, principal axes, centroid marker, dimension
    // lines, arrow heads, scale bar, then the texts on top. Pen widths follow the font's height
    // but keep a floor, such as 1.0 here.
    painter.setPen(QPen(outlinePen, std::max(0.09 * u, 1.0)));
    painter.setBrush(outlineFill);
    painter.drawPath(scene.outline);

    QPen axis(axisColour, std::max(0.05 * u, 0.6), Qt::DashDotLine);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(axis);
    painter.drawPath(scene.axes);
    axis.setColor(principalColour);
    painter.setPen(axis);
    painter.drawPath(scene.principal);
    painter.setPen(QPen(axisColour, std::max(0.07 * u, 0.8)));
    painter.drawPath(scene.marker);

    painter.setPen(QPen(dimensionColour, std::max(0.05 * u, 0.6)));
    painter.drawPath(scene.dimensionLines);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dimensionColour);
    painter.drawPath(scene.arrows);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outlinePen, std::max(0.07 * u, 0.8)));
    painter.drawPath(scene.scaleBar);

    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const Scene::Text &text : scene.texts) {
        const QRectF box = scene.textRect(text, metrics);
        // A light ground keeps a text readable where a line or the outline runs under it.
        painter.fillRect(box.adjusted(-0.1 * u, 0, 0.1 * u, 0), QColor(255, 255, 255, 200));
        painter.setPen(text.colour);
        if (!text.vertical) {
            painter.drawText(box, Qt::AlignCenter, text.text);
            continue;
        }
        // A vertical text is turned a quarter turn counter-clockwise about its box's centre, so it
        // reads upward; in the turned frame the rect's sides swap back.
        painter.save();
        painter.translate(box.center());
        painter.rotate(-90);
        painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), Qt::AlignCenter,
                         text.text);
        painter.restore();
    }
    painter.restore();
}

void ProfileDrawing::paint(QPainter &painter, const QRectF &target, Options options) const
{
    // Fits the drawing to the target, then paints at that scale; layOut runs up to four times for
    // the fit and once more to paint.
    paint(painter, target, fittingScale(painter, target, options), options);
}

ProfileDrawing drawingOf(const ProfileData &profile)
{
    // A stored row of unknown geometry throws; a pair is drawn through the built-up constructor.
    if (!profile.dimensionsKnown)
        throw std::invalid_argument("the profile's dimensions are not known");
    return profile.pair ? ProfileDrawing(builtUp(profile)) : ProfileDrawing(profile.kind, profile.dimensions);
}

} // namespace card
