#pragma once

#include <cstddef>
#include <optional>

#include "profiledata.h"

namespace catalogue {
class Catalogue;
}

namespace card {

// A stored row as the card shows it: its Марка and standard from the store, its kind and
// dimensions from the compiled-in geometry. nullopt for a row outside the store; a row of
// no known geometry has dimensionsKnown false.
std::optional<ProfileData> storedProfile(const catalogue::Catalogue &store, std::size_t row);

} // namespace card
