#pragma once

#include <QHeaderView>

// The grid's caption row. A caption is measured in the font it is painted in, the grid's
// own: the base measures in bold, which would load a second face for nothing.
class CaptionHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit CaptionHeader(QWidget *parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
