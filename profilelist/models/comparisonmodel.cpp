/*
 * Builds a comparison grid from the positions model. rebuild() copies every position's property
 * values and meanings from ProfileFacts into flat row-major arrays, finds each row's best value,
 * and relocates the base column by the stored base id. The constructor subscribes to structural
 * changes of the positions model and resets the model around each rebuild(). data() compares each
 * cell with the base column's cell in its row: a dash where the meanings differ, otherwise the
 * stored text plus a signed percentage. setBaseColumn() only moves the base and signals views;
 * nothing is recomputed.
 */
#include "comparisonmodel.h"

#include <cmath>

#include "positionsmodel.h"
#include "qtext/utf8.h"

ComparisonModel::ComparisonModel(PositionsModel *positions, QObject *parent)
    : QAbstractTableModel(parent), positions_(positions)
{
    // A full reset, because rebuild replaces every array and the column count may change.
    const auto follow = [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    };
    // With false, dataChanged stays unconnected, so edits of a position keep values_ and meanings_
    // as they were.
    followPositions(positions_, this, follow, false); // lengths and counts are not compared
    // No reset is needed here, as no view can be attached yet.
    rebuild();
}

void ComparisonModel::rebuild()
{
    const auto &list = positions_->positions();
    const profilelist::ProfileFacts &facts = positions_->facts();
    // The base is found again by id. Example: base id 7 in column 2; column 0 is removed, and the
    // loop finds id 7 in column 1.
    const int oldBase = base_;
    base_ = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == baseId_)
            base_ = int(i);
    // A vanished base falls to column 0; an empty list leaves -1 and baseId_ 0.
    if (base_ < 0 && !list.empty())
        base_ = 0;
    baseId_ = base_ >= 0 ? list[std::size_t(base_)].id : 0;

    columns_ = int(list.size());
    const std::size_t rows = facts.properties().size();
    // Cell (r, c) sits at r * columns + c; with 3 positions, row 2 column 1 is index 7.
    values_.assign(rows * list.size(), 0.0);
    meanings_.assign(rows * list.size(), {});
    best_.assign(rows, std::nan(""));
    for (std::size_t r = 0; r < rows; ++r) {
        const profilelist::Better better = facts.properties()[r].better;
        double best = std::nan("");
        bool differ = false;
        for (std::size_t c = 0; c < list.size(); ++c) {
            const double v = facts.value(list[c].placed, r);
            values_[r * list.size() + c] = v;
            meanings_[r * list.size() + c] = facts.meaning(list[c].placed, r);
            // Non-finite values never take part in the best value.
            if (!std::isfinite(v))
                continue;
            if (std::isnan(best)) {
                best = v;
                continue;
            }
            // differ turns true once a finite value differs from the best so far. Example: with
            // Higher and values 4, 6, 6, the best is 6 and two cells get BestRole. With 5, 5, 5
            // nothing is marked.
            differ = differ || v != best;
            if ((better == profilelist::Better::Lower && v < best)
                || (better == profilelist::Better::Higher && v > best))
                best = v;
        }
        if (better != profilelist::Better::None && differ)
            best_[r] = best;
    }
    // Runs inside the reset in follow, so listeners see the new index before endResetModel.
    if (base_ != oldBase)
        emit baseChanged(base_);
}

int ComparisonModel::baseColumn() const
{
    return base_;
}

void ComparisonModel::setBaseColumn(int column)
{
    // Also ignores a click on the current base, so no signals go out.
    if (column < 0 || column >= columns_ || column == base_)
        return;
    const int old = base_;
    base_ = column;
    // The id lets the base follow its position through moves in rebuild().
    baseId_ = positions_->positions()[std::size_t(column)].id;
    // The cells' percentages all change; the header marks move.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1));
    // The range spans the old and new base headers; with no old base (-1) only the new column is
    // refreshed.
    emit headerDataChanged(Qt::Horizontal, std::min(old, column) < 0 ? column : std::min(old, column),
                           std::max(old, column));
    emit baseChanged(base_);
}

bool ComparisonModel::rowHasValue(int row) const
{
    for (int column = 0; column < columns_; ++column)
        if (std::isfinite(value(row, column)))
            return true;
    return false;
}

double ComparisonModel::value(int row, int column) const
{
    return values_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
}

std::string_view ComparisonModel::meaningOf(int row, int column) const
{
    // With no base (-1) the meaning is an empty view.
    return column < 0 ? std::string_view() : meanings_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
}

QString ComparisonModel::describe(std::string_view meaning)
{
    return meaning.empty() ? QStringLiteral("другая величина")
                           : QString::fromUtf8(meaning.data(), qsizetype(meaning.size()));
}

double ComparisonModel::percent(double value, double base)
{
    if (!std::isfinite(value) || !std::isfinite(base) || base == 0.0)
        return std::nan("");
    // Dividing by the base's magnitude keeps the sign with the direction of change: value -2, base
    // -4 gives (−2 + 4) / 4 × 100 = +50.
    return (value - base) / std::abs(base) * 100.0;
}

QString ComparisonModel::percentText(double percent)
{
    if (!std::isfinite(percent))
        return {};
    // One decimal; none from a thousand per cent up, where it says nothing.
    QString text = QString::number(std::abs(percent), 'f', std::abs(percent) >= 999.95 ? 0 : 1);
    // Changes under 0.05 % either way print as "0.0" and get no sign.
    if (text == QLatin1String("0.0"))
        return QStringLiteral("0.0 %");
    // Negative values get the typographic minus sign, not a hyphen.
    return (percent > 0 ? QStringLiteral("+") : QStringLiteral("−")) + text + QStringLiteral(" %");
}

int ComparisonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(best_.size());
}

int ComparisonModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant ComparisonModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row(), column = index.column();
    const double v = value(row, column);
    const std::string_view meaning = meaningOf(row, column), baseMeaning = meaningOf(row, base_);
    // A quantity that means another thing here than in the base is not compared with it.
    if (meaning != baseMeaning) {
        switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("—");
        case Qt::ToolTipRole:
            return QStringLiteral("Не сравнивается: здесь это %1, у базы — %2")
                .arg(describe(meaning), describe(baseMeaning));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case PercentRole:
            return std::nan("");
        case BestRole:
            return false;
        default:
            return {};
        }
    }
    // The base column shows its plain text, since its change is NaN.
    const double change = column == base_ ? std::nan("") : percent(v, value(row, base_));
    switch (role) {
    case Qt::DisplayRole: {
        // The shown text is read from facts on every call, not from values_.
        const std::string stored =
            positions_->facts().text(positions_->positions()[std::size_t(column)].placed, std::size_t(row));
        if (stored.empty())
            return QStringLiteral("—");
        const QString text = qtext::fromUtf8(stored);
        const QString difference = percentText(change);
        return difference.isEmpty() ? text : text + QStringLiteral("  ") + difference;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case PercentRole:
        return change;
    case BestRole:
        // Every cell equal to the row's best is marked, the base column included.
        return !std::isnan(best_[std::size_t(row)]) && v == best_[std::size_t(row)];
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const profilelist::ProfileFacts &facts = positions_->facts();
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount() || role != Qt::DisplayRole)
            return {};
        return qtext::fromUtf8(facts.properties()[std::size_t(section)].caption);
    }
    if (section < 0 || section >= columns_)
        return {};
    const profilelist::Placed &placed = positions_->positions()[std::size_t(section)].placed;
    const std::size_t row = placed.storedRow;
    const auto text = [](std::string_view utf8) { return qtext::fromUtf8(utf8); };
    switch (role) {
    case Qt::DisplayRole:
        // Two lines: the name, with the base mark, then the standard; comparisonTable joins them
        // into one.
        return text(facts.name(placed)) + (section == base_ ? QStringLiteral(" (база)") : QString()) + QLatin1Char('\n')
               + text(facts.standard(row));
    case Qt::ToolTipRole:
        return text(facts.section(row)) + QStringLiteral(", ") + text(facts.name(placed))
               + (section == base_ ? QStringLiteral("\nБаза сравнения")
                                   : QStringLiteral("\nЩелчок делает этот профиль базой сравнения"));
    case BaseRole:
        return section == base_;
    default:
        return {};
    }
}

Qt::ItemFlags ComparisonModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
