#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "catalogue/requirement.h"
#include "catalogue/sectiontable.h"
#include "design/check.h"
#include "gridexport.h"

namespace selection {

// The results of a requirement: every profile in scope that meets every bound, lightest
// first until the user sorts by a column. Read-only. Columns: the mark of the lightest
// profile of its category, Марка, the standard's short name, P, then each bounded
// quantity in the grid's order as "value (utilisation)", utilisation being required ÷
// actual for a minimum and actual ÷ allowed for a maximum (the larger when both). Values
// are in the unit their bounds are typed in (dimensions in mm) with the locale's decimal
// separator.
// With a member to check, only the profiles that pass its checks are listed, and two
// columns follow P: «Использование» (the largest utilisation; its tooltip lists every
// check) and «Проверка» (the check that governs).
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole + 1;     // a number, or a text
    static constexpr int LightestRole = Qt::UserRole + 2; // true on the marked rows

    // Standards and categories come from the section table (catalogue/sectiontable.h); a
    // row of no section there has an empty standard and no category.
    explicit ResultsModel(std::shared_ptr<const catalogue::RequirementQuery> query, QObject *parent = nullptr);

    // Selects anew, in mass order, keeping the rows that pass the member's checks when one
    // is given. Throws RequirementError, changing nothing, for a requirement
    // catalogue::validate() refuses, and std::invalid_argument for a member
    // design::memberProblems refuses.
    void setRequirement(const catalogue::Requirement &requirement, const std::optional<design::Member> &member = {});
    const catalogue::Requirement &requirement() const { return requirement_; }
    const std::optional<design::Member> &member() const { return member_; }
    // Of the rows that meet the bounds: those that fail the check, and those it could not
    // check (with the first reason, "С345 не имеет Ry для t = 45 мм в таблице В.5").
    int failingCheck() const { return int(failing_); }
    int notChecked() const { return int(notChecked_); }
    QString notCheckedReason() const { return notCheckedReason_; }
    // The check of a listed row; nullptr without a member.
    const design::Result *checkResult(int row) const;

    int inScope() const { return int(inScope_); }
    std::size_t storedRow(int row) const { return order_.at(std::size_t(row)); }
    int rowOf(std::size_t storedRow) const; // -1 when not listed
    // The column sorted by, -1 while the rows are in mass order.
    int sortColumn() const { return sortColumn_; }
    // Why nothing is listed, as a sentence for the user; empty while something is.
    QString shortfall() const { return shortfall_; }
    // The bounded quantity's store field of a column; -1 for the first three columns and
    // the check's.
    int columnField(int column) const;
    // The column of the check's utilisation, -1 without a member; «Проверка» follows it.
    int utilisationColumn() const;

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
    static constexpr int utilisationField = -2, governingField = -3; // the check's columns
    struct Column {
        int field = -1; // store field; -1 for the mark, Марка and the standard
        QString caption;
    };
    void runCheck();
    QString checkTip(const design::Result &result) const;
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
    std::optional<design::Member> member_;
    std::vector<std::optional<design::Profile>> profiles_; // per stored row, made on the first check
    std::vector<std::uint32_t> resultOf_;                  // per stored row listed: its index in results_
    std::vector<design::Result> results_;
    std::size_t failing_ = 0, notChecked_ = 0;
    QString notCheckedReason_;
    std::optional<std::pair<std::uint32_t, design::Result>> closest_; // the failing row nearest to passing
    std::vector<char> lightest_;                                      // per stored row listed first of its category
    std::size_t inScope_ = 0;
    int sortColumn_ = -1;
    QString shortfall_;
};

} // namespace selection
