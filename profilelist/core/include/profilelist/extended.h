#pragma once

#include <memory>

#include "catalogue/catalogue.h"
#include "profilelist/facts.h"

namespace profilelist {

// The facts of a catalogue with its profiles' extended values (x0, y0, principal and
// plastic moduli, Iw, the painted surface), computed on first use from the geometry the
// delivered catalogue has for each Type and Marka. A row it has none for, or whose
// geometry gives no section, shows no extended value and no surface.
ProfileFacts factsWithExtendedValues(std::shared_ptr<const catalogue::Catalogue> store);

} // namespace profilelist
