#pragma once

#include <QList>
#include <QStringList>

class ComparisonModel;
class PositionsModel;
class TotalsModel;

// The profile list's tables as copied, exported and printed: captions and cell texts as
// shown, in the shape of the grid's export table.
struct ListTable {
    QStringList captions;
    QList<bool> numeric;     // per column: its cells are numbers written with a dot
    QList<QStringList> rows; // every row as long as captions
};

// The take-off: "№" and every column of the positions, then a row per total: "Итого: "
// and the section's text, then "Итого", with the pieces, the mass in kg and t and the
// surface in their columns.
ListTable takeOffTable(const PositionsModel &positions, const TotalsModel &totals);

// The comparison: "Свойство" and one column per profile (its header on one line).
ListTable comparisonTable(const ComparisonModel &comparison);

// The numbers in a text with `decimal` in place of their decimal dots ("3460.0  +88.0 %",
// "≥ 1.25"): a dot between two digits is a decimal one. Other texts come back as they are.
QString withDecimal(QString text, const QString &decimal);
