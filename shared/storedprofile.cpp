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

// Whether the section's sizes were read from the standard itself (its official text or a
// scan of it), not from a summary, a manufacturer or the designations.
bool fromStandardText(const catalogue::SectionInfo &section)
{
    const std::string_view source = section.source;
    return source.starts_with("официальный текст стандарта") || source.starts_with("скан стандарта");
}

// Where the sizes come from, in one sentence that says what to do about it; the details go
// in provenanceDetails.
QString provenanceLine(const catalogue::SectionInfo &section)
{
    if (section.sizes == 0)
        return QStringLiteral("Размеров этого стандарта в каталоге нет.");
    return fromStandardText(section)
               ? QStringLiteral("Размеры взяты из текста стандарта.")
               : QStringLiteral("Размеры взяты не из текста стандарта: перед применением сверьте их со стандартом.");
}

// The same in full: status, source, what was taken as given, the count of sizes.
QString provenanceDetails(const catalogue::SectionInfo &section)
{
    QStringList lines;
    if (!section.status.empty())
        lines << QStringLiteral("Статус стандарта: %1.").arg(fromUtf8(section.status));
    if (!section.source.empty())
        lines << QStringLiteral("Источник размеров: %1.").arg(fromUtf8(section.source));
    if (!section.inferred.empty())
        lines << QStringLiteral("Принято: %1.").arg(fromUtf8(section.inferred));
    lines << QStringLiteral("Размеров в каталоге: %1.").arg(section.sizes);
    return lines.join(QLatin1Char('\n'));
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
        profile.provenanceDetails = provenanceDetails(*section);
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
