#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include "profiledata.h"
#include "profiledrawing.h"

class QPainter;

namespace card {

// The drawing on a white image of size logical pixels at the given device pixel ratio.
QImage drawingImage(const ProfileDrawing &drawing, QSize size, qreal ratio = 2);
// The drawing as an SVG document of size logical pixels.
QByteArray drawingSvg(const ProfileDrawing &drawing, QSize size, const QString &title);

// Puts the drawing on the clipboard as an image and as image/svg+xml.
void copyDrawing(const ProfileDrawing &drawing, const QString &title);

// Writes the drawing to path, as SVG when it ends in .svg and as PNG otherwise, all or
// nothing. Returns the reason it failed, empty on success.
QString saveDrawing(const ProfileDrawing &drawing, const QString &title, const QString &path);

// The profile's sheet on one page: title, provenance, the drawing at a standard scale and
// the property table. page is in the painter's units, unitsPerMm of them make a
// millimetre on paper. Throws std::invalid_argument when the dimensions give no section.
void paintSheet(QPainter &painter, const QRectF &page, double unitsPerMm, const ProfileData &profile);

// The sheet as a one-page A4 PDF at path, all or nothing. Returns the reason it failed,
// empty on success; a profile of unknown or impossible dimensions is such a failure.
QString saveSheetPdf(const ProfileData &profile, const QString &path);

// The drawing scale of a sheet: the largest standard scale (paper mm per real mm) not
// above fit, e.g. 1 : 2.5 is 0.4. fit > 0.
double standardScale(double fit);
// "1:2,5", "2:1", as drawings write it.
QString scaleText(double scale);

} // namespace card
