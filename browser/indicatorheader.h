#pragma once

#include <QHeaderView>

// The grid's indicator column: a narrow vertical header that marks the current row with
// a black triangle. The row to mark is the one whose header data holds true under
// CatalogueModel::CurrentRowRole.
class IndicatorHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit IndicatorHeader(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
