/*
 * Builds ListTables from the models by reading their display texts through headerData and data, so
 * exported cells match the grid. takeOffTable numbers the positions, copies their columns up to
 * Surface, then adds a row per totals row with each total moved into its matching position column.
 * comparisonTable flattens the comparison headers to one line. withDecimal swaps decimal dots
 * inside free text.
 */
#include "listtables.h"

#include "comparisonmodel.h"
#include "positionsmodel.h"
#include "totalsmodel.h"

ListTable takeOffTable(const PositionsModel &positions, const TotalsModel &totals)
{
    ListTable table;
    table.captions << QStringLiteral("№");
    table.numeric << true;
    // The grade and group belong to the specification, not to the take-off.
    constexpr int columns = PositionsModel::Surface + 1;
    for (int column = 0; column < columns; ++column) {
        table.captions << positions.headerData(column, Qt::Horizontal).toString();
        // Relies on the column order: only MassPerMetre and the columns after it are numeric.
        table.numeric << (column >= PositionsModel::MassPerMetre);
    }
    for (int row = 0; row < positions.rowCount(); ++row) {
        QStringList cells{QString::number(row + 1)};
        for (int column = 0; column < columns; ++column)
            cells << positions.index(row, column).data().toString();
        table.rows << cells;
    }
    // Totals under the positions, each value in its column.
    const std::pair<int, int> placed[] = {{TotalsModel::Pieces, PositionsModel::Count},
                                          {TotalsModel::MassKg, PositionsModel::Mass},
                                          {TotalsModel::MassTonnes, PositionsModel::MassTonnes},
                                          {TotalsModel::Surface, PositionsModel::Surface}};
    for (int row = 0; row < totals.rowCount(); ++row) {
        // Empty cells as wide as the captions. Each position column sits one to the right because
        // of the "№" column.
        QStringList cells(table.captions.size());
        // The last totals row is the overall one and keeps its section text without the "Итого: "
        // prefix.
        const bool overall = row == totals.rowCount() - 1;
        const QString section = totals.index(row, TotalsModel::Section).data().toString();
        cells[1 + PositionsModel::Section] = overall ? section : QStringLiteral("Итого: ") + section;
        for (const auto &[from, to] : placed)
            cells[1 + to] = totals.index(row, from).data().toString();
        table.rows << cells;
    }
    return table;
}

ListTable comparisonTable(const ComparisonModel &comparison)
{
    ListTable table;
    table.captions << QStringLiteral("Свойство");
    table.numeric << false;
    for (int column = 0; column < comparison.columnCount(); ++column) {
        table.captions << comparison.headerData(column, Qt::Horizontal).toString().replace(u'\n', u' ');
        // Cells like "3460.0  +88.0 %" would fail the plain-number check in cells(); withDecimal
        // serves them instead.
        table.numeric << false; // value and percentage together
    }
    for (int row = 0; row < comparison.rowCount(); ++row) {
        QStringList cells{comparison.headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < comparison.columnCount(); ++column)
            cells << comparison.index(row, column).data().toString();
        table.rows << cells;
    }
    return table;
}

QString withDecimal(QString text, const QString &decimal)
{
    if (decimal == QLatin1String("."))
        return text;
    // Walks backwards, so a longer decimal string does not shift the dots still to check; the
    // first and last characters cannot lie between two digits. Example: "≥ 1.25" with "," becomes
    // "≥ 1,25".
    for (qsizetype i = text.size() - 2; i > 0; --i)
        if (text[i] == u'.' && text[i - 1].isDigit() && text[i + 1].isDigit())
            text.replace(i, 1, decimal);
    return text;
}
