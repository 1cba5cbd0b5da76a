#include "sections/extended.h"

#include "sections/profiles.h"

#include <stdexcept>

namespace sections {

// Placeholders while the engine is written: the shape is checked, nothing computed yet.
ExtendedValues extendedValues(Kind kind, const Dimensions &dimensions) {
    (void)sectionValues(kind, dimensions);
    return {};
}

std::vector<Problem> validateDimensions(Kind kind, const Dimensions &dimensions) {
    try {
        (void)sectionValues(kind, dimensions);
        return {};
    } catch (const std::invalid_argument &) {
        return {{"", "сечение невозможно"}};
    }
}

Shape drawingShape(Kind kind, const Dimensions &dimensions) { return profileShape(kind, dimensions); }

std::vector<DimensionMark> dimensionMarks(Kind kind, const Dimensions &dimensions) {
    (void)profileShape(kind, dimensions);
    return {};
}

} // namespace sections
