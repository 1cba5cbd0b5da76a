/*
 * Shows a PositionsModel's take-off totals as a read-only table: one row per section from
 * TakeOffTotals::perStandard, then the overall total. The constructor copies the totals once.
 * Through followPositions, with edits set, it copies them again inside a model reset on every
 * change of the positions and every edited length or count. data formats that copy with listNumber
 * and marks sums that miss positions.
 */
#include "totalsmodel.h"

#include "positionsmodel.h"
#include "qtext/utf8.h"

TotalsModel::TotalsModel(PositionsModel *positions, QObject *parent)
    : QAbstractTableModel(parent), positions_(positions), totals_(positions->totals())
{
    // The reset wraps the new copy so attached views drop their indexes before the row count can
    // change.
    const auto follow = [this] {
        beginResetModel();
        totals_ = positions_->totals();
        endResetModel();
    };
    followPositions(positions_, this, follow, true);
}

const profilelist::TakeOffTotal &TotalsModel::total(int row) const
{
    // Rows below perStandard.size() are sections; any other row, the negative ones included
    // through the unsigned cast, gives the overall total. With three sections, rows 0–2 are
    // sections and row 3 is the overall total.
    return std::size_t(row) < totals_.perStandard.size() ? totals_.perStandard[std::size_t(row)] : totals_.overall;
}

int TotalsModel::rowCount(const QModelIndex &parent) const
{
    // The +1 is the overall row, so an empty list still shows one row.
    return parent.isValid() ? 0 : int(totals_.perStandard.size()) + 1;
}

int TotalsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TotalsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const profilelist::TakeOffTotal &t = total(index.row());
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == Section ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    // The tooltips tell why a sum carries the «≥» mark below.
    if (role == Qt::ToolTipRole && ((index.column() == MassKg || index.column() == MassTonnes) && !t.massComplete))
        return QStringLiteral("Без позиций, у которых в каталоге нет массы");
    if (role == Qt::ToolTipRole && index.column() == Surface && !t.surfaceComplete)
        return QStringLiteral("Площадь поверхности известна не для всех позиций");
    if (role != Qt::DisplayRole)
        return {};
    // A sum that misses a position says so: "≥".
    const QString massMark = t.massComplete ? QString() : QStringLiteral("≥ ");
    const QString surfaceMark = t.surfaceComplete ? QString() : QStringLiteral("≥ ");
    switch (index.column()) {
    case Section:
        // The overall total has an empty standard and is captioned «Итого».
        return t.standard.empty() ? QStringLiteral("Итого") : qtext::fromUtf8(t.standard);
    case Positions:
        return QString::number(t.positions);
    case Pieces:
        return QString::number(t.pieces);
    case MassKg:
        return massMark + listNumber(t.massKg, 2);
    case MassTonnes:
        return massMark + listNumber(t.massTonnes(), 3);
    case Surface:
        // A complete surface is always shown. An incomplete one is shown with «≥» only while it is
        // above zero; an incomplete zero shows «—».
        return t.surfaceComplete || t.surfaceM2 > 0 ? surfaceMark + listNumber(t.surfaceM2, 2) : QStringLiteral("—");
    default:
        return {};
    }
}

QVariant TotalsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    // One caption per Column value, in enum order, so section indexes the array directly after the
    // range check.
    static const char *const captions[ColumnCount] = {"Сортамент", "Позиций",  "Штук",
                                                      "Масса, кг", "Масса, т", "Поверхность, м²"};
    return QString::fromUtf8(captions[section]);
}

Qt::ItemFlags TotalsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells can be selected but not edited; the totals change only through the positions model.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
