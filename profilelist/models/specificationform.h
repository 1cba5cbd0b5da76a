#pragma once

#include <QList>
#include <QStringList>

#include "listtables.h"

class PositionsModel;

// The steel specification («Спецификация металлопроката») of the list as its form shows it,
// for the window's tab, the printed sheets and the CSV file. Columns, left to right: the
// profile's standard, the grade, the size, «№ п.п.», one column per construction group
// (under the caption spanning them), the total mass and, when asked for, the painted
// surface. Numbers are written with a dot.
struct SpecificationForm {
    // What a row of the form is.
    enum class Line { Row, GradeTotal, StandardTotal, Total, ByGrade, Grade };
    static constexpr int Profile = 0, Steel = 1, Size = 2, Number = 3, FirstGroup = 4;

    QStringList groups; // the construction groups that have mass, in the list's order
    bool surface = false;
    QStringList captions;    // one per column; the group columns' are the groups' names
    QList<QStringList> rows; // as long as captions each
    QList<Line> lines;       // per row

    int columnCount() const { return int(captions.size()); }
    int totalColumn() const { return FirstGroup + int(groups.size()); }
    bool isNumeric(int column) const { return column >= FirstGroup; }

    // The caption over the group columns, and the captions of the other columns.
    static QString groupsCaption();
};

// The form of the list's positions. A standard's name stands on its first row only, a
// grade on the first row of its grade; «Итого» and «Всего профиля» stand in the size's
// column, «Всего масса металла» and «В том числе по маркам:» in the standard's. Every line
// with a mass is numbered in «№ п.п.».
SpecificationForm specificationForm(const PositionsModel &positions, bool surface);

// The form as a table for the grid's export: the captions, then the group names under
// the spanning caption as the first row, as the printed form has them.
ListTable specificationTable(const SpecificationForm &form);
