// Feeds a random kind and random dimensions (typed-looking values, raw doubles, missing
// ones) to the check of dimensions and to every computation, then the same profile as the
// base of a built-up section with a random arrangement and gap. The checks must never
// throw; when they pass, every computation must succeed with finite values; when they fail,
// the values must be refused. Anything else is a fault.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "sections/builtup.h"
#include "sections/extended.h"
#include "sections/profiles.h"
#include "sections/properties.h"

namespace {

constexpr int kindCount = static_cast<int>(sections::Kind::HollowSection) + 1;

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    std::uint8_t byte() { return take<std::uint8_t>(); }

    template <class T> T take()
    {
        T value{};
        const std::size_t n = std::min(sizeof(T), size_);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
};

// Mostly millimetre values a person might type, near the limits too; sometimes any double.
void put(Input &in, sections::Dimensions &d, std::string_view name)
{
    const std::uint8_t mode = in.byte();
    const double small = in.take<std::uint16_t>();
    switch (mode % 8) {
    case 0:
        return; // left out
    case 1:
        d[std::string(name)] = in.take<double>();
        return;
    case 2:
        d[std::string(name)] = -small / 100.0;
        return;
    case 3:
        d[std::string(name)] = small;
        return;
    case 4:
        d[std::string(name)] = small / 1e4;
        return;
    default:
        d[std::string(name)] = small / 100.0;
        return;
    }
}

bool finite(const std::optional<double> &v)
{
    return !v || std::isfinite(*v);
}

void checkProfile(sections::Kind kind, const sections::Dimensions &d)
{
    const std::vector<sections::Problem> problems = sections::validateDimensions(kind, d);
    for (const sections::Problem &p : problems)
        if (p.reason.empty() || (!d.contains(p.dimension) && p.reason != "не задано"))
            std::abort();

    if (!problems.empty()) {
        try {
            (void)sections::sectionValues(kind, d);
        } catch (const std::invalid_argument &) {
            return;
        }
        std::abort(); // refused by the check, accepted by the engine
    }

    try {
        const sections::SectionValues values = sections::sectionValues(kind, d);
        for (const std::string_view field : sections::valueFields)
            if (!std::isfinite(values.field(field)))
                std::abort();
        const sections::ExtendedValues extended = sections::extendedValues(kind, d);
        for (const sections::QuantityInfo &q : sections::extendedQuantities)
            if (!finite(extended.value(q.key)))
                std::abort();
        // Both outlines close, hold finite points and enclose the same area.
        const double size = std::max(values.H, values.B) * 10.0;
        double areas[2] = {};
        int i = 0;
        for (const sections::Shape &shape : {sections::profileShape(kind, d), sections::drawingShape(kind, d)}) {
            for (const sections::Outline &o : shape.outlines) {
                if (!sections::isClosed(o, 1e-9 * size))
                    std::abort();
                for (const sections::Segment &s : o)
                    if (!std::isfinite(s.from.x) || !std::isfinite(s.from.y) || !std::isfinite(s.to.x)
                        || !std::isfinite(s.to.y))
                        std::abort();
            }
            areas[i++] = sections::areaMoments(shape).area;
        }
        if (!(std::abs(areas[0] - areas[1]) <= 1e-9 * areas[0]))
            std::abort();
        for (const sections::DimensionMark &m : sections::dimensionMarks(kind, d))
            if (!std::isfinite(m.from.x) || !std::isfinite(m.from.y) || !std::isfinite(m.to.x)
                || !std::isfinite(m.to.y))
                std::abort();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        for (const auto &[name, value] : d)
            std::fprintf(stderr, "%s = %.17g\n", name.c_str(), value);
        std::abort(); // passed by the check, refused by the engine
    }
}

bool positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

void checkPair(const sections::BuiltUp &pair)
{
    const std::vector<sections::Problem> problems = sections::validateBuiltUp(pair);
    if (!sections::validateDimensions(pair.kind, pair.dimensions).empty() && problems.empty())
        std::abort(); // a pair of an impossible profile
    if (!problems.empty()) {
        try {
            (void)sections::builtUpValues(pair);
        } catch (const std::invalid_argument &) {
            return;
        }
        std::abort();
    }
    try {
        const sections::BuiltUpValues v = sections::builtUpValues(pair);
        for (const double x : {v.P, v.A, v.Ix, v.Wx, v.ix, v.Iy, v.Wy, v.iy, v.It, v.surface, v.iOne})
            if (!positive(x))
                std::abort();
        if (v.Imin.has_value() != (pair.arrangement == sections::Arrangement::Cross) || !finite(v.Imin)
            || !finite(v.imin) || (v.Imin && *v.Imin > std::min(v.Ix, v.Iy) * (1.0 + 1e-9)))
            std::abort();
        const sections::Shape shape = sections::builtUpShape(pair);
        const double base = sections::areaMoments(sections::profileShape(pair.kind, pair.dimensions)).area;
        const sections::AreaMoments m = sections::areaMoments(shape);
        if (!(std::abs(m.area - 2.0 * base) <= 1e-9 * base))
            std::abort(); // a profile placed inside out
        for (const sections::Outline &o : shape.outlines)
            if (!sections::isClosed(o, 1e-9 * (std::sqrt(base) + std::abs(pair.gap))))
                std::abort();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s, gap %.17g\n", std::string(sections::arrangementName(pair.arrangement)).c_str(),
                     e.what(), pair.gap);
        for (const auto &[name, value] : pair.dimensions)
            std::fprintf(stderr, "%s = %.17g\n", name.c_str(), value);
        std::abort(); // passed by the check, refused by the engine
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in(data, size);
    const auto kind = static_cast<sections::Kind>(in.byte() % kindCount);
    sections::Dimensions d;
    for (const sections::DimensionSpec &spec : sections::kindDimensions(kind))
        put(in, d, spec.name);
    if (kind == sections::Kind::ChannelParallel)
        put(in, d, "slope_percent");
    checkProfile(kind, d);

    // The same profile in a pair, whether it fits the arrangement or not; a gap left out is
    // the default.
    const sections::Arrangement arrangement = sections::arrangements[in.byte() % std::size(sections::arrangements)];
    sections::Dimensions gap;
    put(in, gap, "a");
    checkPair({arrangement, kind, d, gap.contains("a") ? gap.at("a") : sections::defaultGap});
    return 0;
}
