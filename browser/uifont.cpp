#include "uifont.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutes()
{
    // The TrueType successor, then faces whose line height at 8 points is the original's
    // 13 pixels, so the legend's 13 lines fit its fixed height.
    static const QStringList substitutes = {
        QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Tahoma"),
        QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans"),
    };
    if (QFont::substitutes(QStringLiteral("MS Sans Serif")) != substitutes) {
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
    }
}
