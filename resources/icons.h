#pragma once

#include <QIcon>

// Icons drawn from the program's SVGs at build time (resources/CMakeLists.txt), kept as
// pixels: making them decodes nothing and loads no plugin.
namespace icons {

// The program's icon, 16 to 64 px.
QIcon program();

// The tree's icon `index` (icons/tree-N.svg, 0 to 8) at 16 px, and 32 px for high density;
// an empty icon for another index.
QIcon tree(int index);

} // namespace icons
