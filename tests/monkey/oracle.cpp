/*
 * Builds its own copy of the catalogue by reading the delivered packet directly and converting its
 * text from CP1251, then predicts from it what the main window's grid must show. The constructor
 * fills types_ and cells_ once; rowsOf and allRows turn a tree text into stored row numbers by the
 * filter's rule. clickReported, searchChose and resultShown set the public expected after each
 * kind of action and mark a full check due, which Invariants clears once it has run. copyMismatch
 * and savedFileMismatch compare clipboard text and saved bytes with the grid's visible captions
 * and row count.
 */
#include "oracle.h"

#include <string>

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTreeWidget>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/packet.h"
#include "standards.h"
#include "tform1.h"

namespace monkey {

QString fromCp1251(std::string_view text)
{
    return QString::fromStdString(catalogue::cp1251ToUtf8(text));
}

QString describe(const QTreeWidgetItem *item)
{
    return item ? '"' + item->text(0) + '"' : "nothing";
}

Oracle::Oracle()
{
    const catalogue::Packet packet = catalogue::readPacket(catalogue::deliveredBlock());
    // A field named in gridColumns or Type that the packet lacks stops the test through qFatal.
    auto fieldOf = [&](std::string_view name) {
        for (std::size_t i = 0; i < packet.fields.size(); ++i)
            if (packet.fields[i].name == name)
                return i;
        qFatal("the delivered catalogue has no field %s", std::string(name).c_str());
    };
    const std::size_t type = fieldOf("Type");
    // fields[c] is the packet's index of gridColumns[c], so every row of cells_ follows the grid's
    // column order.
    std::size_t fields[columnCount];
    for (std::size_t c = 0; c < columnCount; ++c)
        fields[c] = fieldOf(gridColumns[c].field);
    for (std::size_t row = 0; row < packet.rowCount; ++row) {
        types_.push_back(fromCp1251(std::get<std::string_view>(packet.at(row, type))));
        std::array<QString, columnCount> cells;
        for (std::size_t c = 0; c < columnCount; ++c)
            cells[c] = fromCp1251(std::get<std::string_view>(packet.at(row, fields[c])));
        cells_.push_back(std::move(cells));
    }
}

std::vector<std::size_t> Oracle::rowsOf(const QString &t) const
{
    // A lone "*" is not a pattern and matches only a Type equal to it; "I*" selects every Type
    // beginning with "I", including one that is exactly "I*".
    const bool prefix = t.size() >= 2 && t.endsWith(QLatin1Char('*'));
    const QString stem = prefix ? t.chopped(1) : t;
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < types_.size(); ++row)
        if (types_[row] == t || (prefix && types_[row].startsWith(stem)))
            rows.push_back(row);
    return rows;
}

std::vector<std::size_t> Oracle::allRows() const
{
    std::vector<std::size_t> rows(types_.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row] = row;
    return rows;
}

const QTreeWidgetItem *Oracle::clickReported()
{
    // The filter follows the selection once the click is done, not the item clicked, so the first
    // selected item is taken.
    const QList<QTreeWidgetItem *> selected = tree()->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    QTreeWidgetItem *node = selected.front();
    expected.rows = rowsOf(node->text(0));
    // A node with a parent, a leaf, shows one picture; a top-level node shows none.
    expected.pictures = node->parent() != nullptr ? 1 : 0;
    expected.fullCheckDue = true;
    return node;
}

QString Oracle::searchChose(const SearchMonkey::Outcome &outcome)
{
    expected.rows = rowsOf(outcome.section);
    expected.pictures = 1;
    expected.fullCheckDue = true;

    const QList<QTreeWidgetItem *> selected = tree()->selectedItems();
    if (selected.size() != 1 || selected.front()->text(0) != outcome.section)
        return "the search chose \"" + outcome.section + "\", the tree shows " + describe(selected.value(0));
    // The filter holds CP1251 text, so the section is converted to CP1251 before comparing, and
    // the filter back to UTF-8 for the message.
    const std::string type = catalogue::utf8ToCp1251(outcome.section.toStdString());
    if (data().filter() != "Type = '" + type + "'")
        return "the search chose \"" + outcome.section + "\", the filter is " + fromCp1251(data().filter());
    const QStringList pictures = visiblePictures();
    // The expected picture comes from the family view of the section's type; a type without a view
    // fails as a wrong set of pictures.
    const auto view = browser::familyView(browser::resolveFamily(type));
    if (!view || pictures != QStringList{QString::fromLatin1(browser::pictureNames[std::size_t(view->picture)])})
        return "the search chose \"" + outcome.section + "\", the pictures shown: " + pictures.join(", ");
    // A profile's outcome must make its stored row current; a standard's must make the first shown
    // row current, or none when the filter selects nothing.
    if (outcome.storedRow) {
        const std::size_t current = data().current();
        if (current == catalogue::CatalogueDataSet::npos || data().storedRow(current) != *outcome.storedRow)
            return QStringLiteral("the search chose stored row %1, the current row is another").arg(*outcome.storedRow);
    } else if (data().current() != (expected.rows.empty() ? catalogue::CatalogueDataSet::npos : 0)) {
        return "the search chose a standard, the current row is not its first";
    }
    return {};
}

void Oracle::resultShown(std::size_t storedRow)
{
    const auto &store = *data().store();
    // The type is read from the window's own store at that stored row and converted to UTF-8 for
    // rowsOf.
    const std::string type(store.text(storedRow, std::size_t(store.fieldIndex("Type"))));
    expected.rows = rowsOf(QString::fromStdString(catalogue::cp1251ToUtf8(type)));
    expected.pictures = 1;
    expected.fullCheckDue = true;
}

QString Oracle::copyMismatch(long rows, bool everyRow, const QString &clipboard) const
{
    QStringList lines = clipboard.split(u'\n');
    // With no rows the clipboard must still hold exactly the marker placed beforehand; messages
    // show line breaks as \n and keep at most 200 characters.
    if (rows == 0) {
        if (lines != QStringList{"monkey"})
            return "an empty grid copied " + lines.join("\\n").left(200);
        return {};
    }
    // A trailing line break makes split end with an empty string, which is checked here and then
    // removed.
    if (lines.size() < 2 || !lines.back().isEmpty())
        return "the copy does not end with a line break: " + lines.join("\\n").left(200);
    lines.removeLast();
    if (lines.front() != shownCaptions())
        return "the copy's captions are \"" + lines.front() + "\", the grid's \"" + shownCaptions() + '"';
    // The captions plus every row, or plus one row; 5 rows copied in full need 6 lines.
    if (lines.size() != (everyRow ? rows : 1) + 1)
        return QStringLiteral("the copy has %1 lines for %2 rows").arg(lines.size()).arg(everyRow ? rows : 1);
    // The row copied is the current one: its designation, where the grid shows it.
    QHeaderView *captions = grid()->horizontalHeader();
    const int marka = form()->columnByField("Marka")->logicalIndex();
    // With every row copied, or a designation column of zero width, there is nothing to tell the
    // copied row by, so the check ends.
    if (everyRow || captions->sectionSize(marka) == 0)
        return {};
    const QString designation = grid()->currentIndex().siblingAtColumn(marka).data().toString().trimmed();
    // Field 0 of a copied line is the standard, so the designation sits at 1 plus the shown
    // columns before it: at visual 2 with one of visuals 0 and 1 hidden, that is field 2.
    if (lines[1].split(u'\t').value(1 + shownColumnBefore(captions->visualIndex(marka))) != designation)
        return "the copied row is not the current row \"" + designation + "\": " + lines[1];
    return {};
}

QString Oracle::savedFileMismatch(const QString &path, long rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "the table was not saved: " + file.errorString();
    const QByteArray bytes = file.readAll();
    // The bytes must begin with the UTF-8 byte order mark and end with CRLF.
    if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
        return "the saved table does not start with a BOM or end with CRLF";
    // One CRLF for the caption line and one per row, so 3 rows need 4.
    if (bytes.count("\r\n") != rows + 1)
        return QStringLiteral("the saved table has %1 lines for %2 rows").arg(bytes.count("\r\n")).arg(rows);
    return {};
}

QString Oracle::shownCaptions() const
{
    QHeaderView *captions = grid()->horizontalHeader();
    // The copy's first column holds the standard, so its caption comes before the grid's own.
    QStringList shown{QStringLiteral("Стандарт")};
    for (int visual = 0; visual < captions->count(); ++visual) {
        const int logical = captions->logicalIndex(visual);
        // A column counts as shown only when it is not hidden and is wider than zero, the same
        // test shownColumnBefore uses.
        if (!captions->isSectionHidden(logical) && captions->sectionSize(logical) > 0)
            shown << grid()->model()->headerData(logical, Qt::Horizontal).toString();
    }
    return shown.join(u'\t');
}

int Oracle::shownColumnBefore(int visual) const
{
    QHeaderView *captions = grid()->horizontalHeader();
    int shown = 0;
    for (int v = 0; v < visual; ++v) {
        const int logical = captions->logicalIndex(v);
        shown += !captions->isSectionHidden(logical) && captions->sectionSize(logical) > 0;
    }
    return shown;
}

} // namespace monkey
