#include "design/check.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "catalogue/sectiontable.h"
#include "sections/extended.h"
#include "sections/profiles.h"
#include "shapes/rowshape.h"

namespace design {
namespace {

constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// The grades a bent section's table is rolled from, by its text ("… из стали С255-С375 …"):
// the first two numbers after "стал"; both 0 when the text names none.
void steelRange(Profile &p, const catalogue::SectionInfo *info)
{
    if (!info)
        return;
    const std::string_view text = info->text;
    std::size_t at = text.find("стал");
    int numbers[2] = {0, 0};
    for (int &n : numbers) {
        at = text.find_first_of("0123456789", at);
        if (at == std::string_view::npos)
            return;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            n = n * 10 + (text[at] - '0');
    }
    if (numbers[0] > 0 && numbers[0] <= numbers[1]) {
        p.steelFrom = numbers[0];
        p.steelTo = numbers[1];
    }
}

// Shape, walls and steel table by the profile kind; section (0: none) picks out ГОСТ Р 57837
// and the bent tables' grades.
Profile classified(sections::Kind kind, int section)
{
    using K = sections::Kind;
    Profile p;
    switch (kind) {
    case K::EqualAngle:
    case K::UnequalAngle:
        p.shape = Shape::Angle;
        p.walls = kind == K::EqualAngle ? WallFamily::EqualAngle : WallFamily::UnequalAngle;
        p.product = Product::Shaped;
        break;
    case K::ChannelSloped:
    case K::ChannelParallel:
        p.shape = Shape::Channel;
        p.walls = WallFamily::RolledChannel;
        p.product = Product::Shaped;
        break;
    case K::BentChannel:
        p.shape = Shape::Channel;
        p.walls = WallFamily::BentChannel;
        p.product = Product::Sheet;
        steelRange(p, catalogue::sectionByNumber(section));
        break;
    case K::IBeamSloped:
    case K::IBeamParallel:
        // Every I-beam standard of the catalogue is a rolled one.
        p.shape = Shape::IBeam;
        p.product = Product::Shaped;
        p.rolledIBeam = true;
        p.walls = WallFamily::IBeam;
        if (const catalogue::SectionInfo *info = catalogue::sectionByNumber(section))
            if (info->text.find("57837") != std::string_view::npos)
                p.product = Product::Beam57837;
        break;
    case K::Tee:
        p.shape = Shape::Tee;
        p.walls = WallFamily::Tee;
        p.product = Product::Shaped;
        break;
    case K::CSection:
        p.shape = Shape::CSection;
        p.walls = WallFamily::CSection;
        p.product = Product::Sheet;
        break;
    case K::ZSection:
        p.shape = Shape::ZSection;
        p.walls = WallFamily::ZSection;
        p.product = Product::Sheet;
        steelRange(p, catalogue::sectionByNumber(section));
        break;
    case K::WeldedRoundTube:
    case K::SeamlessRoundTube:
        p.shape = Shape::RoundTube;
        p.walls = WallFamily::RoundTube;
        p.product = Product::Sheet;
        break;
    case K::HollowSection:
        p.shape = Shape::RectTube;
        p.walls = WallFamily::RectTube;
        p.product = Product::Sheet;
        break;
    }
    return p;
}

double dimension(const sections::Dimensions &d, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        if (const auto found = d.find(name); found != d.end())
            return found->second;
    return missing;
}

// h, b, s, t and the steel table's thickness from the dimensions the profile is built
// from (mm, exactly as the tables write them): angles take their leg thickness as s and
// t, tubes and bent profiles their wall.
void setPlates(Profile &p, const sections::Dimensions &d)
{
    p.b = dimension(d, {"b", "D"});
    p.h = dimension(d, {"h", "D", "b"});
    p.t = dimension(d, {"t", "s"});
    p.s = dimension(d, {"s", "t"});
    // To a micrometre, so that a wall of 3.9 mm typed or computed as 3.9000000000000004 lands
    // on the steel row up to 3.9 mm.
    p.thickness = std::round((p.product == Product::Sheet ? p.s : p.t) * 1000.0) / 1000.0;
    // The radii the walls' flat widths are worked from: the table's R, else r, of a rolled
    // profile; the bend radius of a bent one; the outer corners of a hollow section.
    switch (p.walls) {
    case WallFamily::BentChannel:
    case WallFamily::CSection:
    case WallFamily::ZSection:
        p.bendRadius = dimension(d, {"R"});
        break;
    case WallFamily::RectTube:
        p.outerRadius = dimension(d, {"R_outer"});
        break;
    case WallFamily::RoundTube:
        break;
    default:
        p.rho = dimension(d, {"R", "r"});
        break;
    }
}

bool needsImin(Shape shape)
{
    return shape == Shape::Angle || shape == Shape::ZSection;
}

double imin(sections::Kind kind, const sections::Dimensions &d)
{
    const sections::ExtendedValues extended = sections::extendedValues(kind, d);
    return extended.imin ? *extended.imin : missing;
}

} // namespace

std::optional<Profile> rowProfile(const catalogue::Catalogue &store, std::size_t row)
{
    const int typeField = store.fieldIndex("Type"), markaField = store.fieldIndex("Marka");
    if (typeField < 0 || markaField < 0 || row >= store.rowCount())
        return std::nullopt;
    const std::string_view type = store.text(row, std::size_t(typeField));
    const catalogue::SectionInfo *section = catalogue::sectionByType(type);
    if (!section)
        return std::nullopt;
    const std::optional<shapes::RowShape> shape = shapes::rowShape(type, store.text(row, std::size_t(markaField)));
    if (!shape)
        return std::nullopt;

    Profile p = classified(shape->kind, section->number);
    setPlates(p, shape->dimensions);
    const auto value = [&](std::string_view field) {
        const int index = store.fieldIndex(field);
        return index < 0 ? missing : store.number(row, std::size_t(index));
    };
    p.A = value("A");
    p.P = value("P");
    p.Ix = value("Ix");
    p.Iy = value("Iy");
    p.It = value("It");
    p.Wx = value("Wx");
    p.Sx = value("Sx");
    p.ix = value("I0x");
    p.iy = value("I0y");
    if (needsImin(p.shape)) {
        try {
            p.imin = imin(shape->kind, shape->dimensions);
        } catch (const std::invalid_argument &) {
            p.imin = missing;
        }
    }
    return p;
}

std::vector<std::optional<Profile>> catalogueProfiles(const catalogue::Catalogue &store)
{
    std::vector<std::optional<Profile>> profiles;
    profiles.reserve(store.rowCount());
    for (std::size_t row = 0; row < store.rowCount(); ++row)
        profiles.push_back(rowProfile(store, row));
    return profiles;
}

Profile geometryProfile(sections::Kind kind, const sections::Dimensions &dimensions, int section)
{
    const sections::SectionValues v = sections::sectionValues(kind, dimensions, shapes::sectionRules(section));
    Profile p = classified(kind, section);
    setPlates(p, dimensions);
    p.A = v.A;
    p.P = v.P;
    p.Ix = v.Ix;
    p.Iy = v.Iy;
    p.It = v.It;
    p.Wx = v.Wx;
    p.Sx = v.Sx;
    p.ix = v.I0x;
    p.iy = v.I0y;
    if (needsImin(p.shape))
        p.imin = imin(kind, dimensions);
    return p;
}

Profile builtUpProfile(const sections::BuiltUp &pair, int section)
{
    const sections::BuiltUpValues v = sections::builtUpValues(pair);
    Profile p = classified(pair.kind, section);
    setPlates(p, pair.dimensions);
    p.A = v.A;
    p.P = v.P;
    p.Ix = v.Ix;
    p.Iy = v.Iy;
    p.It = v.It;
    p.Wx = v.Wx;
    p.Sx = missing;
    p.ix = v.ix;
    p.iy = v.iy;
    if (p.shape == Shape::Angle && !v.imin)
        p.shape = Shape::Tee;
    p.imin = v.imin.value_or(0.0);
    p.iOne = v.iOne;
    return p;
}

} // namespace design
