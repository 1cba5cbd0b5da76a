#pragma once

#include <string_view>
#include <vector>

#include <QAbstractTableModel>

class PositionsModel;

// The profile list compared: one column per position in the list's order, one row per
// property of ProfileFacts. One column is the base; every other cell shows its value and
// its difference from the base in per cent, or «—» where the property means another thing
// than in the base (a tube's r, its mean radius, against a beam's root radius). In each row
// with a better direction the best value is marked (BestRole) wherever it occurs, provided
// the row's values differ. Follows the positions model; the base stays with its position
// while positions move, and falls to the first column when its position goes.
class ComparisonModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int PercentRole = Qt::UserRole + 2; // double; NaN in the base column or without a value
    static constexpr int BestRole = Qt::UserRole + 3;    // bool
    static constexpr int BaseRole = Qt::UserRole + 4;    // bool, in the horizontal header

    explicit ComparisonModel(PositionsModel *positions, QObject *parent = nullptr);

    PositionsModel *positions() const { return positions_; }

    // -1 while the list is empty.
    int baseColumn() const;
    // Ignored for a column outside the list.
    void setBaseColumn(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // True when some column has a value in the row.
    bool rowHasValue(int row) const;

    // The difference in per cent of a value from the base: NaN when either is not finite or
    // the base is 0.
    static double percent(double value, double base);
    // "+12.5 %", "−3.0 %", "0.0 %", "+1250 %"; empty for NaN.
    static QString percentText(double percent);

signals:
    void baseChanged(int column);

private:
    void rebuild();
    double value(int row, int column) const;
    std::string_view meaningOf(int row, int column) const;
    static QString describe(std::string_view meaning);

    PositionsModel *positions_;
    quint64 baseId_ = 0; // the base position's id; 0 for none
    int base_ = -1;
    int columns_ = 0;
    std::vector<double> values_;             // row after row
    std::vector<std::string_view> meanings_; // the same: ProfileFacts::meaning
    std::vector<double> best_;               // per row; NaN when no value is marked
};
