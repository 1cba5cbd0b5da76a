/*
 * Turns a ProfileData into what the card shows: a title and groups of property rows.
 * propertyGroups computes section values and extended values from the kind and dimensions. It
 * takes the catalogue fields' texts from computeRow when that succeeds, otherwise formats the
 * values by magnitude. Extended quantities are added only where the family has them, and optional
 * groups that end up empty are dropped. Only the two formatting fallbacks catch errors; anything
 * else the sections calls throw reaches the caller.
 */
#include "profiledata.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "sections/extended.h"
#include "sections/format.h"

namespace card {

namespace {

QString fromUtf8(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Millimetres as typed: at most four decimals, no trailing zeros.
QString typedNumber(double value)
{
    // For example, 12.5 becomes "12.5000" and then "12.5", while 40 becomes "40.0000", then "40.",
    // then "40".
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// A value as the catalogue writes values; one too large for that, with an exponent.
QString written(double value)
{
    try {
        return fromUtf8(sections::formatByMagnitude(value));
    } catch (const std::invalid_argument &) {
        // The fallback keeps six significant digits, so 1234567 is written as 1.23457e+06.
        return QString::number(value, 'g', 6);
    }
}

PropertyRow quantityRow(std::string_view key, const QString &value)
{
    const sections::QuantityInfo &info = sections::quantityInfo(key);
    return {fromUtf8(info.key), fromUtf8(info.symbol), value, fromUtf8(info.unit), fromUtf8(info.meaning)};
}

// The catalogue fields' texts as the catalogue writes them; a size too large for the
// catalogue's field widths is written by magnitude.
std::array<QString, sections::valueFields.size()> storedTexts(const ProfileData &profile,
                                                               const sections::SectionValues &values)
{
    // The texts are indexed like sections::valueFields, which lets the stored lambda find them by
    // key.
    std::array<QString, sections::valueFields.size()> texts;
    try {
        // computeRow gives texts padded to the field widths, so each is trimmed.
        const sections::RowTexts row = sections::computeRow(profile.kind, profile.dimensions);
        for (std::size_t i = 0; i < row.size(); ++i)
            texts[i] = fromUtf8(row[i]).trimmed();
    } catch (const std::invalid_argument &) {
        // If computeRow throws, every field is written from the computed values instead.
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = written(values.field(sections::valueFields[i]));
    }
    return texts;
}

} // namespace

QString familyName(sections::Kind kind)
{
    using sections::Kind;
    // Each Kind has a case; any other value falls through to the throw.
    switch (kind) {
    case Kind::EqualAngle: return QStringLiteral("Уголок равнополочный");
    case Kind::UnequalAngle: return QStringLiteral("Уголок неравнополочный");
    case Kind::ChannelSloped: return QStringLiteral("Швеллер с уклоном внутренних граней полок");
    case Kind::ChannelParallel: return QStringLiteral("Швеллер с параллельными гранями полок");
    case Kind::BentChannel: return QStringLiteral("Швеллер гнутый");
    case Kind::IBeamSloped: return QStringLiteral("Двутавр с уклоном внутренних граней полок");
    case Kind::IBeamParallel: return QStringLiteral("Двутавр с параллельными гранями полок");
    case Kind::Tee: return QStringLiteral("Тавр");
    case Kind::CSection: return QStringLiteral("С-профиль гнутый");
    case Kind::ZSection: return QStringLiteral("Z-профиль гнутый");
    case Kind::WeldedRoundTube: return QStringLiteral("Труба круглая электросварная");
    case Kind::SeamlessRoundTube: return QStringLiteral("Труба круглая бесшовная");
    case Kind::HollowSection: return QStringLiteral("Труба профильная");
    }
    throw std::invalid_argument("unknown profile kind");
}

QString cardTitle(const ProfileData &profile)
{
    // With no designation, as for a typed section, the family name becomes the title.
    return profile.designation.isEmpty() ? familyName(profile.kind) : profile.designation;
}

std::vector<PropertyGroup> propertyGroups(const ProfileData &profile)
{
    const sections::SectionValues values = sections::sectionValues(profile.kind, profile.dimensions);
    const sections::ExtendedValues extended = sections::extendedValues(profile.kind, profile.dimensions);
    const auto texts = storedTexts(profile, values);

    // A key's row uses the text at its position in valueFields; a key outside valueFields throws
    // invalid_argument.
    const auto stored = [&](std::string_view key) {
        for (std::size_t i = 0; i < sections::valueFields.size(); ++i)
            if (sections::valueFields[i] == key)
                return quantityRow(key, texts[i]);
        throw std::invalid_argument("not a catalogue field");
    };
    // A quantity the extended values lack for this family adds no row; for example, Wx_top adds
    // nothing where there is no such value.
    const auto add = [&](std::vector<PropertyRow> &rows, std::string_view key) {
        if (const std::optional<double> v = extended.value(key))
            rows.push_back(quantityRow(key, written(*v)));
    };

    std::vector<PropertyGroup> groups;
    PropertyGroup geometry{QStringLiteral("Геометрия"), {}};
    // Dimension rows follow the family's order and skip dimensions not given. R_outer is shown
    // with the symbol R, and a slope with i in %. All others are in mm, written as typed.
    for (const sections::DimensionSpec &spec : sections::kindDimensions(profile.kind)) {
        const auto found = profile.dimensions.find(spec.name);
        if (found == profile.dimensions.end())
            continue;
        const bool slope = spec.role == sections::DimensionSpec::Role::Slope;
        const QString name = fromUtf8(spec.name);
        geometry.rows.push_back({name, name == QLatin1String("R_outer") ? QStringLiteral("R") : slope ? QStringLiteral("i") : name,
                                 typedNumber(found->second), slope ? QStringLiteral("%") : QStringLiteral("мм"),
                                 fromUtf8(spec.meaning)});
    }
    // The perimeter and area come from the catalogue texts; the surface is added only when
    // present.
    geometry.rows.push_back(stored("P"));
    geometry.rows.push_back(stored("A"));
    add(geometry.rows, "surface");
    groups.push_back(std::move(geometry));

    // The x group always starts with Ix and Wx; the optional fibre moduli come before Sx and I0x.
    PropertyGroup aboutX{QStringLiteral("Относительно оси x"), {stored("Ix"), stored("Wx")}};
    add(aboutX.rows, "Wx_top");
    add(aboutX.rows, "Wx_bottom");
    aboutX.rows.push_back(stored("Sx"));
    aboutX.rows.push_back(stored("I0x"));
    groups.push_back(std::move(aboutX));

    PropertyGroup aboutY{QStringLiteral("Относительно оси y"), {stored("Iy"), stored("Wy")}};
    add(aboutY.rows, "Wy_left");
    add(aboutY.rows, "Wy_right");
    aboutY.rows.push_back(stored("Sy"));
    aboutY.rows.push_back(stored("I0y"));
    groups.push_back(std::move(aboutY));

    PropertyGroup centroid{QStringLiteral("Центр тяжести"), {}};
    add(centroid.rows, "x0");
    add(centroid.rows, "y0");
    PropertyGroup principal{QStringLiteral("Главные оси"), {}};
    for (std::string_view key : {"Imax", "Imin", "imax", "imin", "tan_alpha"})
        add(principal.rows, key);
    PropertyGroup plastic{QStringLiteral("Пластические моменты сопротивления"), {}};
    add(plastic.rows, "Wpl_x");
    add(plastic.rows, "Wpl_y");
    // Torsion always holds It, so of these four groups it alone is never dropped.
    PropertyGroup torsion{QStringLiteral("Кручение"), {stored("It")}};
    for (std::string_view key : {"Iw", "xs", "ys"})
        add(torsion.rows, key);
    // The groups are moved out through pointers in a fixed order: centroid, principal, plastic,
    // torsion.
    for (PropertyGroup *group : {&centroid, &principal, &plastic, &torsion})
        if (!group->rows.empty())
            groups.push_back(std::move(*group));
    return groups;
}

} // namespace card
