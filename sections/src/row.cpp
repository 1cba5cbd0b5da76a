#include "sections/row.h"

#include "sections/format.h"
#include "sections/profiles.h"

#include <stdexcept>
#include <string>

namespace sections {

namespace {

// Seamless tubes write every value of a field with the same number of decimals.
int seamlessDecimals(std::string_view field)
{
    for (const std::string_view f : {"I0x", "I0y", "Sx", "Sy"})
        if (field == f)
            return 3;
    for (const std::string_view f : {"Ts", "Tf", "R", "Hef", "Bef", "Sb"})
        if (field == f)
            return 4;
    return 2;
}

} // namespace

RowTexts computeRow(Kind kind, const Dimensions &dimensions)
{
    const SectionValues values = sectionValues(kind, dimensions);
    const bool seamless = kind == Kind::SeamlessRoundTube;
    RowTexts texts;
    for (std::size_t i = 0; i < valueFields.size(); ++i) {
        const std::string_view field = valueFields[i];
        const double v = values.field(field);
        std::string text = seamless ? formatFixed(v, seamlessDecimals(field)) : formatByMagnitude(v);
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
