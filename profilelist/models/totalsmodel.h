#pragma once

#include <QAbstractTableModel>

#include "profilelist/takeoff.h"

class PositionsModel;

// The take-off's totals: one row per section in the order it first appears in the list,
// then the overall total. Follows the positions model, lengths and counts included.
class TotalsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Section, Positions, Pieces, MassKg, MassTonnes, Surface, ColumnCount };

    explicit TotalsModel(PositionsModel *positions, QObject *parent = nullptr);

    const profilelist::TakeOffTotals &totals() const { return totals_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const profilelist::TakeOffTotal &total(int row) const;

    PositionsModel *positions_;
    profilelist::TakeOffTotals totals_;
};
