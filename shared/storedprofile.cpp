#include "storedprofile.h"

#include <QStringList>

#include "catalogue/cp1251.h"
#include "catalogue/sectiontable.h"
#include "catalogue/catalogue.h"
#include "shapes/rowshape.h"
#include "qtext/utf8.h"

namespace card {

namespace {

using qtext::fromUtf8;

std::string_view storedText(const catalogue::Catalogue &store, std::size_t row, std::string_view field)
{
    const int index = store.fieldIndex(field);
    return index < 0 ? std::string_view() : store.text(row, std::size_t(index));
}

QString standardLine(const catalogue::SectionInfo &section)
{
    QString line = fromUtf8(section.standard);
    if (!section.title.empty())
        line += QStringLiteral(" «%1»").arg(fromUtf8(section.title));
    if (!section.edition.empty())
        line += QStringLiteral(", редакция %1").arg(fromUtf8(section.edition));
    return line;
}

QString provenanceLine(const catalogue::SectionInfo &section)
{
    QStringList parts;
    if (!section.status.empty())
        parts << QStringLiteral("Статус: %1.").arg(fromUtf8(section.status));
    if (!section.source.empty())
        parts << QStringLiteral("Источник размеров: %1.").arg(fromUtf8(section.source));
    if (!section.inferred.empty())
        parts << QStringLiteral("Принято: %1.").arg(fromUtf8(section.inferred));
    if (section.listedSizes == 0) // a standard the reference list of sections does not hold
        parts << QStringLiteral("Размеров в каталоге: %1 (раздел добавлен сверх перечня).").arg(section.sizes);
    else
        parts
            << QStringLiteral("Размеров в каталоге: %1 из %2 по перечню.").arg(section.sizes).arg(section.listedSizes);
    return parts.join(QLatin1Char(' '));
}

} // namespace

std::optional<ProfileData> storedProfile(const catalogue::Catalogue &store, std::size_t row)
{
    if (row >= store.rowCount())
        return std::nullopt;
    const std::string_view type = storedText(store, row, "Type"), marka = storedText(store, row, "Marka");
    ProfileData profile;
    profile.designation = QString::fromStdString(catalogue::cp1251ToUtf8(marka)).trimmed();
    if (const catalogue::SectionInfo *section = catalogue::sectionByType(type)) {
        profile.standard = standardLine(*section);
        profile.provenance = provenanceLine(*section);
    } else {
        profile.standard = QString::fromStdString(catalogue::cp1251ToUtf8(type)).trimmed();
    }
    if (const std::optional<shapes::RowShape> shape = shapes::rowShape(type, marka)) {
        profile.kind = shape->kind;
        profile.dimensions = shape->dimensions;
        profile.rules = shape->rules;
    } else {
        profile.dimensionsKnown = false;
    }
    return profile;
}

} // namespace card
