#pragma once

#include <span>
#include <vector>

#include <QAbstractTableModel>

#include "catalogue/dataset.h"
#include "gridlayout.h"

// The grid's data source: a read-only table over the data set's visible rows, one column
// per GridColumnSpec. Texts stay Windows-1251 in the data set and are converted here, at
// the display edge. The vertical header carries the current-row marker
// (CatalogueModel::CurrentRowRole); a caption's tooltip says what it stands for.
class CatalogueModel : public QAbstractTableModel, private catalogue::CatalogueDataSet::Listener {
    Q_OBJECT

public:
    // True in the vertical header's data for the data set's current row.
    static constexpr int CurrentRowRole = Qt::UserRole + 1;

    CatalogueModel(catalogue::CatalogueDataSet &dataSet, std::span<const GridColumnSpec> columns,
                   QObject *parent = nullptr);
    ~CatalogueModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Only captions of columns can be set.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString columnField(int column) const;
    // The logical column bound to a field; -1 when no column shows it.
    int columnOf(const QString &field) const;

    // The short name of a visible row's standard ("ГОСТ 8509-93"), from the table of
    // sections; the row's Type itself for a section that table does not know.
    QString standardOf(int row) const;

    // The data set's current row; -1 when no row is visible.
    int currentRow() const;

signals:
    // The data set's current row moved, or the rows were replaced (then after the reset).
    void currentRowChanged(int row);

private:
    struct Column {
        QString field;
        QString caption;
        Qt::Alignment alignment;
        int fieldIndex = -1; // in the data set; -1 while it has no such field
    };

    void rowsReset() override;
    void currentChanged() override;
    void bindFields();

    catalogue::CatalogueDataSet &dataSet_;
    std::vector<Column> columns_;
    int markedRow_ = -1;
};
