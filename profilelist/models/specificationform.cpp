/*
 * Builds the steel specification form from a PositionsModel: profilelist::specify groups the
 * placed positions into profile rows and total rows, and specificationForm turns each into a row
 * of text cells with its Line kind. A standard or grade already named on the row above is left
 * blank. specificationTable then reshapes the finished form for export, moving the group names out
 * of the captions into a first data row under one spanning caption. The window draws, prints and
 * writes this same form, so captions, rows and lines must stay in step.
 */
#include "specificationform.h"

#include "positionsmodel.h"
#include "profilelist/specification.h"

namespace {

// Converts with an explicit length, so all of the std::string's bytes are read up to its size, not
// up to a first zero byte.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString SpecificationForm::groupsCaption()
{
    return QStringLiteral("Масса металла по элементам конструкций, т");
}

SpecificationForm specificationForm(const PositionsModel &positions, bool surface)
{
    using Kind = profilelist::SpecificationRow::Kind;
    using Line = SpecificationForm::Line;
    // The placed positions are taken once and handed with the catalogue facts to specify; every
    // row and group below comes from that one Specification.
    const std::vector<profilelist::Placed> placed = positions.placed();
    const profilelist::Specification specification = profilelist::specify(positions.facts(), placed);

    SpecificationForm form;
    form.surface = surface;
    for (const std::string &group : specification.groups)
        form.groups << fromUtf8(group);
    // Captions follow the column constants: Profile 0, Steel 1, Size 2, Number 3, then one per
    // group from FirstGroup 4. With two groups the total lands at totalColumn() 6 and the surface,
    // when asked for, at 7.
    form.captions << QStringLiteral("Наименование профиля, ГОСТ, ТУ")
                  << QStringLiteral("Наименование или марка металла, ГОСТ, ТУ")
                  << QStringLiteral("Номер или размеры профиля, мм") << QStringLiteral("№ п.п.") << form.groups
                  << QStringLiteral("Общая масса, т");
    if (surface)
        form.captions << QStringLiteral("Площадь окрашиваемой поверхности, м²");

    // number counts the specification's rows only; the inserted «В том числе по маркам:» line gets
    // no number.
    int number = 0;
    std::string shownProfile, shownSteel; // what the rows above already name
    for (const profilelist::SpecificationRow &row : specification.rows) {
        // Each row starts with as many empty cells as there are captions, so each case fills only
        // its own columns.
        QStringList cells(form.columnCount());
        Line line = Line::Row;
        switch (row.kind) {
        case Kind::Row:
            // A new standard clears shownSteel, so its first row names its grade even when the
            // previous standard ended with the same grade.
            if (row.profile != shownProfile) {
                cells[SpecificationForm::Profile] = fromUtf8(row.profile);
                shownSteel.clear();
            }
            if (row.steel != shownSteel)
                cells[SpecificationForm::Steel] = fromUtf8(row.steel);
            cells[SpecificationForm::Size] = fromUtf8(row.size);
            shownProfile = row.profile;
            shownSteel = row.steel;
            break;
        case Kind::GradeTotal:
            line = Line::GradeTotal;
            cells[SpecificationForm::Size] = QStringLiteral("Итого");
            break;
        case Kind::StandardTotal:
            line = Line::StandardTotal;
            cells[SpecificationForm::Size] = QStringLiteral("Всего профиля");
            // After a standard's total the next row names its standard again, even if the same
            // standard follows.
            shownProfile.clear();
            break;
        case Kind::Total:
            line = Line::Total;
            cells[SpecificationForm::Profile] = QStringLiteral("Всего масса металла");
            break;
        case Kind::Grade:
            line = Line::Grade;
            cells[SpecificationForm::Steel] = fromUtf8(row.steel);
            break;
        }
        // The caption line goes in before a Grade row that opens the form or follows the overall
        // total. After «Всего масса металла», grades A then B get one caption, before A, since the
        // last line before B is then a Grade.
        if (row.kind == Kind::Grade && (form.lines.isEmpty() || form.lines.last() == Line::Total)) {
            QStringList caption(form.columnCount());
            caption[SpecificationForm::Profile] = QStringLiteral("В том числе по маркам:");
            form.rows << caption;
            form.lines << Line::ByGrade;
        }
        cells[SpecificationForm::Number] = QString::number(++number);
        // groupKg is indexed by a group's place in specification.groups, which form.groups mirrors
        // one for one.
        for (int g = 0; g < form.groups.size(); ++g)
            cells[SpecificationForm::FirstGroup + g] = fromUtf8(profilelist::tonnesText(row.groupKg[std::size_t(g)]));
        cells[form.totalColumn()] = fromUtf8(profilelist::massText(row));
        if (surface)
            cells[form.totalColumn() + 1] = fromUtf8(profilelist::surfaceText(row));
        form.rows << cells;
        form.lines << line;
    }
    return form;
}

ListTable specificationTable(const SpecificationForm &form)
{
    ListTable table;
    table.captions = form.captions;
    // groups is a full-width row, empty outside the group columns. With groups Колонны and Балки,
    // captions 4 and 5 become groupsCaption() and an empty text, and this row holds Колонны and
    // Балки in columns 4 and 5.
    QStringList groups(form.columnCount());
    for (int column = 0; column < form.columnCount(); ++column) {
        table.numeric << form.isNumeric(column);
        if (column >= SpecificationForm::FirstGroup && column < form.totalColumn()) {
            table.captions[column] = column == SpecificationForm::FirstGroup ? SpecificationForm::groupsCaption() : "";
            groups[column] = form.captions[column];
        }
    }
    // With no groups the extra row would be blank, so it is left out and the data rows follow the
    // captions directly.
    if (!form.groups.isEmpty())
        table.rows << groups;
    table.rows << form.rows;
    return table;
}
