#include "indicatorheader.h"

#include <QPainter>
#include <QPainterPath>

#include "cataloguemodel.h"

namespace {
constexpr int indicatorWidth = 11;
}

IndicatorHeader::IndicatorHeader(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setFixedWidth(indicatorWidth + 1);
}

QSize IndicatorHeader::sizeHint() const
{
    // The contents do not decide the width: each section would be measured otherwise.
    return {indicatorWidth + 1, QHeaderView::sizeHint().height()};
}

QSize IndicatorHeader::sectionSizeFromContents(int) const
{
    // No text: measuring a section's contents would load the base's bold font for nothing.
    return {indicatorWidth + 1, defaultSectionSize()};
}

void IndicatorHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The base leaves the painter clipped to nothing.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (model() == nullptr || !model()->headerData(logicalIndex, Qt::Vertical, CatalogueModel::CurrentRowRole).toBool())
        return;
    const QPointF centre = QRectF(rect).center();
    QPainterPath marker;
    marker.moveTo(centre.x() - 2, centre.y() - 4);
    marker.lineTo(centre.x() + 2, centre.y());
    marker.lineTo(centre.x() - 2, centre.y() + 4);
    marker.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(marker, palette().color(QPalette::WindowText));
    painter->restore();
}
