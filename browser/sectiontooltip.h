#pragma once

#include <QString>

#include "catalogue/sectiontable.h"

// The tooltip of a standard's leaf in the tree (rich text): the section's text, the
// standard with its title, edition and status, how many sizes it holds against the
// catalogue's list of sections, where the dimensions came from and what was inferred.
// A section without rows says why it is empty: no dimensions of its table are available.
QString sectionToolTip(const catalogue::SectionInfo &section);
