#include "takeoffsheet.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Relative column widths: the section's text gets the most room.
double columnWeight(int column, int columns)
{
    if (columns < 3)
        return 1.0;
    if (column == 0)
        return 0.5;
    if (column == 1)
        return 3.6;
    return 1.0;
}

} // namespace

bool paintTakeOffSheets(QPagedPaintDevice &device, const QString &title, const ListTable &table)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dpi = device.logicalDpiY();
    const double mm = dpi / 25.4;
    const QRectF page(0, 0, device.width(), device.height());
    const QRectF area = page.adjusted(15 * mm, 15 * mm, -10 * mm, -12 * mm);

    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPointSizeF(7.5);
    QFont bold = text;
    bold.setBold(true);
    QFont heading = text;
    heading.setPointSizeF(12);
    heading.setBold(true);

    const int columns = int(table.captions.size());
    std::vector<double> widths(std::size_t(std::max(columns, 1)));
    double weights = 0;
    for (int c = 0; c < columns; ++c)
        weights += columnWeight(c, columns);
    for (int c = 0; c < columns; ++c)
        widths[std::size_t(c)] = area.width() * columnWeight(c, columns) / weights;
    const double pad = 1.0 * mm;

    // The height a row needs with its texts wrapped in their columns.
    const auto rowHeight = [&](const QStringList &cells, const QFont &font) {
        const QFontMetricsF metrics(font, &device);
        double height = metrics.height();
        for (int c = 0; c < columns; ++c) {
            const QRectF box(0, 0, widths[std::size_t(c)] - 2 * pad, 1e6);
            height = std::max(height, metrics.boundingRect(box, Qt::TextWordWrap, cells.value(c)).height());
        }
        return height + 2 * pad;
    };
    const auto drawRow = [&](double y, const QStringList &cells, const QFont &font, double height) {
        painter.setFont(font);
        double x = area.left();
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(x, y, widths[std::size_t(c)], height);
            painter.drawRect(cell);
            const Qt::Alignment align = table.numeric.value(c) && c > 0 ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(cell.adjusted(pad, pad, -pad, -pad), int(align | Qt::AlignVCenter | Qt::TextWordWrap),
                             cells.value(c));
            x += widths[std::size_t(c)];
        }
    };

    painter.setPen(QPen(Qt::black, 0.2 * mm));
    int sheet = 1;
    double y = area.top();
    const auto startSheet = [&](bool first) {
        if (!first) {
            device.newPage();
            ++sheet;
        }
        y = area.top();
        if (first) {
            painter.setFont(heading);
            const double h = QFontMetricsF(heading, &device).height() * 1.6;
            painter.drawText(QRectF(area.left(), y, area.width(), h), int(Qt::AlignLeft | Qt::AlignVCenter), title);
            y += h;
        }
        painter.setFont(text);
        painter.drawText(QRectF(area.left(), area.bottom(), area.width(), 8 * mm),
                         int(Qt::AlignRight | Qt::AlignVCenter), QStringLiteral("Лист %1").arg(sheet));
        const double h = rowHeight(table.captions, bold);
        drawRow(y, table.captions, bold, h);
        y += h;
    };
    startSheet(true);
    for (const QStringList &row : table.rows) {
        // Totals rows (no number in the first column) are set in bold.
        const QFont &font = row.value(0).isEmpty() ? bold : text;
        const double h = rowHeight(row, font);
        if (y + h > area.bottom())
            startSheet(false);
        drawRow(y, row, font, h);
        y += h;
    }
    return painter.end();
}
