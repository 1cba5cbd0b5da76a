#pragma once

#include <vector>

#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include "specificationform.h"

class QLocale;
class QPagedPaintDevice;
class QPaintDevice;

// The steel specification laid out as its form on A4 or A3 sheets: the columns at the widths
// of common practice (40, 30, 30 and 10 mm, 15 mm per construction group, 25 mm for the
// total and for the surface), a header at least 30 mm high with the group captions written
// upwards, repeated on every sheet; a title on the first sheet, the sheet's number on each.
// Texts wrap between words in their cells; the font is the largest, from 8 pt down, at
// which every word of the table fits its column in the device's own metrics, and the
// header grows where a group's caption needs it. Numbers take the locale's decimal separator.
struct SpecificationSheets {
    // Spanning: the caption over the group columns, smaller where those are too few for it.
    enum Face { Plain, Bold, Heading, Spanning };
    struct Text {
        QRectF box;  // a cell's frame, or where the title or the sheet's number stands
        QRectF room; // where its text goes: the box less its padding
        QString text;
        Face face = Plain;
        int flags = 0;        // for QPainter::drawText
        bool framed = false;  // a cell of the table
        bool upwards = false; // written bottom to top: room's height is the line's length
    };
    QFont fonts[4]; // by Face
    std::vector<std::vector<Text>> sheets;
};

// The page the form needs: A4 portrait when its columns fit, else A4 landscape, else A3
// landscape (whose group columns narrow when even it is too small).
QPageLayout specificationPage(const SpecificationForm &form);

// The form laid out on the device, which is set to specificationPage(form).
SpecificationSheets layOutSpecificationSheets(const QPaintDevice &device, const SpecificationForm &form,
                                              const QLocale &locale);

// Sets the device to specificationPage(form) and paints the laid-out form; its painter is
// begun and ended here. False when the device cannot be painted on.
bool paintSpecificationSheets(QPagedPaintDevice &device, const SpecificationForm &form, const QLocale &locale);
