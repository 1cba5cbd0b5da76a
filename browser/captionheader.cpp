/*
 * Sizes a caption section by filling a header style option with the header's own font metrics and
 * the model's display text and alignment for that section, then asking the style.
 */
#include "captionheader.h"

#include <QStyle>
#include <QStyleOptionHeader>

CaptionHeader::CaptionHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

QSize CaptionHeader::sectionSizeFromContents(int logicalIndex) const
{
    if (model() == nullptr)
        return {};
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    option.textAlignment =
        Qt::Alignment(model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt());
    option.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
