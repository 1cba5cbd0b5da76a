#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "catalogue/requirement.h"
#include "catalogue/sectiontable.h"
#include "gridexport.h"

namespace selection {

// The results of a requirement: every profile in scope that meets every bound, lightest
// first until the user sorts by a column. Read-only. Columns: the mark of the lightest
// profile of its category, Марка, the standard's short name, P, then each bounded
// quantity in the grid's order as "value (utilisation)", utilisation being required ÷
// actual for a minimum and actual ÷ allowed for a maximum (the larger when both). Values
// are in the unit their bounds are typed in (dimensions in mm) with the locale's decimal
// separator.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole + 1;     // a number, or a text
    static constexpr int LightestRole = Qt::UserRole + 2; // true on the marked rows

    // Standards and categories come from the section table (catalogue/sectiontable.h); a
    // row of no section there has an empty standard and no category.
    explicit ResultsModel(std::shared_ptr<const catalogue::RequirementQuery> query, QObject *parent = nullptr);

    // Selects anew, in mass order. Throws RequirementError, changing nothing, for a
    // requirement catalogue::validate() refuses.
    void setRequirement(const catalogue::Requirement &requirement);
    const catalogue::Requirement &requirement() const { return requirement_; }

    int inScope() const { return int(inScope_); }
    std::size_t storedRow(int row) const { return order_.at(std::size_t(row)); }
    int rowOf(std::size_t storedRow) const; // -1 when not listed
    // The column sorted by, -1 while the rows are in mass order.
    int sortColumn() const { return sortColumn_; }
    // Why nothing is listed, as a sentence for the user; empty while something is.
    QString shortfall() const { return shortfall_; }
    // The bounded quantity's store field of a column; -1 for the first three columns.
    int columnField(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A column below 0 restores mass order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The listed rows in their order, for copying: the cells as texts with a dot, in the
    // units the columns show, each bounded quantity's value and utilisation in columns of
    // their own.
    gridexport::Table table() const;

private:
    struct Column {
        int field = -1; // store field; -1 for the mark, Марка and the standard
        QString caption;
    };
    QString text(std::size_t row, int field) const;
    // A quantity's text in the unit its column shows, with a dot.
    QString shownText(std::size_t row, int field) const;
    double value(std::size_t row, int field) const;
    double utilisation(std::size_t row, int field) const;
    const catalogue::SectionInfo *section(std::size_t row) const;
    QString shortName(std::size_t row) const;
    QString category(std::size_t row) const;
    QString describe(const std::optional<catalogue::Shortfall> &shortfall) const;
    QVariant sortKey(std::size_t row, int column) const;

    std::shared_ptr<const catalogue::RequirementQuery> query_;
    std::vector<const catalogue::SectionInfo *> rowSection_; // per stored row; null: none
    std::size_t type_ = 0, marka_ = 0;
    catalogue::Requirement requirement_;
    std::vector<Column> columns_;
    std::vector<std::uint32_t> order_; // stored rows as listed
    std::vector<char> lightest_;       // per stored row listed first of its category
    std::size_t inScope_ = 0;
    int sortColumn_ = -1;
    QString shortfall_;
};

} // namespace selection
