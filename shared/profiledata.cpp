/*
 * Builds what a profile card shows from a ProfileData: its title, the family's name and the
 * property table as titled groups of rows. A single profile's values come from the sections
 * engine. The catalogue's own fields are written through computeRow, so they read as the catalogue
 * writes them, and extended values fill the rest. A pair goes through builtUp and builtUpValues
 * instead. builtUp throws when no placement is set, so its callers look at pair first. Number
 * texts go through decimalText and, for display, shownValue.
 */
#include "profiledata.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include <QLocale>

#include "gridexport.h"
#include "sections/extended.h"
#include "sections/format.h"
#include "qtext/utf8.h"

namespace card {

namespace {

using qtext::fromUtf8;

// A value as the catalogue writes values; one too large for that, with an exponent.
QString written(double value)
{
    // formatByMagnitude throws std::invalid_argument for a value it cannot write. The fallback
    // gives six significant digits, with an exponent where %g needs one: 12345678 becomes
    // 1.23457e+07.
    try {
        return fromUtf8(sections::formatByMagnitude(value));
    } catch (const std::invalid_argument &) {
        return QString::number(value, 'g', 6);
    }
}

PropertyRow quantityRow(std::string_view key, const QString &value)
{
    // Symbol, unit and meaning come from the engine's quantity table; the caller gives only the
    // value text.
    const sections::QuantityInfo &info = sections::quantityInfo(key);
    return {fromUtf8(info.key), fromUtf8(info.symbol), value, fromUtf8(info.unit), fromUtf8(info.meaning)};
}

// The catalogue fields' texts as the catalogue writes them; a size too large for the
// catalogue's field widths is written by magnitude.
std::array<QString, sections::valueFields.size()> storedTexts(const ProfileData &profile,
                                                              const sections::SectionValues &values)
{
    // Texts are indexed as sections::valueFields; propertyGroups finds a key's text by that index.
    std::array<QString, sections::valueFields.size()> texts;
    try {
        // computeRow yields the row's field texts, so a stored profile's values match the
        // catalogue's columns; each text is trimmed of surrounding spaces.
        const sections::RowTexts row = sections::computeRow(profile.kind, profile.dimensions, profile.rules);
        for (std::size_t i = 0; i < row.size(); ++i)
            texts[i] = fromUtf8(row[i]).trimmed();
    } catch (const std::invalid_argument &) {
        // On a throw, every field falls back, not only the one that failed.
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = written(values.field(sections::valueFields[i]));
    }
    return texts;
}

// One profile's dimensions as the calculator names them.
PropertyGroup dimensionGroup(const ProfileData &profile)
{
    PropertyGroup geometry{QStringLiteral("Геометрия"), {}};
    // Goes in the kind's own order of dimensions. A dimension the profile lacks is skipped, so a
    // partial set still lists what it has.
    for (const sections::DimensionSpec &spec : sections::kindDimensions(profile.kind)) {
        const auto found = profile.dimensions.find(spec.name);
        if (found == profile.dimensions.end())
            continue;
        const bool slope = spec.role == sections::DimensionSpec::Role::Slope;
        const QString name = fromUtf8(spec.name);
        // The key stays the engine's name. The symbol shows R for R_outer and i for a slope, whose
        // unit is % rather than mm. Values keep up to four decimals: 5.25 stays 5.25, and 100.0
        // becomes 100.
        geometry.rows.push_back({name,
                                 name == QLatin1String("R_outer") ? QStringLiteral("R")
                                 : slope                          ? QStringLiteral("i")
                                                                  : name,
                                 decimalText(found->second, 4), slope ? QStringLiteral("%") : QStringLiteral("мм"),
                                 fromUtf8(spec.meaning)});
    }
    return geometry;
}

std::vector<PropertyGroup> pairGroups(const ProfileData &profile)
{
    // builtUp throws for a profile without a pair; propertyGroups calls this only after checking
    // pair.
    const sections::BuiltUp pair = builtUp(profile);
    const sections::BuiltUpValues v = sections::builtUpValues(pair);
    const auto row = [](std::string_view key, double value) { return quantityRow(key, written(value)); };

    PropertyGroup geometry = dimensionGroup(profile);
    geometry.title = QStringLiteral("Геометрия одного профиля");
    // For a box of channels the stored gap is the overall width and is shown as B; any other
    // arrangement shows it as a.
    const bool box = pair.arrangement == sections::Arrangement::ChannelsBox;
    const QString gapKey = box ? QStringLiteral("B") : QStringLiteral("a");
    PropertyGroup whole{QStringLiteral("Составное сечение"),
                        {{gapKey, gapKey, decimalText(pair.gap, 4), QStringLiteral("мм"),
                          box ? QStringLiteral("Общая ширина по наружным граням стенок")
                              : QStringLiteral("Зазор между профилями (толщина фасонки)")},
                         row("P", v.P),
                         row("A", v.A),
                         row("surface", v.surface)}};
    // back() is the surface row, the last of the list above. Its meaning gains that both profiles'
    // faces are counted, those in the gap included.
    whole.rows.back().meaning += QStringLiteral(": обоих профилей, включая грани в зазоре");

    std::vector<PropertyGroup> groups{std::move(geometry), std::move(whole)};
    // The radius rows keep the single profile's keys I0x and I0y, so a pair's rows use the same
    // keys; the values are the pair's ix and iy.
    groups.push_back({QStringLiteral("Относительно оси x"), {row("Ix", v.Ix), row("Wx", v.Wx), row("I0x", v.ix)}});
    groups.push_back({QStringLiteral("Относительно оси y"), {row("Iy", v.Iy), row("Wy", v.Wy), row("I0y", v.iy)}});
    // Principal axes are listed only when the engine gives both Imin and imin for this
    // arrangement.
    if (v.Imin && v.imin)
        groups.push_back({QStringLiteral("Главные оси"), {row("Imin", *v.Imin), row("imin", *v.imin)}});
    PropertyRow torsion = row("It", v.It);
    torsion.meaning = QStringLiteral("Сумма It двух профилей: составное сечение не замкнутое");
    groups.push_back({QStringLiteral("Кручение"), {torsion}});
    // This row is written out in full rather than through quantityRow: its key, symbol, unit (cm)
    // and meaning are its own.
    groups.push_back({QStringLiteral("Прокладки"),
                      {{QStringLiteral("iOne"), QStringLiteral("i₁"), written(v.iOne), QStringLiteral("см"),
                        pair.arrangement == sections::Arrangement::Cross
                            ? QStringLiteral("Наименьший радиус инерции одного уголка: по нему расставляют прокладки")
                            : QStringLiteral("Радиус инерции одного профиля относительно его оси, параллельной "
                                             "зазору: по нему расставляют прокладки")}}});
    return groups;
}

} // namespace

QString familyName(sections::Kind kind)
{
    using sections::Kind;
    switch (kind) {
    case Kind::EqualAngle:
        return QStringLiteral("Уголок равнополочный");
    case Kind::UnequalAngle:
        return QStringLiteral("Уголок неравнополочный");
    case Kind::ChannelSloped:
        return QStringLiteral("Швеллер с уклоном внутренних граней полок");
    case Kind::ChannelParallel:
        return QStringLiteral("Швеллер с параллельными гранями полок");
    case Kind::BentChannel:
        return QStringLiteral("Швеллер гнутый");
    case Kind::IBeamSloped:
        return QStringLiteral("Двутавр с уклоном внутренних граней полок");
    case Kind::IBeamParallel:
        return QStringLiteral("Двутавр с параллельными гранями полок");
    case Kind::Tee:
        return QStringLiteral("Тавр");
    case Kind::CSection:
        return QStringLiteral("С-профиль гнутый");
    case Kind::ZSection:
        return QStringLiteral("Z-профиль гнутый");
    case Kind::WeldedRoundTube:
        return QStringLiteral("Труба круглая электросварная");
    case Kind::SeamlessRoundTube:
        return QStringLiteral("Труба круглая бесшовная");
    case Kind::HollowSection:
        return QStringLiteral("Труба профильная");
    }
    // Reached only for a value outside the enumerators listed above, each of which returns.
    throw std::invalid_argument("unknown profile kind");
}

QString decimalText(double value, int decimals)
{
    // Fixed notation first. Then, only when there is a point, trailing zeros and a bare point are
    // cut: 12.5000 becomes 12.5, 100.0000 becomes 100, and 100 with no decimals keeps its zeros.
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString shownValue(const QString &written)
{
    return gridexport::cellText(written, true, QLocale().decimalPoint());
}

ProfileData pairOf(ProfileData profile, PairPlacement placement)
{
    // The profile is taken by value, so the caller's copy stays a single profile.
    profile.pair = placement;
    // With designation 100x8 the line reads «Составное сечение из двух профилей 100x8: » and then
    // the arrangement's caption; with no designation, the space and the name drop out.
    const QString line = QStringLiteral("Составное сечение из двух профилей%1: %2.")
                             .arg(profile.designation.isEmpty() ? QString() : QStringLiteral(" ") + profile.designation,
                                  fromUtf8(sections::arrangementCaption(placement.arrangement)));
    // The new line comes first, and any earlier provenance follows after one space.
    profile.provenance = profile.provenance.isEmpty() ? line : line + QLatin1Char(' ') + profile.provenance;
    return profile;
}

sections::BuiltUp builtUp(const ProfileData &profile)
{
    // The engine's description copies the arrangement and gap of the placement and the single
    // profile's kind and dimensions.
    if (!profile.pair)
        throw std::invalid_argument("the profile is not a pair");
    return {profile.pair->arrangement, profile.kind, profile.dimensions, profile.pair->gap};
}

bool drawable(const ProfileData &profile)
{
    // A stored row of unknown geometry is never drawable, and no validation runs for it.
    if (!profile.dimensionsKnown)
        return false;
    // Drawable means the engine's validation returned no problems: validateBuiltUp for a pair,
    // validateDimensions otherwise.
    return profile.pair ? sections::validateBuiltUp(builtUp(profile)).empty()
                        : sections::validateDimensions(profile.kind, profile.dimensions).empty();
}

QString cardTitle(const ProfileData &profile)
{
    // A typed pair has no designation to build on. The caption is capitalised and the gap is added
    // with at most one decimal: a gap of 10 gives «…, a = 10», and a box of channels writes B.
    if (profile.pair && profile.designation.isEmpty()) {
        QString caption = fromUtf8(sections::arrangementCaption(profile.pair->arrangement));
        caption[0] = caption[0].toUpper();
        const bool box = profile.pair->arrangement == sections::Arrangement::ChannelsBox;
        return caption + (box ? QStringLiteral(", B = ") : QStringLiteral(", a = "))
               + decimalText(profile.pair->gap, 1);
    }
    // A catalogue pair gets the engine's designation, built from the arrangement, the Марка and
    // the gap.
    if (profile.pair)
        return fromUtf8(sections::builtUpDesignation(profile.pair->arrangement, profile.designation.toStdString(),
                                                     profile.pair->gap));
    return profile.designation.isEmpty() ? familyName(profile.kind) : profile.designation;
}

std::vector<PropertyGroup> propertyGroups(const ProfileData &profile)
{
    // A pair's groups come wholly from the built-up values; the rest of this function is for a
    // single profile.
    if (profile.pair)
        return pairGroups(profile);
    // Any std::invalid_argument from these engine calls is not caught here and reaches the caller.
    const sections::SectionValues values = sections::sectionValues(profile.kind, profile.dimensions, profile.rules);
    const sections::ExtendedValues extended = sections::extendedValues(profile.kind, profile.dimensions);
    // storedTexts falls back to these computed values when computeRow throws.
    const auto texts = storedTexts(profile, values);

    // A catalogue field as the catalogue writes it, an extended value when the section has it.
    const auto row = [&](std::string_view key) -> std::optional<PropertyRow> {
        // A catalogue field gets its catalogue text, plus a formula line for It and Sy. A key
        // outside valueFields is looked up among the extended values, and a key in neither gives
        // no row.
        for (std::size_t i = 0; i < sections::valueFields.size(); ++i)
            if (sections::valueFields[i] == key) {
                PropertyRow stored = quantityRow(key, texts[i]);
                // It and Sy follow the convention of the profile's standard: say which.
                if (const std::string_view formula = sections::formulaText(profile.kind, profile.rules, key);
                    !formula.empty())
                    stored.meaning += QLatin1Char('\n') + fromUtf8(formula);
                return stored;
            }
        if (const std::optional<double> v = extended.value(key))
            return quantityRow(key, written(*v));
        return std::nullopt;
    };

    PropertyGroup geometry = dimensionGroup(profile);

    struct Layout {
        const char *title;
        std::initializer_list<std::string_view> keys;
    };
    // Each group lists its keys in display order. A key the section lacks is skipped, and a group
    // left with no rows is dropped.
    const Layout layout[] = {
        {"Геометрия", {"P", "A", "surface"}},
        {"Относительно оси x", {"Ix", "Wx", "Wx_top", "Wx_bottom", "Sx", "I0x"}},
        {"Относительно оси y", {"Iy", "Wy", "Wy_left", "Wy_right", "Sy", "I0y"}},
        {"Центр тяжести", {"x0", "y0"}},
        {"Главные оси", {"Imax", "Imin", "imax", "imin", "tan_alpha"}},
        {"Пластические моменты сопротивления", {"Wpl_x", "Wpl_y"}},
        {"Кручение", {"It", "Iw", "xs", "ys"}},
    };
    std::vector<PropertyGroup> groups;
    for (const Layout &entry : layout) {
        // The «Геометрия» entry starts from the dimension group, so P, A and surface follow the
        // dimensions in one group.
        PropertyGroup group = groups.empty() ? std::move(geometry) : PropertyGroup{QString::fromUtf8(entry.title), {}};
        for (std::string_view key : entry.keys)
            if (std::optional<PropertyRow> found = row(key))
                group.rows.push_back(std::move(*found));
        if (!group.rows.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace card
