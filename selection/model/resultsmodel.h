#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "catalogue/requirement.h"
#include "catalogue/sectiontable.h"
#include "design/check.h"
#include "gridexport.h"
#include "pairscope.h"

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
// With pairs in scope (PairScope), the pairs of every angle or channel that fits the
// arrangement are listed beside the profiles of the ticked sections, named as
// sections::builtUpDesignation names them ("2 ∟ 100x100x8, a = 10"), with the pair's P and
// values. A bound on a quantity a pair has no value of (h, b, s, t, r, Sx, Sy and fields
// outside the grid) is left out for the pairs (pairLeftOut()). Pairs are checked in
// compression and tension (design::builtUpProfile); in bending they are not checked.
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
    void setRequirement(const catalogue::Requirement &requirement, const std::optional<design::Member> &member = {},
                        const std::optional<PairScope> &pairs = {});
    const catalogue::Requirement &requirement() const { return requirement_; }
    const std::optional<design::Member> &member() const { return member_; }
    const std::optional<PairScope> &pairs() const { return pairs_; }
    // The captions of the bounded quantities left out for pairs ("h", "Sx"); empty without
    // pairs in scope.
    QStringList pairLeftOut() const { return pairLeftOut_; }
    // Of the rows that meet the bounds: those that fail the check, and those it could not
    // check (with the first reason, "С345 не имеет Ry для t = 45 мм в таблице В.5").
    int failingCheck() const { return int(failing_); }
    int notChecked() const { return int(notChecked_); }
    QString notCheckedReason() const { return notCheckedReason_; }
    // The check of a listed row; nullptr without a member.
    const design::Result *checkResult(int row) const;

    int inScope() const { return int(inScope_); }
    // A listed row's stored row; a pair's base profile's.
    std::size_t storedRow(int row) const { return baseOf(order_.at(std::size_t(row))); }
    bool isPair(int row) const { return order_.at(std::size_t(row)) >= rowCount_; }
    int rowOf(std::size_t storedRow) const;   // -1 when not listed
    int rowOfPair(std::size_t baseRow) const; // -1 when not listed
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
    // Listed rows are ids: a stored row, or rowCount_ + the base row of a pair.
    std::uint32_t baseOf(std::uint32_t id) const { return id >= rowCount_ ? id - rowCount_ : id; }
    void selectPairs(const catalogue::Requirement &requirement, std::vector<std::uint32_t> &rows);
    const sections::BuiltUpValues *pairValues(std::uint32_t id) const;
    double mass(std::uint32_t id) const;
    QString name(std::uint32_t id) const;
    void runCheck();
    QString checkTip(const design::Result &result) const;
    // The member's check of a stored row or pair (row ≥ rowCount_), in full or its verdict.
    design::Result fullCheck(std::uint32_t row) const;
    design::Verdict pairVerdict(std::uint32_t row);         // row ≥ rowCount_
    const design::Result &working(std::uint32_t row) const; // fullCheck, kept in working_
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
    std::uint32_t rowCount_ = 0;                             // the store's
    std::vector<const catalogue::SectionInfo *> rowSection_; // per stored row; null: none
    std::size_t type_ = 0, marka_ = 0;
    catalogue::Requirement requirement_;
    std::vector<Column> columns_;
    std::vector<std::uint32_t> order_; // stored rows as listed
    std::optional<design::Member> member_;
    std::vector<std::optional<design::Profile>> profiles_; // per stored row, made on the first check
    std::optional<PairScope> pairs_;
    QStringList pairLeftOut_;
    // Per stored row, for the pair scope they were made for: the pair built of the row's
    // profile, when it fits, its values and its profile for the checks.
    struct Pair {
        sections::BuiltUp builtUp;
        sections::BuiltUpValues values;
        std::optional<design::Profile> profile; // made on the first check
    };
    std::optional<PairScope> pairsMade_;
    std::vector<std::optional<Pair>> pairOf_;
    std::size_t pairsInScope_ = 0;
    std::vector<std::uint32_t> resultOf_; // per stored row listed: its index in verdicts_
    std::vector<design::Verdict> verdicts_;
    // The full check of a listed row, made when it is first asked for (a tooltip, checkResult).
    mutable std::unordered_map<std::uint32_t, design::Result> working_;
    std::size_t failing_ = 0, notChecked_ = 0;
    QString notCheckedReason_;
    std::optional<std::pair<std::uint32_t, design::Verdict>> closest_; // the failing row nearest to passing
    std::vector<char> lightest_;                                       // per stored row listed first of its category
    std::size_t inScope_ = 0;
    int sortColumn_ = -1;
    QString shortfall_;
};

} // namespace selection
