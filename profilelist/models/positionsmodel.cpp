/*
 * Holds the profile list as a vector of positions. Each is a ProfileFacts placement tagged with an
 * id from an increasing counter, and the table's mass, tonnes and surface come from line() on
 * every read. Every way in checks input before storing: append and replaceAll through validPlace,
 * setData through the profilelist parsers. setData emits editRefused with a message when it
 * refuses. Reordering goes through movePositions, which drag and drop also uses, or through
 * moveRows. followPositions lets other models subscribe to structural changes and, optionally, to
 * edits.
 */
#include "positionsmodel.h"

#include <algorithm>
#include <cmath>

#include <QMimeData>

#include "catalogue/quantities.h"
#include "sections/format.h"
#include "qtext/utf8.h"

namespace {

// Dragged rows travel as comma-separated row numbers, read back by draggedRows().
const QString rowsMime = QStringLiteral("application/x-balkosbor-list-rows");

using qtext::fromUtf8;

bool validPlace(const profilelist::ProfileFacts &facts, const profilelist::Placed &placed)
{
    // Length, steel and group must come back unchanged from checkedLength and the parsers, so a
    // non-canonical value is refused, not normalised. A pair must exist for the stored row.
    return placed.storedRow < facts.rowCount() && profilelist::checkedLength(placed.length) == placed.length
           && placed.count >= 1 && placed.count <= profilelist::largestCount
           && (!placed.pair || facts.pairValues(placed.storedRow, *placed.pair) != nullptr)
           && profilelist::parseSteel(placed.steel).value == placed.steel
           && profilelist::parseGroup(placed.group).value == placed.group;
}

} // namespace

void followPositions(const PositionsModel *positions, QObject *context, const std::function<void()> &follow, bool edits)
{
    // The context object ends the connections when it is destroyed, and runs follow in its thread.
    QObject::connect(positions, &QAbstractItemModel::modelReset, context, follow);
    QObject::connect(positions, &QAbstractItemModel::rowsInserted, context, follow);
    QObject::connect(positions, &QAbstractItemModel::rowsRemoved, context, follow);
    QObject::connect(positions, &QAbstractItemModel::rowsMoved, context, follow);
    QObject::connect(positions, &QAbstractItemModel::layoutChanged, context, follow);
    if (edits)
        QObject::connect(positions, &QAbstractItemModel::dataChanged, context, follow);
}

QString listNumber(double value, int decimals)
{
    // Half up on the decimal value, as by hand: 233.415 kg is 233.42 although its double lies below.
    return std::isfinite(value) ? QString::number(sections::roundDecimal(value, decimals), 'f', decimals)
                                : QStringLiteral("—");
}

PositionsModel::PositionsModel(std::shared_ptr<const profilelist::ProfileFacts> facts, QObject *parent)
    : QAbstractTableModel(parent), facts_(std::move(facts))
{}

std::vector<profilelist::Placed> PositionsModel::placed() const
{
    std::vector<profilelist::Placed> list;
    for (const Position &position : positions_)
        list.push_back(position.placed);
    return list;
}

bool PositionsModel::append(std::size_t storedRow, double length, long count)
{
    return append(profilelist::Placed{storedRow, length, count});
}

bool PositionsModel::append(const profilelist::Placed &placed)
{
    // On refusal nothing changes and no signal is sent.
    if (positions_.size() >= maxPositions || !validPlace(*facts_, placed))
        return false;
    const int row = rowCount();
    beginInsertRows({}, row, row);
    positions_.push_back({nextId_++, placed});
    endInsertRows();
    return true;
}

void PositionsModel::removePositions(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    // Sorting and removing duplicates lets the loop below find runs of neighbouring rows.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom, so the rows above keep their numbers; runs go at once.
    for (qsizetype i = rows.size() - 1; i >= 0;) {
        const int last = rows[i];
        int first = last;
        while (i > 0 && rows[i - 1] == first - 1)
            first = rows[--i];
        --i;
        // A run that reaches outside the list is skipped as a whole.
        if (first < 0 || last >= rowCount())
            continue;
        beginRemoveRows({}, first, last);
        positions_.erase(positions_.begin() + first, positions_.begin() + last + 1);
        endRemoveRows();
    }
}

bool PositionsModel::replaceAll(const std::vector<profilelist::Placed> &list)
{
    // All or nothing: one invalid placement rejects the whole list, and the old positions stay.
    if (list.size() > maxPositions
        || !std::all_of(list.begin(), list.end(), [this](const auto &p) { return validPlace(*facts_, p); }))
        return false;
    beginResetModel();
    positions_.clear();
    for (const profilelist::Placed &placed : list)
        positions_.push_back({nextId_++, placed});
    endResetModel();
    return true;
}

void PositionsModel::movePositions(QList<int> rows, int before)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= rowCount(); });
    // before counts in the old numbering; rowCount() itself means the end.
    before = std::clamp(before, 0, rowCount());
    if (rows.isEmpty())
        return;
    // The new order: the moved rows, kept in order, go in where `before` was.
    std::vector<int> order;
    // The loop runs to rowCount() inclusive so that before == rowCount() appends. Example: 5 rows,
    // rows {1, 3}, before 0 gives order 1, 3, 0, 2, 4.
    for (int row = 0; row <= rowCount(); ++row) {
        if (row == before)
            order.insert(order.end(), rows.begin(), rows.end());
        if (row < rowCount() && !rows.contains(row))
            order.push_back(row);
    }
    bool same = true;
    for (std::size_t i = 0; i < order.size(); ++i)
        same = same && order[i] == int(i);
    // An unchanged order, e.g. row 2 moved before 2 or 3, sends no layout signals.
    if (same)
        return;

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // newRowOf maps old row to new row: for order 1, 3, 0, 2, 4, newRowOf[1] = 0, newRowOf[3] = 1
    // and newRowOf[0] = 2.
    std::vector<int> newRowOf(order.size());
    std::vector<Position> moved;
    for (std::size_t i = 0; i < order.size(); ++i) {
        newRowOf[std::size_t(order[i])] = int(i);
        moved.push_back(positions_[std::size_t(order[i])]);
    }
    positions_ = std::move(moved);
    // Persistent indexes, such as the selection, are moved so they stay on the same positions.
    const QModelIndexList old = persistentIndexList();
    QModelIndexList now;
    for (const QModelIndex &index : old)
        now << index.sibling(newRowOf[std::size_t(index.row())], index.column());
    changePersistentIndexList(old, now);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool PositionsModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                              const QModelIndex &destinationParent, int destinationChild)
{
    // A destination inside the block, or just after it, would leave the order unchanged and is
    // refused.
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0
        || sourceRow + count > rowCount() || destinationChild < 0 || destinationChild > rowCount()
        || (destinationChild >= sourceRow && destinationChild <= sourceRow + count))
        return false;
    beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild);
    const auto first = positions_.begin() + sourceRow, last = first + count;
    // Moving up rotates the block to start at destinationChild; moving down puts it just before
    // destinationChild. Example: row 0 to destination 3 gives 1, 2, 0, 3, 4.
    if (destinationChild < sourceRow)
        std::rotate(positions_.begin() + destinationChild, first, last);
    else
        std::rotate(first, last, positions_.begin() + destinationChild);
    endMoveRows();
    return true;
}

profilelist::TakeOffLine PositionsModel::line(int row) const
{
    // at() throws on a row outside the list.
    const profilelist::Placed &placed = positions_.at(std::size_t(row)).placed;
    return {facts_->section(placed.storedRow), facts_->massPerMetre(placed), facts_->surfacePerMetre(placed),
            placed.length, placed.count};
}

profilelist::TakeOffTotals PositionsModel::totals() const
{
    std::vector<profilelist::TakeOffLine> lines;
    for (int row = 0; row < rowCount(); ++row)
        lines.push_back(line(row));
    // Recomputed from fresh lines on every call; nothing is cached.
    return profilelist::totalTakeOff(lines);
}

QStringList PositionsModel::groups() const
{
    QStringList groups;
    // Groups in order of first appearance, each once.
    for (const Position &position : positions_)
        if (const QString group = fromUtf8(position.placed.group); !groups.contains(group))
            groups << group;
    return groups;
}

int PositionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(positions_.size());
}

int PositionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PositionsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const profilelist::Placed &placed = positions_[std::size_t(index.row())].placed;
    if (role == StoredRowRole)
        return qulonglong(placed.storedRow);
    if (role == Qt::TextAlignmentRole)
        return int(index.column() <= Designation || index.column() >= Steel ? Qt::AlignLeft | Qt::AlignVCenter
                                                                            : Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Section)
        return fromUtf8(facts_->section(placed.storedRow));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case Section:
        return fromUtf8(facts_->section(placed.storedRow));
    case Designation:
        return fromUtf8(facts_->name(placed));
    case MassPerMetre: {
        const std::string text = facts_->text(placed, 0);
        // Shows the text of property 0 from facts, or a dash when it is empty.
        return text.empty() ? QStringLiteral("—") : fromUtf8(text);
    }
    case Length:
        return fromUtf8(profilelist::lengthText(placed.length));
    case Count:
        // EditRole gives a number for the editor; DisplayRole gives a string.
        return role == Qt::EditRole ? QVariant(qlonglong(placed.count)) : QVariant(QString::number(placed.count));
    case Mass:
        return listNumber(line(index.row()).mass(), 2);
    case MassTonnes:
        return listNumber(line(index.row()).mass() / 1000.0, 3);
    case Surface:
        return listNumber(line(index.row()).surface(), 2);
    case Steel:
        return fromUtf8(placed.steel);
    case Group:
        return fromUtf8(placed.group);
    default:
        return {};
    }
}

QVariant PositionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section >= 0 && section < rowCount() ? QVariant(section + 1) : QVariant();
    // Built once, in column order; the mass-per-metre caption comes from the catalogue's quantity
    // "P".
    static const QString captions[ColumnCount] = {
        QStringLiteral("Сортамент"),
        QStringLiteral("Профиль"),
        QString::fromStdString(catalogue::typographicCaption(catalogue::quantity("P"))),
        QStringLiteral("Длина, м"),
        QStringLiteral("Кол-во, шт"),
        QStringLiteral("Масса, кг"),
        QStringLiteral("Масса, т"),
        QStringLiteral("Поверхность, м²"),
        QStringLiteral("Сталь"),
        QStringLiteral("Элемент")};
    return section >= 0 && section < ColumnCount ? captions[section] : QVariant();
}

Qt::ItemFlags PositionsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // between rows
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren | Qt::ItemIsDragEnabled;
    if (index.column() == Length || index.column() == Count || index.column() == Steel || index.column() == Group)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool PositionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (index.column() != Length && index.column() != Count && index.column() != Steel && index.column() != Group))
        return false;
    profilelist::Placed &placed = positions_[std::size_t(index.row())].placed;
    const bool typed = value.typeId() == QMetaType::QString;
    const std::string text = value.toString().toStdString();
    QString refusal;
    if (index.column() == Steel || index.column() == Group) {
        const profilelist::Text read =
            index.column() == Steel ? profilelist::parseSteel(text) : profilelist::parseGroup(text);
        if (!read.error.empty()) {
            emit editRefused(QStringLiteral("Позиция %1: %2.").arg(index.row() + 1).arg(fromUtf8(read.error)));
            return false;
        }
        (index.column() == Steel ? placed.steel : placed.group) = read.value;
    } else if (index.column() == Length) {
        std::optional<double> length;
        if (typed) {
            const profilelist::Parsed<double> parsed = profilelist::parseLength(text);
            length = parsed.value;
            refusal = fromUtf8(parsed.error);
        } else {
            bool number = false;
            // An out-of-range number yields no length, and so does a value that is not a number.
            length = profilelist::checkedLength(value.toDouble(&number));
            if (!number)
                length.reset();
            refusal = QStringLiteral("длина — число метров от 0,001 до 100000");
        }
        if (!length) {
            emit editRefused(QStringLiteral("Позиция %1: %2.").arg(index.row() + 1).arg(refusal));
            return false;
        }
        placed.length = *length;
    } else {
        std::optional<long> count;
        if (typed) {
            const profilelist::Parsed<long> parsed = profilelist::parseCount(text);
            count = parsed.value;
            refusal = fromUtf8(parsed.error);
        } else {
            bool number = false;
            const double n = value.toDouble(&number);
            // Refuses non-whole or out-of-range counts, e.g. 2.5 or 0.
            if (number && n >= 1 && n <= double(profilelist::largestCount) && n == std::floor(n))
                count = long(n);
            refusal = QStringLiteral("количество — целое число от 1 до 1000000");
        }
        if (!count) {
            emit editRefused(QStringLiteral("Позиция %1: %2.").arg(index.row() + 1).arg(refusal));
            return false;
        }
        placed.count = *count;
    }
    // The range runs to the last column because a length or count change also changes mass, tonnes
    // and surface.
    emit dataChanged(index, this->index(index.row(), ColumnCount - 1));
    return true;
}

Qt::DropActions PositionsModel::supportedDropActions() const
{
    // Only moves are supported, so a drag never copies positions.
    return Qt::MoveAction;
}

QStringList PositionsModel::mimeTypes() const
{
    return {rowsMime};
}

QMimeData *PositionsModel::mimeData(const QModelIndexList &indexes) const
{
    QStringList rows;
    // A selected row gives one index per column; each row is listed once.
    for (const QModelIndex &index : indexes)
        if (index.isValid() && !rows.contains(QString::number(index.row())))
            rows << QString::number(index.row());
    auto *data = new QMimeData;
    data->setData(rowsMime, rows.join(',').toLatin1());
    return data;
}

QList<int> PositionsModel::draggedRows(const QMimeData *data) const
{
    QList<int> rows;
    if (data == nullptr || !data->hasFormat(rowsMime))
        return rows;
    // Any malformed or out-of-range part rejects the whole payload; an empty payload fails toInt
    // and yields no rows.
    for (const QByteArray &part : data->data(rowsMime).split(',')) {
        bool ok = false;
        const int row = part.toInt(&ok);
        if (!ok || row < 0 || row >= rowCount())
            return {};
        rows << row;
    }
    return rows;
}

bool PositionsModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int, int, const QModelIndex &) const
{
    return action == Qt::MoveAction && !draggedRows(data).isEmpty();
}

bool PositionsModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int, const QModelIndex &parent)
{
    const QList<int> rows = draggedRows(data);
    if (action != Qt::MoveAction || rows.isEmpty())
        return false;
    // Dropped on a row: before it; below the rows: at the end.
    movePositions(rows, row >= 0 ? row : parent.isValid() ? parent.row() : rowCount());
    // The move is done here; the view must not remove the dragged rows afterwards.
    return false;
}
