/*
 * Renders a profile's drawing and printed sheet to images, SVG, the clipboard, files and any
 * QPainter device. Every drawing surface is white and the drawing is inset 10 units on each side;
 * the clipboard and saved drawing use 640 by 560 logical pixels. paintSheet stacks the title
 * paragraphs, the drawing at a standard scale and the property table down one page, tracking the
 * next free y. File writes go through gridexport::writeFile, which takes either finished bytes or
 * a callback that writes into the opened device and returns a failure text.
 */
#include "cardexport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "gridexport.h"

namespace card {

namespace {

// GOST 2.302: enlargements and reductions, paper mm per real mm, largest first.
constexpr std::array<double, 20> standardScales = {
    10,       5,        4,        2.5,      2,        1,        1 / 2.0,  1 / 2.5,   1 / 4.0,   1 / 5.0,
    1 / 10.0, 1 / 15.0, 1 / 20.0, 1 / 25.0, 1 / 40.0, 1 / 50.0, 1 / 75.0, 1 / 100.0, 1 / 200.0, 1 / 500.0,
};

// One decimal at most, a trailing ".0" dropped and a decimal comma: 2.5 gives "2,5", 10 gives
// "10".
QString scaleNumber(double value)
{
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A copy of base at the size in points; bold is set or cleared explicitly so a bold painter font
// does not carry into body text.
QFont sized(const QFont &base, double points, bool bold = false)
{
    QFont font(base);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The property table in columns from top left; returns nothing, clips nothing.
void paintTable(QPainter &painter, const QRectF &area, const std::vector<PropertyGroup> &groups)
{
    // Body and heading share one size; the line height is 1.15 times the body font's height
    // measured on the painter's device, so every length here is in device units.
    const QFont body = sized(painter.font(), 8.5), heading = sized(painter.font(), 8.5, true);
    const QFontMetricsF metrics(body, painter.device());
    const double line = metrics.height() * 1.15;
    // Each group counts its rows plus two lines, covering its heading and, rounded up, the
    // 0.6-line gap after it.
    std::size_t lines = 0;
    for (const PropertyGroup &group : groups)
        lines += group.rows.size() + 2;
    // Two columns only when the whole table would overflow one; e.g. 40 lines of 50 units need
    // 2000, so an area 1500 high gets two columns.
    const int columns = lines * line > area.height() ? 2 : 1;
    const double gap = metrics.height() * 2;
    const double width = (area.width() - gap * (columns - 1)) / columns;
    const double symbolWidth = width * 0.22, valueWidth = width * 0.3;

    double x = area.left(), y = area.top();
    // In two columns the left one is filled to half the total plus one line of slack. The first
    // group that would cross that mark starts the right column. A group is never split, and the x
    // check allows only one move.
    const double limit = columns == 2 ? area.top() + (lines * line) / 2 + line : area.bottom();
    for (const PropertyGroup &group : groups) {
        if (columns == 2 && x == area.left() && y + (group.rows.size() + 1) * line > limit) {
            x += width + gap;
            y = area.top();
        }
        painter.setFont(heading);
        painter.drawText(QRectF(x, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, group.title);
        y += line;
        painter.setFont(body);
        for (const PropertyRow &row : group.rows) {
            // The symbol is indented by one font height, the value is right-aligned in its own
            // strip, and the unit starts 0.6 font height after the value.
            painter.drawText(QRectF(x + metrics.height(), y, symbolWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                             row.symbol);
            painter.drawText(QRectF(x + symbolWidth, y, valueWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                             shownValue(row.value));
            painter.drawText(QRectF(x + symbolWidth + valueWidth + metrics.height() * 0.6, y, width, line),
                             Qt::AlignLeft | Qt::AlignVCenter, row.unit);
            y += line;
        }
        y += line * 0.6;
    }
}

} // namespace

// The image has size × ratio device pixels but is painted in logical pixels, so at the default
// ratio 2 a 640×560 request gives a 1280×1120 image.
QImage drawingImage(const ProfileDrawing &drawing, QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.paint(painter, QRectF(QPointF(), QSizeF(size)).adjusted(10, 10, -10, -10));
    return image;
}

// The view box equals the size, so one SVG unit is one logical pixel.
QByteArray drawingSvg(const ProfileDrawing &drawing, QSize size, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(title);
    {
        // Scoped so the painter finishes the SVG into the buffer before the bytes are read below.
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        drawing.paint(painter, QRectF(QPointF(), QSizeF(size)).adjusted(10, 10, -10, -10));
    }
    return buffer.data();
}

void copyDrawing(const ProfileDrawing &drawing, const QString &title)
{
    if (drawing.isEmpty())
        return;
    // The clipboard takes ownership of the QMimeData, hence the bare new. It carries both a raster
    // image and the SVG, so a receiver can take either.
    auto *data = new QMimeData;
    data->setImageData(drawingImage(drawing, QSize(640, 560)));
    data->setData(QStringLiteral("image/svg+xml"), drawingSvg(drawing, QSize(640, 560), title));
    QGuiApplication::clipboard()->setMimeData(data);
}

QString saveDrawing(const ProfileDrawing &drawing, const QString &title, const QString &path)
{
    // The format follows the suffix alone, case-insensitively: "a.SVG" is SVG, while "a.jpg" or no
    // suffix is still written as PNG.
    const bool svg = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    if (svg)
        return gridexport::writeFile(path, drawingSvg(drawing, QSize(640, 560), title));
    // For PNG the image is encoded straight into the device that writeFile opened, and a false
    // from QImage::save becomes the failure text.
    return gridexport::writeFile(path, [&drawing](QIODevice &file) {
        return drawingImage(drawing, QSize(640, 560)).save(&file, "PNG")
                   ? QString()
                   : QStringLiteral("не удалось записать изображение");
    });
}

// Walks the table from the largest scale down and returns the first not above fit. The 1e-9
// tolerance keeps a fit equal to a standard scale up to rounding, e.g. 0.39999999999 still gives
// 0.4 rather than 0.25. Any fit below the smallest entry gets 1:500.
double standardScale(double fit)
{
    for (double scale : standardScales)
        if (scale <= fit * (1 + 1e-9))
            return scale;
    return standardScales.back();
}

QString scaleText(double scale)
{
    // Scales of 1 and up read as "n:1", smaller ones as "1:n" with n the reciprocal; e.g. 1/15
    // gives "1:15" and 1 gives "1:1".
    return scale >= 1 ? scaleNumber(scale) + QStringLiteral(":1") : QStringLiteral("1:") + scaleNumber(1 / scale);
}

void paintSheet(QPainter &painter, const QRectF &page, double unitsPerMm, const ProfileData &profile)
{
    const std::vector<PropertyGroup> groups = propertyGroups(profile);
    const ProfileDrawing drawing = drawingOf(profile);
    // base is the caller's font and every size here derives from it; save and restore hand the
    // painter back as it came.
    const QFont base = painter.font();
    painter.save();
    painter.setPen(Qt::black);

    double y = page.top();
    // Each paragraph measures its word-wrapped height against the full page width, draws in that
    // height, then leaves 1.5 mm; an empty text takes no space.
    const auto paragraph = [&](const QString &text, const QFont &font) {
        if (text.isEmpty())
            return;
        painter.setFont(font);
        const QRectF box =
            painter.boundingRect(QRectF(page.left(), y, page.width(), page.height()), Qt::TextWordWrap, text);
        painter.drawText(QRectF(page.left(), y, page.width(), box.height()), Qt::TextWordWrap, text);
        y += box.height() + unitsPerMm * 1.5;
    };
    paragraph(cardTitle(profile), sized(base, 16, true));
    paragraph(profile.standard, sized(base, 10));
    paragraph(profile.provenance, sized(base, 8));
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    y += unitsPerMm * 2;

    // The drawing takes what the table leaves, at most 45 % of the page.
    painter.setFont(sized(base, 8));
    // The drawing area runs from the current y towards the page bottom but is capped at 45% of the
    // page height, leaving the rest, less 5 mm of gaps, to the table.
    const QRectF area(page.left(), y, page.width(), std::min(page.bottom() - y, page.height() * 0.45));
    const double fit = drawing.fittingScale(painter, area); // real mm per unit
    // fit is real millimetres per painter unit, so 1 / (fit × unitsPerMm) is the paper-per-real
    // ratio that just fills the area; e.g. fit 0.1 at 10 units per mm gives 1, a 1:1 scale, drawn
    // at 1 / (1 × 10) = 0.1 real mm per unit.
    const double scale = standardScale(1 / (fit * unitsPerMm));
    drawing.paint(painter, area, 1 / (scale * unitsPerMm));
    painter.setFont(sized(base, 9));
    // The scale note sits in the drawing area's bottom-right corner, sharing the drawing's
    // rectangle.
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Масштаб ") + scaleText(scale));
    y = area.bottom() + unitsPerMm * 3;
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    y += unitsPerMm * 2;

    // The table starts from the caller's font, which paintTable resizes for body and headings.
    painter.setFont(base);
    paintTable(painter, QRectF(page.left(), y, page.width(), page.bottom() - y), groups);
    painter.restore();
}

QString saveSheetPdf(const ProfileData &profile, const QString &path)
{
    // Checked before writeFile, so an unusable profile fails without the file being touched.
    if (!drawable(profile))
        return QStringLiteral("размеры профиля неизвестны или невозможны");
    return gridexport::writeFile(path, [&profile](QIODevice &file) {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        // At 600 dpi with 15 mm margins, paintRectPixels gives the printable area in those units
        // and 600 / 25.4 ≈ 23.6 units make a millimetre.
        pdf.setResolution(600);
        pdf.setTitle(cardTitle(profile));
        pdf.setCreator(QStringLiteral("Балкосбор"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return QStringLiteral("не удалось начать PDF");
        paintSheet(painter, QRectF(QPointF(), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()),
                   pdf.resolution() / 25.4, profile);
        painter.end(); // the PDF is finished in the file before it is committed
        return QString();
    });
}

} // namespace card
