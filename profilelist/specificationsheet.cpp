/*
 * Lays out the steel specification form as printed sheets and paints them. specificationPage tries
 * A4 portrait, then A4 landscape, then A3 landscape, and picks the first whose width less the
 * margins holds the form's natural width. layOutSpecificationSheets then measures fonts, column
 * widths and row heights on a paint device and returns framed text boxes, one list per sheet, plus
 * the four fonts they use. paintSpecificationSheets sets the page layout before the layout runs,
 * so the measuring sees the chosen page, and then draws each box. Every sheet repeats the column
 * header; only the first has the heading.
 */
#include "specificationsheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

using Line = SpecificationForm::Line;

// The widths of common practice, mm: the standard, the grade, the size, «№ п.п.», a group,
// the total, the surface. The form's own drawing gives none that a program must keep.
constexpr double fixedWidths[] = {40, 30, 30, 10};
// Every group column is 15 mm and the total and the surface 25 mm each; the header is at least 30
// mm tall.
constexpr double groupWidth = 15, totalWidth = 25, surfaceWidth = 25;
constexpr double headerHeight = 30;
// The page's margins, mm: room on the left for binding.
constexpr double left = 20, right = 10, top = 10, bottom = 12;

// The width is the paper's extent across in that orientation.
struct Page {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    double width; // mm
};
// These are tried smallest first; the last is used when none of them holds the form.
constexpr Page pages[] = {
    {QPageSize::A4, QPageLayout::Portrait, 210},
    {QPageSize::A4, QPageLayout::Landscape, 297},
    {QPageSize::A3, QPageLayout::Landscape, 420},
};

// For example, with 4 groups and the surface this is 110 + 60 + 25 + 25 = 220 mm. That is more
// than A4 portrait's 180 mm between margins but fits A4 landscape's 267 mm.
double formWidth(const SpecificationForm &form)
{
    return std::accumulate(std::begin(fixedWidths), std::end(fixedWidths), 0.0) + groupWidth * form.groups.size()
           + totalWidth + (form.surface ? surfaceWidth : 0.0);
}

// The columns' widths in mm on the page: as practice has them, the group columns narrowed
// when even the largest page is too small.
std::vector<double> columnWidths(const SpecificationForm &form, double usable)
{
    std::vector<double> widths(std::begin(fixedWidths), std::end(fixedWidths));
    double group = groupWidth;
    // The overflow is taken evenly from the group columns. With 30 groups and no surface the form
    // is 585 mm; A3's usable 390 mm leaves 195 mm over, so each group gets 15 − 6.5 = 8.5 mm.
    if (const double over = formWidth(form) - usable; over > 0 && !form.groups.isEmpty())
        group -= over / double(form.groups.size());
    for (int g = 0; g < form.groups.size(); ++g)
        widths.push_back(group);
    widths.push_back(totalWidth);
    if (form.surface)
        widths.push_back(surfaceWidth);
    return widths;
}

// Only whole words matter here, because word wrapping never breaks inside a word. Empty text gives
// 0.
double widestWord(const QFontMetricsF &metrics, const QString &text)
{
    double widest = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The total lines are set bold in both the measuring and the drawing.
bool bold(Line line)
{
    return line == Line::GradeTotal || line == Line::StandardTotal || line == Line::Total;
}

} // namespace

// The layout's margins are zero because layOutSpecificationSheets applies its own millimetre
// margins inside the full page.
QPageLayout specificationPage(const SpecificationForm &form)
{
    const Page *chosen = &pages[std::size(pages) - 1];
    for (const Page &page : pages)
        if (formWidth(form) <= page.width - left - right) {
            chosen = &page;
            break;
        }
    return QPageLayout(QPageSize(chosen->size), chosen->orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

SpecificationSheets layOutSpecificationSheets(const QPaintDevice &device, const SpecificationForm &form,
                                              const QLocale &locale)
{
    SpecificationSheets sheets;
    auto *paintDevice = const_cast<QPaintDevice *>(&device); // QFontMetricsF only reads it
    // Device units per millimetre, taken from the vertical DPI and used for both axes.
    const double mm = device.logicalDpiY() / 25.4;
    const QRectF page(0, 0, device.width(), device.height());
    const QRectF area = page.adjusted(left * mm, top * mm, -right * mm, -bottom * mm);
    const double pad = 1.0 * mm;
    const int columns = form.columnCount();
    const int firstGroup = SpecificationForm::FirstGroup, total = form.totalColumn();

    // The widths are computed in mm against the usable width, converted to device units, then
    // scaled down together when they still exceed the area.
    std::vector<double> widths = columnWidths(form, area.width() / mm);
    double sum = 0;
    for (double &width : widths)
        sum += (width *= mm);
    if (sum > area.width()) // a printer's page smaller than the paper
        for (double &width : widths)
            width *= area.width() / sum;
    // This is the width text may take in a column: the padding on both sides and one unit for the
    // frame line are removed.
    const auto room = [&](int column) { return widths[std::size_t(column)] - 2 * pad - 1; };

    // Works on a copy, so that the numeric columns from the first group on can carry the locale's
    // decimal separator.
    QList<QStringList> rows = form.rows;
    const QString decimal = locale.decimalPoint();
    for (QStringList &row : rows)
        for (int c = firstGroup; c < columns; ++c)
            row[c] = withDecimal(row[c], decimal);

    // The largest size from 8 pt down at which every word stands in its column.
    QFont &plain = sheets.fonts[SpecificationSheets::Plain], &strong = sheets.fonts[SpecificationSheets::Bold],
          &heading = sheets.fonts[SpecificationSheets::Heading];
    plain = QFont(QStringLiteral("DejaVu Sans"));
    // Steps down by 0.5 pt and stops at 4 pt even when something still does not fit. Group
    // captions are not measured across their column here, because they are drawn upward.
    for (double size = 8.0;; size -= 0.5) {
        plain.setPointSizeF(size);
        strong = plain;
        strong.setBold(true);
        const QFontMetricsF p(plain, paintDevice), b(strong, paintDevice);
        bool fits = true;
        for (int c = 0; c < columns && fits; ++c) {
            const bool group = c >= firstGroup && c < total;
            if (!group)
                fits = widestWord(b, form.captions[c]) <= room(c);
            for (int r = 0; r < rows.size() && fits; ++r)
                fits = widestWord(bold(form.lines[r]) ? b : p, rows[r][c]) <= room(c);
        }
        // A group's caption, upwards, has at least one line across its column.
        if (total > firstGroup)
            fits = fits && b.height() <= room(firstGroup);
        if (fits || size <= 4.0)
            break;
    }
    // The caption over the groups starts at the bold size and shrinks by 0.5 pt, not below 4 pt,
    // until its widest word fits across all group columns together.
    QFont &spanning = sheets.fonts[SpecificationSheets::Spanning];
    spanning = strong;
    double groupsWidth = 0;
    for (int c = firstGroup; c < total; ++c)
        groupsWidth += widths[std::size_t(c)];
    while (spanning.pointSizeF() > 4.0
           && widestWord(QFontMetricsF(spanning, paintDevice), SpecificationForm::groupsCaption())
                  > groupsWidth - 2 * pad - 1)
        spanning.setPointSizeF(spanning.pointSizeF() - 0.5);
    heading = plain;
    heading.setPointSizeF(12);
    heading.setBold(true);

    const int wrap = int(Qt::TextWordWrap);
    // The number column is centred; numeric columns are right-aligned and the rest left-aligned.
    const auto flagsOf = [&](int column) {
        if (column == SpecificationForm::Number)
            return int(Qt::AlignHCenter | Qt::AlignVCenter) | wrap;
        return int((form.isNumeric(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter) | wrap;
    };
    const int captionFlags = int(Qt::AlignCenter) | wrap, upwardFlags = int(Qt::AlignLeft | Qt::AlignVCenter) | wrap;
    const QFontMetricsF captions(strong, paintDevice);
    // The height of the text wrapped at the given width; the 1e6 height leaves it unbounded.
    const auto wrapped = [&](const QFontMetricsF &metrics, double width, int flags, const QString &text) {
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
    };

    // The header: the caption over the groups, under it each group upwards, at least 30 mm.
    double spanned = 0;
    double header = headerHeight * mm;
    if (total > firstGroup) {
        spanned = wrapped(QFontMetricsF(spanning, paintDevice), groupsWidth - 2 * pad, captionFlags,
                          SpecificationForm::groupsCaption())
                  + 2 * pad + 1;
        // The length is how far the caption runs up its column.
        double upward = 0; // the length the longest group caption needs, across its column
        for (int c = firstGroup; c < total; ++c) {
            double length = widestWord(captions, form.captions[c]) + 1;
            // The wrap width grows by 1 mm until the wrapped block's height, which lies across the
            // column, fits the room. It stops at the area's height.
            while (wrapped(captions, length, upwardFlags, form.captions[c]) > room(c) && length < area.height())
                length += mm;
            upward = std::max(upward, length + 1 + 2 * pad);
        }
        // The header is the spanning caption plus the longest upward caption, but never less than
        // 30 mm.
        header = std::max(header, spanned + upward);
    }
    // Captions of the columns outside the groups are set across, and their wrapped height can also
    // raise the header.
    for (int c = 0; c < columns; ++c)
        if (c < firstGroup || c >= total)
            header = std::max(header, wrapped(captions, room(c), captionFlags, form.captions[c]) + 2 * pad + 1);

    // The tallest wrapped cell of the row, at least one line high, plus padding and frame.
    const auto rowHeight = [&](int r) {
        const QFontMetricsF metrics(bold(form.lines[r]) ? strong : plain, paintDevice);
        double height = metrics.height();
        for (int c = 0; c < columns; ++c)
            height = std::max(height, wrapped(metrics, room(c), flagsOf(c), rows[r][c]));
        return height + 2 * pad + 1;
    };
    // Appends a framed box with its padded text room to the current sheet.
    const auto cell = [&](const QRectF &box, const QString &text, SpecificationSheets::Face face, int flags,
                          bool upwards = false) {
        sheets.sheets.back().push_back({box, box.adjusted(pad, pad, -pad, -pad), text, face, flags, true, upwards});
    };

    double y = area.top();
    const auto startSheet = [&] {
        sheets.sheets.emplace_back();
        y = area.top();
        // Only the first sheet has the heading, 1.6 line heights tall and unframed.
        if (sheets.sheets.size() == 1) {
            const double h = QFontMetricsF(heading, paintDevice).height() * 1.6;
            const QRectF box(area.left(), y, area.width(), h);
            sheets.sheets.back().push_back({box, box, QStringLiteral("Спецификация металлопроката"),
                                            SpecificationSheets::Heading, int(Qt::AlignLeft | Qt::AlignVCenter), false,
                                            false});
            y += h;
        }
        // The sheet number sits below the area, inside the 12 mm bottom margin.
        const QRectF number(area.left(), area.bottom(), area.width(), 8 * mm);
        sheets.sheets.back().push_back({number, number, QStringLiteral("Лист %1").arg(sheets.sheets.size()),
                                        SpecificationSheets::Plain, int(Qt::AlignRight | Qt::AlignVCenter), false,
                                        false});
        double x = area.left();
        for (int c = 0; c < columns; ++c) {
            const double w = widths[std::size_t(c)];
            // The spanning caption is added once, at the first group column, across all the groups
            // and as tall as spanned.
            if (c == firstGroup)
                cell(QRectF(x, y, groupsWidth, spanned), SpecificationForm::groupsCaption(),
                     SpecificationSheets::Spanning, captionFlags);
            if (c >= firstGroup && c < total)
                cell(QRectF(x, y + spanned, w, header - spanned), form.captions[c], SpecificationSheets::Bold,
                     upwardFlags, true);
            else
                cell(QRectF(x, y, w, header), form.captions[c], SpecificationSheets::Bold, captionFlags);
            x += w;
        }
        y += header;
    };
    startSheet();
    for (int r = 0; r < rows.size(); ++r) {
        const double height = rowHeight(r);
        // A row that would cross the area's bottom begins a new sheet. The first row always stays
        // on the first sheet, under its header.
        if (y + height > area.bottom() && r > 0)
            startSheet();
        double x = area.left();
        for (int c = 0; c < columns; ++c) {
            cell(QRectF(x, y, widths[std::size_t(c)], height), rows[r][c],
                 bold(form.lines[r]) ? SpecificationSheets::Bold : SpecificationSheets::Plain, flagsOf(c));
            x += widths[std::size_t(c)];
        }
        y += height;
    }
    return sheets;
}

bool paintSpecificationSheets(QPagedPaintDevice &device, const SpecificationForm &form, const QLocale &locale)
{
    // This must come before the layout, because the layout reads the device's width and height.
    device.setPageLayout(specificationPage(form));
    const SpecificationSheets sheets = layOutSpecificationSheets(device, form, locale);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Frame lines are 0.2 mm wide.
    painter.setPen(QPen(Qt::black, 0.2 * device.logicalDpiY() / 25.4));
    for (std::size_t s = 0; s < sheets.sheets.size(); ++s) {
        // Every sheet after the first starts on a new page.
        if (s > 0)
            device.newPage();
        for (const SpecificationSheets::Text &text : sheets.sheets[s]) {
            if (text.framed)
                painter.drawRect(text.box);
            painter.setFont(sheets.fonts[text.face]);
            if (!text.upwards) {
                painter.drawText(text.room, text.flags, text.text);
                continue;
            }
            painter.save();
            // After the translation to the room's bottom-left and the −90° rotation, x runs
            // upward. So the rectangle takes the room's height as its width, and the text wraps
            // across the column.
            painter.translate(text.room.bottomLeft());
            painter.rotate(-90);
            painter.drawText(QRectF(0, 0, text.room.height(), text.room.width()), text.flags, text.text);
            painter.restore();
        }
    }
    // A failure to finish painting is reported as false.
    return painter.end();
}
