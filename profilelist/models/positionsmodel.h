#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "profilelist/facts.h"
#include "profilelist/takeoff.h"

// The profile list as a take-off: one row per position (standard, designation, mass per
// metre, length, count, mass in kg and t, painted surface), the length and count editable. The same
// profile may stand in several positions. A position may be a pair built of a profile
// (profilelist::Placed::pair): it shows the pair's name and values and is totalled under
// its base profile's section. Rows move by moveRows() or by dragging (the
// model's own MIME type); nothing else inserts or removes rows behind its back.
class PositionsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Steel and Group, the grade and construction group of the steel specification, stand
    // last: the take-off's table ends at Surface.
    enum Column {
        Section,
        Designation,
        MassPerMetre,
        Length,
        Count,
        Mass,
        MassTonnes,
        Surface,
        Steel,
        Group,
        ColumnCount
    };
    // A position's stored row, as qulonglong.
    static constexpr int StoredRowRole = Qt::UserRole + 1;
    // The most positions the open list holds (a file may name more: profilelist::maxFilePositions).
    static constexpr std::size_t maxPositions = 500;
    static constexpr double defaultLength = 1.0;

    // One position; id stays with it while it moves, and is never used again.
    struct Position {
        quint64 id = 0;
        profilelist::Placed placed;
    };

    explicit PositionsModel(std::shared_ptr<const profilelist::ProfileFacts> facts, QObject *parent = nullptr);

    const profilelist::ProfileFacts &facts() const { return *facts_; }
    const std::vector<Position> &positions() const { return positions_; }
    std::vector<profilelist::Placed> placed() const;

    // Appends a position; false, changing nothing, for a row outside the catalogue, a
    // length or count outside the take-off's bounds, a pair that cannot be built of the
    // row's profile, a grade or group the list file could not hold, or a full list.
    bool append(std::size_t storedRow, double length = defaultLength, long count = 1);
    bool append(const profilelist::Placed &placed);
    // Removes the positions at these rows (any order, repeats allowed).
    void removePositions(QList<int> rows);
    // Replaces every position, all or nothing: false, changing nothing, when any is invalid
    // or there are more than maxPositions.
    bool replaceAll(const std::vector<profilelist::Placed> &positions);
    // Moves the positions at these rows, in their order, to stand before the row `before`
    // of the list as it was (rowCount() for the end).
    void movePositions(QList<int> rows, int before);

    // The take-off line of a row and the totals of every position.
    profilelist::TakeOffLine line(int row) const;
    profilelist::TakeOffTotals totals() const;
    // The construction groups of the positions, each once, in the order each first appears.
    QStringList groups() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Length and Count take a text as typed or a number, Steel and Group a text
    // (profilelist::parseSteel, parseGroup); refused input changes nothing and tells why
    // through editRefused().
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count, const QModelIndex &destinationParent,
                  int destinationChild) override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

signals:
    void editRefused(const QString &message);

private:
    QList<int> draggedRows(const QMimeData *data) const;

    std::shared_ptr<const profilelist::ProfileFacts> facts_;
    std::vector<Position> positions_;
    quint64 nextId_ = 1;
};

// Calls follow, in context, after every change of the list's positions (added, removed,
// moved, replaced) and, when edits is set, after every edited length or count.
void followPositions(const PositionsModel *positions, QObject *context, const std::function<void()> &follow,
                     bool edits);

// A value as the list shows it: fixed decimals with a dot, rounded half up, "—" when it is not finite.
QString listNumber(double value, int decimals);
