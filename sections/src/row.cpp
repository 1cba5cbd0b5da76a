/*
 * Formats one profile's section values into row texts, one per value field in valueFields order,
 * and throws when a text is wider than its field.
 */
#include "sections/row.h"

#include "catalogue/quantities.h"

#include "sections/format.h"
#include "sections/profiles.h"

#include <stdexcept>
#include <string>

namespace sections {

RowTexts computeRow(Kind kind, const Dimensions &dimensions, ValueRules rules)
{
    const SectionValues values = sectionValues(kind, dimensions, rules);
    const bool seamless = kind == Kind::SeamlessRoundTube;
    RowTexts texts;
    // Seamless tubes write every value of a field with the same number of decimals.
    for (std::size_t i = 0; i < valueFields.size(); ++i) {
        const std::string_view field = valueFields[i];
        const double v = values.field(field);
        // Seamless tubes take the decimals of the stored quantity; every other kind formats by the
        // value's magnitude.
        std::string text = seamless ? formatFixed(v, catalogue::storedQuantity(field)->decimals) : formatByMagnitude(v);
        // The leading space counts towards the width check below.
        if (field == "A" && !seamless)
            text.insert(text.begin(), ' ');
        if (text.size() > fieldWidth(field))
            throw std::invalid_argument(std::string(kindName(kind)) + ": " + std::string(field) + " \"" + text
                                        + "\" does not fit its field");
        texts[i] = std::move(text);
    }
    return texts;
}

} // namespace sections
