#pragma once

#include <QIcon>
#include <QString>

// Icons drawn from the program's SVGs at build time (resources/CMakeLists.txt), as PNGs:
// showing them loads no SVG icon plugin.
namespace icons {

// The program's icon, 16 to 64 px.
inline QIcon program()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/balkosbor-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The tree's icon `index` (0 to 8, icons/tree-N.svg), 16 px and 32 px for high density.
inline QIcon tree(int index)
{
    QIcon icon;
    for (const int size : {16, 32})
        icon.addFile(QStringLiteral(":/icons/tree-%1-%2.png").arg(index).arg(size), QSize(size, size));
    return icon;
}

} // namespace icons
