#include "profiledata.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include <QLocale>

#include "gridexport.h"
#include "sections/extended.h"
#include "sections/format.h"

namespace card {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A value as the catalogue writes values; one too large for that, with an exponent.
QString written(double value)
{
    try {
        return fromUtf8(sections::formatByMagnitude(value));
    } catch (const std::invalid_argument &) {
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
    std::array<QString, sections::valueFields.size()> texts;
    try {
        const sections::RowTexts row = sections::computeRow(profile.kind, profile.dimensions);
        for (std::size_t i = 0; i < row.size(); ++i)
            texts[i] = fromUtf8(row[i]).trimmed();
    } catch (const std::invalid_argument &) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = written(values.field(sections::valueFields[i]));
    }
    return texts;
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
    throw std::invalid_argument("unknown profile kind");
}

QString decimalText(double value, int decimals)
{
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

QString cardTitle(const ProfileData &profile)
{
    return profile.designation.isEmpty() ? familyName(profile.kind) : profile.designation;
}

std::vector<PropertyGroup> propertyGroups(const ProfileData &profile)
{
    const sections::SectionValues values = sections::sectionValues(profile.kind, profile.dimensions);
    const sections::ExtendedValues extended = sections::extendedValues(profile.kind, profile.dimensions);
    const auto texts = storedTexts(profile, values);

    // A catalogue field as the catalogue writes it, an extended value when the section has it.
    const auto row = [&](std::string_view key) -> std::optional<PropertyRow> {
        for (std::size_t i = 0; i < sections::valueFields.size(); ++i)
            if (sections::valueFields[i] == key)
                return quantityRow(key, texts[i]);
        if (const std::optional<double> v = extended.value(key))
            return quantityRow(key, written(*v));
        return std::nullopt;
    };

    PropertyGroup geometry{QStringLiteral("Геометрия"), {}};
    for (const sections::DimensionSpec &spec : sections::kindDimensions(profile.kind)) {
        const auto found = profile.dimensions.find(spec.name);
        if (found == profile.dimensions.end())
            continue;
        const bool slope = spec.role == sections::DimensionSpec::Role::Slope;
        const QString name = fromUtf8(spec.name);
        geometry.rows.push_back({name,
                                 name == QLatin1String("R_outer") ? QStringLiteral("R")
                                 : slope                          ? QStringLiteral("i")
                                                                  : name,
                                 decimalText(found->second, 4), slope ? QStringLiteral("%") : QStringLiteral("мм"),
                                 fromUtf8(spec.meaning)});
    }

    struct Layout {
        const char *title;
        std::initializer_list<std::string_view> keys;
    };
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
