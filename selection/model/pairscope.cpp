/*
 * Reads and captions the gap box of the built-up pairs, and phrases and gates the truss-web γc
 * offer. The box arrangement reads its gap as the overall width B and every other arrangement as a
 * gap a, which changes the caption, the default and the limits.
 */
#include "pairscope.h"

#include <cmath>

#include "sections/extended.h"

namespace selection {

QString gapCaption(sections::Arrangement arrangement)
{
    return arrangement == sections::Arrangement::ChannelsBox ? QStringLiteral("B, мм") : QStringLiteral("a, мм");
}

Reading readGap(const QString &typed, sections::Arrangement arrangement)
{
    const bool box = arrangement == sections::Arrangement::ChannelsBox;
    const QString symbol = box ? QStringLiteral("B") : QStringLiteral("a");
    Reading r = readNumber(typed);
    // The error is prefixed with the symbol, e.g. "a: " before readNumber's reason.
    if (!r.error.isEmpty())
        return {std::nullopt, symbol + QStringLiteral(": ") + r.error};
    // An empty box is the default gap for a, but an error for B, which has no default.
    if (!r.value) {
        if (box)
            return {std::nullopt, QStringLiteral("B: не задано")};
        return {sections::defaultGap, {}};
    }
    const double largest = box ? sections::largestDimension : sections::largestGap;
    // B must lie in (0, largestDimension]; a must not exceed largestGap.
    if ((box && *r.value <= 0.0) || *r.value > largest)
        return {std::nullopt, box ? QStringLiteral("B: больше 0 и не больше %1 мм").arg(largest)
                                  : QStringLiteral("a: от 0 до %1 мм").arg(largest)};
    return r;
}

QString trussWebGammaCNote()
{
    return QStringLiteral("γc = %1: сжатые элементы решётки (кроме опорных) таврового сечения из двух уголков "
                          "в сварных фермах покрытий и перекрытий при расчёте на устойчивость при гибкости "
                          "λ ≥ 60 (СП 16.13330.2017, таблица 1, п. 3)")
        .arg(QString::number(design::trussWebGammaC).replace(QLatin1Char('.'), QLatin1Char(',')));
}

bool trussWebGammaCApplies(const std::optional<PairScope> &pairs, design::MemberKind kind)
{
    return pairs && design::trussWebGammaCApplies(pairs->arrangement, kind);
}

} // namespace selection
