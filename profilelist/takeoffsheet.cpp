/*
 * Lays out a take-off table as sheets of placed, optionally framed texts, and paints them on a
 * paged device. layOutTakeOffSheets picks a font size from 7.5 pt down until every column's least
 * width fits the printable area. It then shares out the spare width and places the title, each
 * sheet's number and the rows, starting a new sheet with the captions repeated when a row would
 * cross the bottom. paintTakeOffSheets lays out on the same device it paints, so the measured
 * metrics are the painted ones, and calls newPage between sheets.
 */
#include "takeoffsheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The column whose texts may wrap: the section's, when the table has one.
constexpr int wrapping = 1;

// The widest run of the text that must stay on one line: the whole text, or its widest word.
double unbroken(const QFontMetricsF &metrics, const QString &text, bool words)
{
    // Without words, the whole text must stay on one line, as numbers and designations do.
    if (!words)
        return metrics.horizontalAdvance(text);
    // An empty or all-space text gives 0 and so puts no demand on its column.
    double widest = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

TakeOffSheets layOutTakeOffSheets(const QPaintDevice &device, const QString &title, const ListTable &table,
                                  const QLocale &locale)
{
    TakeOffSheets sheets;
    auto *paintDevice = const_cast<QPaintDevice *>(&device); // QFontMetricsF only reads it
    const double mm = device.logicalDpiY() / 25.4;
    const QRectF page(0, 0, device.width(), device.height());
    // The margins are 15 mm left and top, 10 mm right and 12 mm bottom; the sheet's 8 mm number
    // box sits in the bottom margin, just below the area.
    const QRectF area = page.adjusted(15 * mm, 15 * mm, -10 * mm, -12 * mm);
    const double pad = 1.0 * mm;
    const int columns = int(table.captions.size());

    // Numbers as the locale writes them; the texts of the other columns as they are.
    QList<QStringList> rows = table.rows;
    const QString decimal = locale.decimalPoint();
    // Column 0 keeps its text even when marked numeric; flagsOf also aligns it left.
    for (QStringList &row : rows)
        for (int c = 1; c < columns && c < row.size(); ++c)
            if (table.numeric.value(c))
                row[c] = withDecimal(row[c], decimal);

    // The largest size from 7.5 pt down at which every column gets its unbroken texts.
    std::vector<double> least(std::size_t(std::max(columns, 1))), natural(least.size());
    QFont &text = sheets.fonts[TakeOffSheets::Plain], &bold = sheets.fonts[TakeOffSheets::Bold],
          &heading = sheets.fonts[TakeOffSheets::Heading];
    text = QFont(QStringLiteral("DejaVu Sans"));
    // The loop also stops at 4 pt whether or not the least widths fit by then, so the narrowest
    // size is 4 pt.
    for (double size = 7.5;; size -= 0.5) {
        text.setPointSizeF(size);
        bold = text;
        bold.setBold(true);
        const QFontMetricsF plain(text, paintDevice), strong(bold, paintDevice);
        for (int c = 0; c < columns; ++c) {
            // Only tables of more than two columns let column 1 break between words; captions may
            // always break there, since low measures them by word.
            const bool words = columns > 2 && c == wrapping;
            double low = unbroken(strong, table.captions[c], true), high = strong.horizontalAdvance(table.captions[c]);
            for (const QStringList &row : rows) {
                const QFontMetricsF &metrics = row.value(0).isEmpty() ? strong : plain; // totals in bold
                low = std::max(low, unbroken(metrics, row.value(c), words));
                high = std::max(high, metrics.horizontalAdvance(row.value(c)));
            }
            // A device pixel spare for the rounding of the painted glyphs.
            least[std::size_t(c)] = std::ceil(low) + 1 + 2 * pad;
            // The natural width is the one at which no text of the column wraps; it is never below
            // the least width.
            natural[std::size_t(c)] = std::max(least[std::size_t(c)], std::ceil(high) + 1 + 2 * pad);
        }
        if (std::accumulate(least.begin(), least.end(), 0.0) <= area.width() || size <= 4.0)
            break;
    }
    heading = text;
    heading.setPointSizeF(12);
    heading.setBold(true);

    // Every column its least width; what is left goes to the columns that would wrap, up to
    // their natural width, then to the section's text.
    std::vector<double> widths = least;
    double left = area.width() - std::accumulate(widths.begin(), widths.end(), 0.0);
    double wanted = 0;
    for (int c = 0; c < columns; ++c)
        wanted += natural[std::size_t(c)] - least[std::size_t(c)];
    if (left > 0 && wanted > 0) {
        // For example, with 30 px left and 60 px wanted, share is 0.5 and each column gains half
        // its shortfall; with 90 left and 60 wanted, share is 1 and the remaining 30 go on below.
        const double share = std::min(1.0, left / wanted);
        for (int c = 0; c < columns; ++c)
            widths[std::size_t(c)] += share * (natural[std::size_t(c)] - least[std::size_t(c)]);
        left -= share * wanted;
    }
    if (left > 0 && columns > 0)
        widths[std::size_t(columns > 2 ? wrapping : columns - 1)] += left;

    const auto flagsOf = [&](int c) {
        const Qt::Alignment align = table.numeric.value(c) && c > 0 ? Qt::AlignRight : Qt::AlignLeft;
        return int(align | Qt::AlignVCenter | Qt::TextWordWrap);
    };
    // The height a row needs with its texts wrapped in their columns.
    const auto rowHeight = [&](const QStringList &cells, TakeOffSheets::Face face) {
        const QFontMetricsF metrics(sheets.fonts[face], paintDevice);
        double height = metrics.height();
        for (int c = 0; c < columns; ++c) {
            // The height of 1e6 leaves the room effectively unbounded, so boundingRect reports the
            // full wrapped height.
            const QRectF room(0, 0, widths[std::size_t(c)] - 2 * pad, 1e6);
            height = std::max(height, metrics.boundingRect(room, flagsOf(c), cells.value(c)).height());
        }
        return height + 2 * pad;
    };
    double y = area.top();
    int rowsOnSheet = 0;
    const auto addRow = [&](const QStringList &cells, TakeOffSheets::Face face) {
        const double height = rowHeight(cells, face);
        double x = area.left();
        for (int c = 0; c < columns; ++c) {
            const QRectF box(x, y, widths[std::size_t(c)], height);
            sheets.sheets.back().push_back(
                {box, box.adjusted(pad, pad, -pad, -pad), cells.value(c), face, flagsOf(c), true});
            x += widths[std::size_t(c)];
        }
        y += height;
    };
    const auto startSheet = [&] {
        sheets.sheets.emplace_back();
        rowsOnSheet = 0;
        y = area.top();
        // Only the first sheet gets the title, and its rows start below it.
        if (sheets.sheets.size() == 1) {
            const double h = QFontMetricsF(heading, paintDevice).height() * 1.6;
            const QRectF box(area.left(), y, area.width(), h);
            sheets.sheets.back().push_back(
                {box, box, title, TakeOffSheets::Heading, int(Qt::AlignLeft | Qt::AlignVCenter), false});
            y += h;
        }
        const QRectF number(area.left(), area.bottom(), area.width(), 8 * mm);
        // The sheet's number is counted from 1, taken after the new sheet was added.
        sheets.sheets.back().push_back({number, number, QStringLiteral("Лист %1").arg(sheets.sheets.size()),
                                        TakeOffSheets::Plain, int(Qt::AlignRight | Qt::AlignVCenter), false});
        addRow(table.captions, TakeOffSheets::Bold);
    };
    startSheet();
    for (const QStringList &row : rows) {
        // Totals rows (no number in the first column) are set in bold.
        const TakeOffSheets::Face face = row.value(0).isEmpty() ? TakeOffSheets::Bold : TakeOffSheets::Plain;
        // The rowsOnSheet check places a row taller than a fresh sheet's space anyway, so it does
        // not open empty sheets endlessly.
        if (rowsOnSheet > 0 && y + rowHeight(row, face) > area.bottom())
            startSheet();
        addRow(row, face);
        ++rowsOnSheet;
    }
    return sheets;
}

bool paintTakeOffSheets(QPagedPaintDevice &device, const QString &title, const ListTable &table, const QLocale &locale)
{
    // The layout uses the device's metrics before the painter begins.
    const TakeOffSheets sheets = layOutTakeOffSheets(device, title, table, locale);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The frame lines are 0.2 mm wide, converted to device pixels.
    painter.setPen(QPen(Qt::black, 0.2 * device.logicalDpiY() / 25.4));
    for (std::size_t s = 0; s < sheets.sheets.size(); ++s) {
        if (s > 0)
            device.newPage();
        for (const TakeOffSheets::Text &text : sheets.sheets[s]) {
            if (text.framed)
                painter.drawRect(text.box);
            painter.setFont(sheets.fonts[text.face]);
            painter.drawText(text.room, text.flags, text.text);
        }
    }
    // Returns whether the painter ended normally.
    return painter.end();
}
