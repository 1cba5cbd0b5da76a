/*
 * Builds the rich-text tooltip for one section from its catalogue facts. Every text taken from the
 * section is converted from UTF-8 and HTML-escaped before it is put into markup. Each fact gets
 * its own paragraph, and an empty fact is left out.
 */
#include "sectiontooltip.h"

#include <QStringList>

#include "qtext/utf8.h"

namespace {

// Every catalogue string goes through this function, so a '<' or '&' in a section's text shows as
// written and is never read as markup.
QString text(std::string_view utf8)
{
    return qtext::fromUtf8(utf8).toHtmlEscaped();
}

QString paragraph(const QString &html)
{
    return QStringLiteral("<p>%1</p>").arg(html);
}

} // namespace

QString sectionToolTip(const catalogue::SectionInfo &section)
{
    // The section's own text always comes first, in bold, even when every other fact is empty.
    QString html = paragraph(QStringLiteral("<b>%1</b>").arg(text(section.text)));

    // The standard is always shown. For example, standard "ГОСТ 8509-93" with an edition and a
    // status becomes "ГОСТ 8509-93 «title», edition; status.", and a title alone gives "ГОСТ
    // 8509-93 «title».".
    QString standard = text(section.standard);
    if (!section.title.empty())
        standard += QStringLiteral(" «%1»").arg(text(section.title));
    QStringList facts;
    if (!section.edition.empty())
        facts << text(section.edition);
    if (!section.status.empty())
        facts << text(section.status);
    if (!facts.isEmpty())
        standard += QStringLiteral(", ") + facts.join(QStringLiteral("; "));
    html += paragraph(standard + u'.');

    // The three cases are tried in this order, so a section with no sizes always takes the first
    // one, even if the reference list also holds none.
    if (section.sizes == 0)
        html += paragraph(QStringLiteral("Профилей нет: размеры этой таблицы недоступны, поэтому список пуст "
                                         "(в перечне разделов — %1).")
                              .arg(section.listedSizes));
    else if (section.listedSizes == 0) // a standard the reference list of sections does not hold
        html += paragraph(QStringLiteral("Размеров: %1 (раздел добавлен сверх перечня).").arg(section.sizes));
    else
        html += paragraph(
            QStringLiteral("Размеров: %1 (в перечне разделов — %2).").arg(section.sizes).arg(section.listedSizes));
    // An empty source or inferred fact adds nothing, so the tooltip can end right after the sizes
    // line.
    if (!section.source.empty())
        html += paragraph(QStringLiteral("Источник размеров: %1.").arg(text(section.source)));
    if (!section.inferred.empty())
        html += paragraph(QStringLiteral("Принято: %1.").arg(text(section.inferred)));
    return html;
}
