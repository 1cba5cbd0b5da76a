#pragma once

#include <vector>

#include <QFont>
#include <QRectF>
#include <QString>

#include "listtables.h"

class QLocale;
class QPagedPaintDevice;
class QPaintDevice;

// The take-off laid out on A4 sheets: a title, the table with its captions repeated on every
// sheet, the sheet's number. Columns are as wide as their texts need in the device's own
// font metrics: a number, a designation or a word of a caption is never broken or cut; only
// the section's text wraps onto more lines (and a caption between its words). Numbers are
// written with the locale's decimal separator.
struct TakeOffSheets {
    enum Face { Plain, Bold, Heading };
    struct Text {
        QRectF box;  // a cell's frame, or where the title or the sheet's number stands
        QRectF room; // where its text goes: the box less its padding
        QString text;
        Face face = Plain;
        int flags = 0;       // for QPainter::drawText
        bool framed = false; // a cell of the table
    };
    QFont fonts[3]; // by Face
    std::vector<std::vector<Text>> sheets;
};
TakeOffSheets layOutTakeOffSheets(const QPaintDevice &device, const QString &title, const ListTable &table,
                                  const QLocale &locale);

// Paints the laid-out take-off on a printer or PDF writer set to A4; its painter is begun and
// ended here. False when the device cannot be painted on.
bool paintTakeOffSheets(QPagedPaintDevice &device, const QString &title, const ListTable &table, const QLocale &locale);
