/*
 * Checks, after each action of the walk, that the main window still agrees with the oracle and
 * that nothing outside the chosen file has been written. The constructor takes a snapshot of the
 * home tree and watch takes one of the program's directory, so watch must run before the actions
 * begin; violation compares fresh snapshots with both. Warnings reach violation through the
 * message handler that recordWarnings installs, which keeps the handler it replaced and passes
 * every message on to it. Error boxes and opened links are collected through the header's
 * recorders and reported before the window itself is looked at.
 */
#include "invariants.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QTableView>

#include "cataloguemodel.h"
#include "tform1.h"
#include "windowdriver.h"

namespace monkey {

namespace {

// Only the family views hide these; every other column stays visible.
bool familyMayHide(const QString &field)
{
    // These are field names, not captions, so a change of caption does not change which columns
    // may hide.
    return field == "H" || field == "Tf" || field == "R";
}

// Entries of a directory tree, with sizes and times, so a write shows as a difference.
QStringList snapshot(const QString &dir, bool recursive)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Each entry is path, size (-1 for a directory) and modification time in milliseconds, so
        // a file rewritten at the same size still differs by its time.
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.isDir() ? -1 : info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // Sorting makes two snapshots of the same tree compare equal whatever order the iterator
    // gives.
    entries.sort();
    return entries;
}

// The handler in place before recordWarnings; recordWarning forwards every message to it, so the
// earlier output is kept.
QtMessageHandler testMessageHandler = nullptr;
// Shared by every Invariants object, as the message handler is process-wide; violation reports
// only its first entry.
QStringList warningsSeen;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings and critical messages are kept, minus the platform notices that
    // testsupport::isPlatformNotice picks out; debug and info messages pass through unrecorded.
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !testsupport::isPlatformNotice(message))
        warningsSeen << message;
    testMessageHandler(type, context, message);
}

} // namespace

// homeBefore_ is taken here, recursively, before any action of the walk.
Invariants::Invariants(const Oracle &oracle, QString home, QString chosenFile)
    : oracle_(oracle), home_(std::move(home)), chosenFile_(std::move(chosenFile)), homeBefore_(snapshot(home_, true))
{}

void Invariants::watch(TForm1 *form)
{
    setForm(form);
    // Only the program's directory itself is read, not its subdirectories.
    besideProgramBefore_ = besideProgram();
}

void Invariants::recordWarnings()
{
    // qInstallMessageHandler returns the handler it replaces, which is kept both for forwarding
    // and for stopRecordingWarnings to restore.
    testMessageHandler = qInstallMessageHandler(recordWarning);
}

void Invariants::stopRecordingWarnings()
{
    // warningsSeen keeps whatever was recorded until then.
    qInstallMessageHandler(testMessageHandler);
}

QStringList Invariants::homeApartFromTheChosenFile() const
{
    QStringList entries = snapshot(home_, true);
    // Entries read path, space, size, time, so matching the path plus a space drops only the
    // chosen file, not a longer name that begins with the same path.
    entries.removeIf([this](const QString &entry) { return entry.startsWith(chosenFile_ + ' '); });
    return entries;
}

QStringList Invariants::besideProgram()
{
    return snapshot(QCoreApplication::applicationDirPath(), false);
}

QString Invariants::rowMismatch(const Expected &expected, int row, const std::vector<int> &logical,
                                bool allColumns) const
{
    // expected.rows maps the grid's row to the stored row the oracle knows; with a filter
    // selecting stored rows 4 and 9, grid row 1 is compared with stored row 9.
    const std::size_t stored = expected.rows[std::size_t(row)];
    const QAbstractItemModel *model = grid()->model();
    // With allColumns false only the first entry of gridColumns, the designation, is compared.
    for (std::size_t c = 0; c < (allColumns ? columnCount : 1); ++c) {
        // logical maps the oracle's column order to the model's logical column, so dragged columns
        // are still compared by field.
        const QString shown = model->index(row, logical[c]).data().toString();
        if (shown != oracle_.cell(stored, c))
            return QStringLiteral("row %1 shows %2 \"%3\", the catalogue's row %4 holds \"%5\"")
                .arg(row)
                .arg(gridColumns[c].field, shown)
                .arg(stored + 1)
                .arg(oracle_.cell(stored, c));
    }
    return {};
}

QString Invariants::violation(Expected &expected) const
{
    // Recorded failures come first, each ending the check at once, before the window is looked at.
    if (!errorBoxes_.isEmpty())
        return "an error box was shown: " + errorBoxes_.join(" | ");
    if (!warningsSeen.isEmpty())
        return "a warning: " + warningsSeen.front();
    if (!opened_.isEmpty())
        return "a link was opened: " + opened_.front().toString();
    if (!form()->isVisible())
        return "the main window is gone";

    // The columns: found by field, captions unchanged but for B's b/d, wherever dragged.
    QHeaderView *captions = grid()->horizontalHeader();
    // logical[c] receives the model column of gridColumns[c], found by field through the form's
    // column object.
    std::vector<int> logical(columnCount);
    const QAbstractItemModel *model = grid()->model();
    for (std::size_t c = 0; c < columnCount; ++c) {
        const QString field = gridColumns[c].field;
        GridColumn *column = form()->columnByField(field);
        if (column == nullptr)
            return "no column of " + field;
        logical[c] = column->logicalIndex();
        // The header's logical section at the column's visual position must be the column itself,
        // so the column object and the header agree on its place after any drag.
        if (captions->logicalIndex(column->visualIndex()) != logical[c])
            return "the column of " + field + " is not where the header shows it";
        const QString caption = model->headerData(logical[c], Qt::Horizontal).toString();
        // B's caption may be either of two texts; every other caption must equal its first
        // caption, both in the model and in the column object.
        const bool good = field == "B" ? caption == "b, см" || caption == "d, см"
                                       : caption == QString::fromUtf8(gridColumns[c].caption);
        if (!good || column->caption() != caption)
            return "the column of " + field + " is captioned \"" + caption + '"';
        if (!familyMayHide(field) && !column->isVisible())
            return "the column of " + field + " was hidden";
    }

    // The rows: exactly those the filter on the last clicked text selects, in stored order.
    const int rows = model->rowCount();
    // The row count is compared on every call, while the full pass over all rows runs only when an
    // action has set fullCheckDue.
    if (rows != int(expected.rows.size()))
        return QStringLiteral("the grid has %1 rows, the filter selects %2").arg(rows).arg(expected.rows.size());
    if (expected.fullCheckDue) {
        // The flag is cleared before the pass, so a mismatch found here is not looked for again on
        // the next call.
        expected.fullCheckDue = false;
        for (int row = 0; row < rows; ++row)
            if (QString bad = rowMismatch(expected, row, logical, row == 0 || row == rows - 1); !bad.isEmpty())
                return bad;
    }
    if (rows > 0) {
        // Every cell of the rows on screen.
        const int top = std::max(grid()->rowAt(0), 0);
        // rowAt gives -1 where no row lies under that pixel; top then falls back to row 0, and
        // bottom, when the rows end above the viewport's bottom edge, to the last row.
        int bottom = grid()->rowAt(grid()->viewport()->height() - 1);
        if (bottom < 0)
            bottom = rows - 1;
        for (int row = top; row <= bottom; ++row)
            if (QString bad = rowMismatch(expected, row, logical, true); !bad.isEmpty())
                return bad;
    }

    // The current row: the data set's is the view's, and the indicator marks it.
    const int dataRow = data().current() == catalogue::CatalogueDataSet::npos ? -1 : int(data().current());
    const int viewRow = grid()->currentIndex().isValid() ? grid()->currentIndex().row() : -1;
    if (dataRow != viewRow)
        return QStringLiteral("the data set's current row is %1, the grid's %2").arg(dataRow).arg(viewRow);
    // A grid with rows must have a current row, and an empty one none.
    if ((rows > 0) != (dataRow >= 0))
        return QStringLiteral("%1 rows, current row %2").arg(rows).arg(dataRow);
    if (dataRow >= 0) {
        if (QString bad = rowMismatch(expected, dataRow, logical, true); !bad.isEmpty())
            return bad;
        // Only the current row and its two neighbours are checked; neighbours outside 0 to rows -
        // 1 are skipped.
        for (int row : {dataRow - 1, dataRow, dataRow + 1})
            if (row >= 0 && row < rows
                && model->headerData(row, Qt::Vertical, CatalogueModel::CurrentRowRole).toBool() != (row == dataRow))
                return QStringLiteral("the indicator is wrong on row %1; current row %2").arg(row).arg(dataRow);
    }

    // The pictures: one after a standard, none before any or after a category.
    const QStringList pictures = visiblePictures();
    // Two or more visible pictures are wrong whatever was expected; otherwise the count must equal
    // expected.pictures.
    if (pictures.size() > 1)
        return "pictures visible together: " + pictures.join(", ");
    if (pictures.size() != expected.pictures)
        return QStringLiteral("%1 pictures visible, %2 expected").arg(pictures.size()).arg(expected.pictures);

    // Nothing written outside the chosen file: not at home, not in the working directory,
    // not beside the program.
    if (homeApartFromTheChosenFile() != homeBefore_)
        return "written at home or in the working directory: " + homeApartFromTheChosenFile().join(", ");
    if (besideProgram() != besideProgramBefore_)
        return "written beside the program";
    return {};
}

} // namespace monkey
