// The results model over the delivered catalogue, checked by Qt's model tester while the
// requirement changes and the rows are sorted.

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTest>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "catalogue/delivered.h"
#include "design/check.h"
#include "quantities.h"
#include "resultsmodel.h"

using catalogue::Requirement;
// Registering Requirement as a metatype lets saysWhyNothingIsFound_data put whole requirements in
// its table.
Q_DECLARE_METATYPE(catalogue::Requirement)
using selection::ResultsModel;

namespace {

// Section names are written in UTF-8 here. scoped converts them to CP1251 before they go into a
// Requirement, to match the catalogue's stored text.
const char *const kBeamsB = "Двутавры нормальные (Б) по ГОСТ 26020-83";
const char *const kBeamsK = "Двутавры колонные по ГОСТ 26020-83";
const char *const kAngles = "Уголки равнополочные по ГОСТ 8509-93";
const char *const kAnglesEn = "Уголки равнополочные по EN 10056-1";
const char *const kChannelsP = "Швеллеры с параллельными гранями полок по ГОСТ 8240-97";

// A column of compression: N kN, l m about both axes, a grade of the steel table.
design::Member column(double n, double l, const char *grade = "С255")
{
    // Builds a compression member for the check tests. The grade is looked up by name in
    // design::Steel and the result dereferenced, so only grades the steel table knows are passed.
    design::Member m;
    m.kind = design::MemberKind::Compression;
    m.steel = *design::Steel::grade(grade);
    m.N = n;
    // Both effective lengths are equal, so the member can buckle about either axis, and the check
    // picks the governing one.
    m.lx = m.ly = l;
    return m;
}

} // namespace

// ResultsModelTest opens the delivered catalogue once and shares one query between models. Each
// test builds its own ResultsModel and drives it through setRequirement, sort and data, checking
// results against the stored columns.
class ResultsModelTest : public QObject {
    Q_OBJECT

    catalogue::CatalogueDataSet data_;
    // The query is built once in initTestCase over data_'s store. Each ResultsModel receives the
    // same shared pointer.
    std::shared_ptr<const catalogue::RequirementQuery> query_;

    // Requirement bounds are keyed by field index, so each bound in the tests is written through
    // this lookup by name.
    std::size_t field(const char *name) const { return std::size_t(data_.fieldIndex(name)); }
    // Reads the stored number behind a model row through storedRow. Checks therefore compare
    // catalogue values, not the converted and formatted text a cell shows.
    double value(const ResultsModel &m, int row, const char *name) const
    {
        return query_->store().column(field(name))[m.storedRow(row)];
    }
    // Builds a requirement whose scope is an explicit list; the default list is three sections.
    // Passing {} gives an empty list, which means no standard ticked. That differs from the
    // nullopt scope at 673, which covers every standard.
    Requirement scoped(std::map<std::size_t, catalogue::Bound> bounds,
                       std::initializer_list<const char *> texts = {kBeamsB, kBeamsK, kAngles}) const
    {
        Requirement r{std::move(bounds), std::vector<std::string>{}};
        for (const char *t : texts)
            r.sections->push_back(catalogue::utf8ToCp1251(t));
        return r;
    }

private slots:
    void initTestCase()
    {
        // The C locale is the default, so displayed numbers use a dot. Tests that need the Russian
        // comma switch to it around single calls and switch back.
        QLocale::setDefault(QLocale::c());
        data_.open(catalogue::deliveredBlock());
        query_ = std::make_shared<const catalogue::RequirementQuery>(data_.store());
    }

    void listsLightestFirstWithUtilisation()
    {
        ResultsModel model(query_);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A fresh model has no bound and no scope, so it lists every stored row.
        QCOMPARE(model.rowCount(), int(query_->store().rowCount())); // no bound, no scope given: all

        // A Bound is {min, max} with an empty optional for the open side. H is stored in cm, so
        // the limit of 60 means 600 mm even though the header reads "h, мм".
        model.setRequirement(scoped({{field("Wx"), {500.0, {}}}, {field("H"), {{}, 60.0}}}));
        QVERIFY(model.rowCount() > 0);
        // inScope counts every row of the three sections before bounds are applied. The total of
        // 176 reappears at 688.
        QCOMPARE(model.inScope(), 37 + 18 + 121);
        QCOMPARE(model.columnCount(), 6); // mark, Марка, Стандарт, P, h, Wx in the grid's order
        // The header shows the unit bounds are typed in, not the stored unit. The next line shows
        // that Wx needs no conversion.
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("h, мм")); // as typed
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Wx, см³"));
        QCOMPARE(model.columnField(5), int(field("Wx")));
        // Every listed row meets both bounds, and rows run in ascending mass P when no column is
        // sorted.
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(value(model, row, "Wx") >= 500.0);
            QVERIFY(value(model, row, "H") <= 60.0);
            if (row > 0)
                QVERIFY(value(model, row - 1, "P") <= value(model, row, "P"));
        }
        // The lightest of the list is 35Б1: Wx 581.7 against 500 needed.
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("35Б1"));
        // The bound column shows the stored text, then the utilisation required/actual to two
        // decimals. For 35Б1, 500/581.7 = 0.8596 displays as "(0.86)".
        const double actual = value(model, 0, "Wx");
        const QString stored =
            QString::fromStdString(catalogue::cp1251ToUtf8(query_->store().text(model.storedRow(0), field("Wx"))));
        QCOMPARE(model.index(0, 5).data().toString(),
                 stored + QStringLiteral(" (") + QString::number(500.0 / actual, 'f', 2) + QStringLiteral(")"));
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("ГОСТ 26020-83 Б")); // the short name
        // The shortfall sentence is empty whenever rows are found.
        QVERIFY(model.shortfall().isEmpty());
    }

    void marksTheLightestOfEachCategory()
    {
        ResultsModel model(query_);
        // With the mass bound P ≤ 30 over the default sections, the first row of each category
        // carries LightestRole, and column 0 shows a star there.
        model.setRequirement(scoped({{field("P"), {{}, 30.0}}}));
        QStringList marked;
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, 0).data(ResultsModel::LightestRole).toBool()) {
                marked << model.index(row, 1).data().toString();
                QCOMPARE(model.index(row, 0).data().toString(), QStringLiteral("★"));
            }
        // The first angle and the first beam in mass order.
        QCOMPARE(marked, (QStringList{QStringLiteral("20x20x3"), QStringLiteral("10Б1")}));
        // Row 0 is the lightest overall, and its tooltip names its category «Уголки».
        QVERIFY(model.index(0, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("«Уголки»")));
    }

    void sortsByAnyColumnAndBack()
    {
        ResultsModel model(query_);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRequirement(scoped({{field("Wx"), {100.0, {}}}}));
        const int rows = model.rowCount();
        QVERIFY(rows > 10);
        // The persistent index and stored row are captured in mass order. After sorting,
        // first.row() must point at the same catalogue row in its new place.
        const QPersistentModelIndex first = model.index(0, 1);
        const std::size_t firstRow = model.storedRow(0);

        // With only a Wx bound, the columns are mark, Марка, Стандарт, P, Wx, so column 4 is Wx.
        model.sort(4, Qt::DescendingOrder); // Wx
        QCOMPARE(model.sortColumn(), 4);
        for (int row = 1; row < rows; ++row)
            QVERIFY(value(model, row - 1, "Wx") >= value(model, row, "Wx"));
        QCOMPARE(model.storedRow(first.row()), firstRow); // persistent indexes follow their rows

        // Designations sort as text, compared here with QString's operator<=.
        model.sort(1, Qt::AscendingOrder); // Марка, as text
        for (int row = 1; row < rows; ++row)
            QVERIFY(model.index(row - 1, 1).data().toString() <= model.index(row, 1).data().toString());

        // sort(-1) clears the column sort and returns to ascending mass.
        model.sort(-1);
        QCOMPARE(model.sortColumn(), -1);
        for (int row = 1; row < rows; ++row)
            QVERIFY(value(model, row - 1, "P") <= value(model, row, "P"));

        model.sort(4);
        // Setting a requirement, even the same one, drops the column sort. The first row returns
        // to the lightest seen at 645.
        model.setRequirement(model.requirement()); // a new requirement lists by mass again
        QCOMPARE(model.sortColumn(), -1);
        QCOMPARE(model.storedRow(0), firstRow);
    }

    void saysWhyNothingIsFound_data()
    {
        QTest::addColumn<Requirement>("requirement");
        QTest::addColumn<QString>("sentence");
        const std::size_t wx = field("Wx"), h = field("H");
        // A nullopt scope covers every standard. Wx ≥ 50000 exceeds every stored value, so the
        // sentence names the largest one found.
        Requirement all{{{wx, {50000.0, {}}}}, std::nullopt};
        QTest::newRow("one bound") << all
                                   << QStringLiteral("Ни один профиль в выбранных стандартах не имеет Wx ≥ 50000 см³; "
                                                     "наибольший — 1420x20.0; 30360 см³.");
        // With two bounds, the sentence names the one that excludes most among the rows the other
        // bound lets through. Among Б beams with h ≤ 300 mm, the largest Wx is 30Б2's 487.82.
        QTest::newRow("the bound that excludes most, among the rows the others allow")
            << scoped({{wx, {2000.0, {}}}, {h, {{}, 30.0}}}, {kBeamsB})
            << QStringLiteral("Ни один профиль в выбранных стандартах, отвечающий остальным границам, не имеет "
                              "Wx ≥ 2000 см³; наибольший из них — 30Б2; 487.82 см³.");
        // The maximum H of 5 cm is written as 50 мм. The smallest h among the К beams, 20К1's 195
        // мм, is quoted in the same unit.
        QTest::newRow("a maximum in mm") << scoped({{h, {{}, 5.0}}}, {kBeamsK})
                                         << QStringLiteral("Ни один профиль в выбранных стандартах не имеет h ≤ 50 мм; "
                                                           "наименьший — 20К1; 195 мм.");
        // A designation that is a number: "10, 100 мм" would read as one number with a comma.
        QTest::newRow("a designation that is a number")
            << scoped({{h, {{}, 4.0}}}, {"Швеллеры с уклоном полок по ГОСТ 8240-97"})
            << QStringLiteral("Ни один профиль в выбранных стандартах не имеет h ≤ 40 мм; наименьший — 5; 50 мм.");
        // Neither bound alone explains the empty list, so the sentence names the bound cutting
        // most. Wx cuts 176 of 176, the whole scope of 37 + 18 + 121.
        QTest::newRow("both leave nothing")
            << scoped({{wx, {50000.0, {}}}, {h, {{}, 1.0}}})
            << QStringLiteral("Ни один профиль в выбранных стандартах не отвечает всем "
                              "границам; больше всего отсекает Wx ≥ 50000 см³ (176 из 176).");
        QTest::newRow("no standard ticked") << scoped({}, {}) << QStringLiteral("Не выбран ни один стандарт.");
        // The section exists in the catalogue but holds no rows, which gets its own sentence.
        QTest::newRow("only empty standards")
            << scoped({}, {"Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76"})
            << QStringLiteral("В выбранных стандартах нет профилей.");
    }

    void saysWhyNothingIsFound()
    {
        QFETCH(Requirement, requirement);
        QFETCH(QString, sentence);
        ResultsModel model(query_);
        model.setRequirement(requirement);
        QCOMPARE(model.rowCount(), 0);
        // The actual sentence is printed before the comparison so that a mismatch shows it in
        // full, uncut by QCOMPARE.
        if (model.shortfall() != sentence)
            qWarning().noquote() << model.shortfall();
        QCOMPARE(model.shortfall(), sentence);
    }

    void refusesABadRequirementChangingNothing()
    {
        ResultsModel model(query_);
        model.setRequirement(scoped({{field("Wx"), {500.0, {}}}}));
        const int rows = model.rowCount();
        // A minimum above the maximum throws RequirementError, and so does the bound on Type at
        // 717.
        QVERIFY_THROWS_EXCEPTION(catalogue::RequirementError,
                                 model.setRequirement(scoped({{field("Wx"), {600.0, 500.0}}})));
        QVERIFY_THROWS_EXCEPTION(catalogue::RequirementError,
                                 model.setRequirement(scoped({{field("Type"), {1.0, {}}}})));
        // After both refusals, the rows and the stored Wx bound are still those of the requirement
        // set at 713.
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.requirement().bounds.at(field("Wx")).min, std::optional<double>(500.0));
    }

    void showsEachQuantityInTheUnitItIsTypedIn_data()
    {
        // Each row gives a field, its stored text, the parsed value, and the text expected in the
        // entry unit.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // H is stored in cm and shown in mm: 19.35 → 193.5. The following rows drop trailing zeros
        // (20.00 → 200) and keep every stored digit (10.231 → 102.31).
        QTest::newRow("cm to mm") << "H"
                                  << "19.35" << 19.35 << "193.5";
        QTest::newRow("trailing zeros go") << "H"
                                           << "20.00" << 20.0 << "200";
        QTest::newRow("below one cm") << "Ts"
                                      << "0.55" << 0.55 << "5.5";
        QTest::newRow("no fraction") << "B"
                                     << "20" << 20.0 << "200";
        QTest::newRow("every digit kept") << "B"
                                          << "10.231" << 10.231 << "102.31";
        QTest::newRow("a leading space") << "R"
                                         << " 0.6" << 0.6 << "6";
        // "1e1" is not a plain decimal, so the shown text comes from the value 10, giving 100.
        QTest::newRow("not a plain number") << "Tf"
                                            << "1e1" << 10.0 << "100";
        // Fields without conversion show the stored text unchanged, trailing zero included. I0x
        // keeps its cm in the same way.
        QTest::newRow("no conversion") << "Wx"
                                       << "581.70" << 581.7 << "581.70";
        QTest::newRow("radius of gyration stays in cm") << "I0x"
                                                        << "8.26" << 8.26 << "8.26";
    }

    void showsEachQuantityInTheUnitItIsTypedIn()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(double, value);
        QFETCH(QString, shown);
        const selection::Quantity *q = selection::quantityOf(field.toStdString());
        QVERIFY(q);
        // entryText takes both the stored text and the parsed value, so it has both available when
        // building what it shows.
        QCOMPARE(q->entryText(stored, value), shown);
    }

    // Results, their captions, the copy and the nothing-found line speak the unit the bounds
    // are typed in, with the locale's decimal separator on screen.
    void resultsInMillimetresWithTheLocalesSeparator()
    {
        // The Russian locale is active only while setRequirement runs and, at 771–774, while cells
        // are read. Numbers formatted outside those spans use the C locale.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        ResultsModel model(query_);
        // The bound s ≤ 1.0 cm makes the utilisation s/1.0 equal s itself. The expected "(…)" at
        // 776 is therefore just s to two decimals with a comma.
        model.setRequirement(scoped({{field("Wx"), {500.0, {}}}, {field("Ts"), {{}, 1.0}}}, {kBeamsB}));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("35Б1"));
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("s, мм"));
        const double s = value(model, 0, "Ts"), wx = value(model, 0, "Wx");
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const QString sShown = model.index(0, 4).data().toString();
        const QString wxShown = model.index(0, 5).data().toString();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(sShown, QLocale(QLocale::Russian).toString(s * 10, 'g', 6) + QStringLiteral(" (")
                             + QString::number(s, 'f', 2).replace(u'.', u',') + u')');
        // The Wx cell carries a comma and no dot at all, so neither the stored value nor its
        // utilisation kept the C-locale separator.
        QVERIFY2(wxShown.contains(u',') && !wxShown.contains(u'.'), qPrintable(wxShown));
        QCOMPARE(wxShown.section(u' ', 1),
                 QStringLiteral("(") + QString::number(500.0 / wx, 'f', 2).replace(u'.', u',') + u')');

        // The copied table has no mark column, so column 4 of the grid (s) is column 3 here. Its
        // text uses a dot, because the separator is chosen at copying time.
        const gridexport::Table t = model.table();
        QCOMPARE(t.captions.at(3), QStringLiteral("s, мм"));
        QCOMPARE(t.rows.front().at(3), QString::number(s * 10, 'g', 6)); // a dot: copying sets the separator

        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // The shortfall is built while the Russian locale is active, so its number keeps the comma
        // even after the locale is reset.
        model.setRequirement(scoped({{field("Wx"), {2000.0, {}}}, {field("H"), {{}, 30.0}}}, {kBeamsB}));
        QLocale::setDefault(QLocale::c());
        QVERIFY2(model.shortfall().endsWith(QStringLiteral("30Б2; 487,82 см³.")), qPrintable(model.shortfall()));
    }

    void notesLengthsLikelyTypedInMillimetres_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        // A length bound without a unit is read in cm. Values above 100 cm get a note suggesting
        // mm: 400 is flagged, while "h<=100" and "h<=400мм" are not.
        QTest::newRow("h in mm without a unit")
            << "Wx>=500 h<=400" << QStringLiteral("h без единицы — в сантиметрах (400 см); в мм пишите 400мм");
        // Two flagged bounds join into one note with "; ", and "400,5" is echoed with a dot.
        QTest::newRow("two") << "b>=150 h<=400,5"
                             << QStringLiteral("b без единицы — в сантиметрах (150 см); в мм пишите 150мм; "
                                               "h без единицы — в сантиметрах (400.5 см); в мм пишите 400.5мм");
        QTest::newRow("with a unit") << "h<=400мм" << QString();
        QTest::newRow("within a metre") << "h<=100" << QString();
        QTest::newRow("not a length") << "Wx>=500" << QString();
        QTest::newRow("no requirement") << "20Б1" << QString();
    }

    void notesLengthsLikelyTypedInMillimetres()
    {
        QFETCH(QString, text);
        QFETCH(QString, note);
        // The text goes to millimetreNote in CP1251 with the catalogue's fields. The last row is a
        // bare designation, not a requirement, and gets no note.
        QCOMPARE(selection::millimetreNote(catalogue::utf8ToCp1251(text.toStdString()), data_.fields()), note);
    }

    void tableForCopyingSplitsValueAndUtilisation()
    {
        ResultsModel model(query_);
        model.setRequirement(scoped({{field("Wx"), {500.0, {}}}}, {kBeamsB}));
        const gridexport::Table t = model.table();
        // The copied table drops the mark column and gives the utilisation its own numeric column
        // after Wx. Its value is 500/Wx to two decimals with a dot.
        QCOMPARE(t.captions,
                 (QStringList{QStringLiteral("Марка"), QStringLiteral("Стандарт"), QStringLiteral("P, кг/м"),
                              QStringLiteral("Wx, см³"), QStringLiteral("Wx: использование")}));
        QCOMPARE(t.numeric, (QList<bool>{false, false, true, true, true}));
        QCOMPARE(t.rows.size(), model.rowCount());
        QCOMPARE(t.rows.front().front(), QStringLiteral("35Б1"));
        QCOMPARE(t.rows.front().at(4), QString::number(500.0 / value(model, 0, "Wx"), 'f', 2));
    }

    void checkListsOnlyThePassingProfiles()
    {
        ResultsModel model(query_);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Columns of ГОСТ 26020 К, 6 m about both axes, N = 2000 kN, С255. A ≥ N/Ry asks for
        // 83.3 cm², which 26К2, 26К3 and 30К1 have; all three buckle about y. 30К2 (A = 122.7 cm²,
        // t = 15.5 mm: Ry = 240 MPa): λy = 79.5, λ̄ = 79.5·√(240/206000) = 2.714, type b:
        // δ = 9.87·(1 − 0.04 + 0.09·2.714) + 2.714² = 19.25, φ = 0.5·(19.25 − √(19.25² −
        // 39.48·7.363))/7.363 = 0.700; u = 2000/(0.700·122.7·24) = 0.97.
        model.setRequirement(scoped({{field("A"), {2000.0 / 24.0, {}}}}, {kBeamsK}), column(2000.0, 6.0));
        // Of 18 К beams, 13 meet the A bound, which 878 confirms once the member is dropped. Three
        // of those fail the check, leaving 10 listed.
        QCOMPARE(model.inScope(), 18);
        QCOMPARE(model.failingCheck(), 3); // 26К2, 26К3, 30К1 meet the bound and fail
        QCOMPARE(model.notChecked(), 0);
        QCOMPARE(model.rowCount(), 10);
        // With a member, column 4 holds utilisation and column 5 the governing check. Neither maps
        // to a catalogue field, so columnField(4) is −1, and the A bound moves to column 6.
        QCOMPARE(model.utilisationColumn(), 4);
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Использование"));
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Проверка"));
        QCOMPARE(model.columnField(4), -1);
        QCOMPARE(model.columnField(6), int(field("A")));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("30К2"));
        QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("0.97"));
        QCOMPARE(model.index(0, 5).data().toString(), QStringLiteral("Устойчивость при центральном сжатии"));
        // The tooltip lists each check with its clause and utilisation, marks the governing one,
        // and ends with what is not checked. Every line must fit in 90 characters.
        const QString tip = model.index(0, 4).data(Qt::ToolTipRole).toString();
        for (const QString &line :
             {QStringLiteral("Сталь С255, табл. В.5, t = 15.5 мм: Ry = 240 МПа"),
              QStringLiteral("Прочность при центральном сжатии, п. 7.1.1: 0.68"),
              QStringLiteral("Устойчивость при центральном сжатии, п. 7.1.3: 0.97 (φ = 0.7, ось y) — "
                             "определяет"),
              QStringLiteral("Не проверяется: ")})
            QVERIFY2(tip.contains(line), qPrintable(tip));
        // The tooltip stays narrow: the list of what is not checked is wrapped.
        for (const QString &line : tip.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 90, qPrintable(line));
        // Only passing rows are listed, so 30К1, one of the three failures, is absent.
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(model.checkResult(row)->passes());
            QVERIFY(model.index(row, 1).data().toString() != QStringLiteral("30К1"));
        }

        // The utilisation column sorts by the numeric utilisation of checkResult, not by the
        // displayed text.
        model.sort(4, Qt::AscendingOrder);
        for (int row = 1; row < model.rowCount(); ++row)
            QVERIFY(model.checkResult(row - 1)->utilisation <= model.checkResult(row)->utilisation);

        const gridexport::Table t = model.table();
        QCOMPARE(t.captions.mid(0, 5),
                 (QStringList{QStringLiteral("Марка"), QStringLiteral("Стандарт"), QStringLiteral("P, кг/м"),
                              QStringLiteral("Использование"), QStringLiteral("Проверка")}));
        // In the copied table, utilisation is numeric but the check's name is not.
        QCOMPARE(t.numeric.mid(0, 5), (QList<bool>{false, false, true, true, false}));
        // rowOf maps a stored row back to its grid row, here the first row. The copied cell must
        // equal the displayed utilisation text.
        const int first = model.rowOf(model.storedRow(0));
        QCOMPARE(t.rows.at(first).at(3), model.index(first, 4).data().toString());

        // requirement() returns the bounds without the member, so resetting it drops the check.
        // The list goes back to the 13 rows meeting the bound, and checkResult is empty.
        model.setRequirement(model.requirement()); // no member: the bounds alone, no check columns
        QCOMPARE(model.rowCount(), 13);
        QCOMPARE(model.utilisationColumn(), -1);
        QCOMPARE(model.failingCheck(), 0);
        QVERIFY(!model.checkResult(0));
    }

    // Pairs in scope: every equal angle of the catalogue doubled, lightest first, bounded by
    // the pair's own values; a bound a pair has no value of is left out for them.
    void pairsJoinTheScope()
    {
        using sections::Arrangement;
        ResultsModel model(query_);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // T pairs on a 12 mm gusset. The empty scope list at 892 means no single sections, so only
        // pairs are listed.
        const selection::PairScope tee{Arrangement::Tee, 12.0};
        model.setRequirement(scoped({{field("Iy"), {600.0, {}}}, {field("H"), {{}, 6.0}}}, {}), {}, tee);
        // The angles of both standards of equal angles, nothing else.
        QCOMPARE(model.inScope(), int(query_->scopeSize(scoped({}, {kAngles, kAnglesEn}))));
        // The h bound has no pair value, so it is reported as left out rather than applied.
        QCOMPARE(model.pairLeftOut(), QStringList{QStringLiteral("h")});
        QVERIFY(model.rowCount() > 0);
        const int iy = 5, h = 4;
        QCOMPARE(model.headerData(iy, Qt::Horizontal).toString(), QStringLiteral("Iy, см⁴"));
        double mass = 0.0;
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(model.isPair(row));
            QVERIFY(model.index(row, 1).data().toString().startsWith(QStringLiteral("2 ∟ ")));
            QVERIFY(model.index(row, iy).data(ResultsModel::SortRole).toDouble() >= 600.0);
            // The h column shows a dash for every pair, since the bound was not applied to them.
            QCOMPARE(model.index(row, h).data().toString(), QStringLiteral("—")); // left out, not applied
            // Mass is compared through SortRole, which gives the raw number rather than the
            // displayed text.
            const double p = model.index(row, 3).data(ResultsModel::SortRole).toDouble();
            QVERIFY(p >= mass);
            mass = p;
        }
        // The worked example: 2 ∟ 100x8 on a 12 mm gusset has Iy = 644.644 cm⁴; 100x7 stays below 600.
        const auto angle = [&](const char *marka) {
            for (std::size_t row = 0; row < query_->store().rowCount(); ++row)
                if (catalogue::cp1251ToUtf8(query_->store().text(row, field("Marka"))) == marka
                    && catalogue::cp1251ToUtf8(query_->store().text(row, field("Type"))) == kAngles)
                    return row;
            return std::size_t(-1);
        };
        // rowOfPair looks up the grid row of the pair made from a stored angle. At 926 it returns
        // −1 for 100x7, whose pair falls short of Iy ≥ 600.
        const int row = model.rowOfPair(angle("100x100x8"));
        QVERIFY(row >= 0);
        QCOMPARE(model.index(row, 1).data().toString(), QStringLiteral("2 ∟ 100x100x8, a = 12"));
        QCOMPARE(model.index(row, 2).data().toString(), QStringLiteral("ГОСТ 8509-93"));
        QVERIFY(model.index(row, 2).data(Qt::ToolTipRole).toString().contains(kAngles));
        QVERIFY(std::abs(model.index(row, iy).data(ResultsModel::SortRole).toDouble() - 644.644) < 0.01);
        // Iy 644.644 shows to two decimals with the utilisation 600/644.644 = 0.93.
        QCOMPARE(model.index(row, iy).data().toString(), QStringLiteral("644.64 (0.93)"));
        QCOMPARE(model.storedRow(row), angle("100x100x8"));
        // The single angle is out of scope, so rowOf finds nothing even though its pair is listed.
        QCOMPARE(model.rowOf(angle("100x100x8")), -1); // the single angle is not in scope
        QCOMPARE(model.rowOfPair(angle("100x100x7")), -1);

        // With the angles' section ticked too, singles and pairs stand in one mass order, each
        // kind's lightest marked.
        model.setRequirement(scoped({{field("P"), {{}, 30.0}}}, {kAngles}), {}, tee);
        // With the ГОСТ angles ticked, each of them counts twice, once single and once as a pair.
        // The EN angles count once, as pairs only.
        QCOMPARE(model.inScope(),
                 int(query_->scopeSize(scoped({}, {kAngles})) * 2 + query_->scopeSize(scoped({}, {kAnglesEn}))));
        // P has a value for pairs too, so no bound is left out.
        QVERIFY(model.pairLeftOut().isEmpty());
        int singles = 0, pairs = 0;
        QStringList marked;
        for (int r = 0; r < model.rowCount(); ++r) {
            (model.isPair(r) ? pairs : singles) += 1;
            if (model.index(r, 0).data(ResultsModel::LightestRole).toBool())
                marked << model.index(r, 1).data().toString() + " "
                              + model.index(r, 0).data(Qt::ToolTipRole).toString();
            if (r > 0)
                QVERIFY(model.index(r - 1, 3).data(ResultsModel::SortRole).toDouble()
                        <= model.index(r, 3).data(ResultsModel::SortRole).toDouble());
        }
        QVERIFY(singles > 0 && pairs > 0);
        // Each category's lightest is marked, singles as «Уголки» and pairs as «Составные
        // сечения». The pair's designation carries an L prefix that the single's lacks.
        QCOMPARE(marked,
                 (QStringList{QStringLiteral("20x20x3 Самый лёгкий в категории «Уголки»"),
                              QStringLiteral("2 ∟ L20x20x3, a = 12 Самый лёгкий в категории «Составные сечения»")}));

        // The box holds the channels whose flanges fit its width.
        model.setRequirement(scoped({}, {}), {}, selection::PairScope{Arrangement::ChannelsBox, 150.0});
        QVERIFY(model.rowCount() > 0);
        for (int r = 0; r < model.rowCount(); ++r) {
            QVERIFY(model.index(r, 1).data().toString().endsWith(QStringLiteral(" коробкой, B = 150")));
            QVERIFY(query_->store().column(field("B"))[model.storedRow(r)] * 2 <= 15.0);
        }
        const int channels = int(query_->scopeSize(scoped(
            {},
            {"Швеллеры с уклоном полок по ГОСТ 8240-97", kChannelsP,
             "Швеллеры гнутые из стали С235-С245 по ГОСТ 8278-83", "Швеллеры гнутые из стали С255-С375 по ГОСТ 8278-83",
             "Швеллеры с уклоном полок UPN по EN 10365", "Швеллеры с параллельными гранями полок UPE по EN 10365"})));
        // Some channels are in scope but not all of them, so the width rule excludes some.
        QVERIFY(model.inScope() > 0 && model.inScope() < channels); // the wide ones left out
        const gridexport::Table t = model.table();
        QCOMPARE(t.rows.front().front(), model.index(0, 1).data().toString());

        // A bound no pair meets: the shortfall names both.
        model.setRequirement(scoped({{field("A"), {100000.0, {}}}}, {}), {}, tee);
        QCOMPARE(model.rowCount(), 0);
        // When a pair scope is present, the sentence names both profiles and composite sections.
        QCOMPARE(model.shortfall(), QStringLiteral("Ни один профиль в выбранных стандартах и ни одно составное сечение "
                                                   "не отвечает всем границам."));
    }

    // Pairs are checked as pairs in compression and tension; in bending they are not.
    void checksPairs()
    {
        using sections::Arrangement;
        ResultsModel model(query_);
        const selection::PairScope tee{Arrangement::Tee, 10.0};
        // A truss strut: 300 kN, 3 m both ways, С255. A single 100x8 angle (A = 15.6 cm²)
        // cannot carry it; the lightest T that passes is heavier than one angle of its size.
        model.setRequirement(scoped({}, {kAngles}), column(300.0, 3.0), tee);
        QVERIFY(model.rowCount() > 0);
        bool pairListed = false;
        for (int r = 0; r < model.rowCount(); ++r) {
            QVERIFY(model.checkResult(r)->passes());
            pairListed = pairListed || model.isPair(r);
        }
        QVERIFY(pairListed);
        // Index of the first pair in mass order. The test has already shown at 988 that one
        // exists.
        const int first = [&] {
            for (int r = 0; r < model.rowCount(); ++r)
                if (model.isPair(r))
                    return r;
            return -1;
        }();
        // It buckles as a tee: type c about both axes.
        const design::Result *r = model.checkResult(first);
        // A T of two angles is checked about both axes with buckling curve type c.
        QCOMPARE(r->stability.axisCount, std::size_t(2));
        QCOMPARE(r->stability.axes[0].type, design::SectionType::C);
        QCOMPARE(r->stability.axes[1].type, design::SectionType::C);

        design::Member beam;
        beam.kind = design::MemberKind::Bending;
        beam.steel = *design::Steel::grade("С255");
        beam.M = 1.0;
        // In bending no pair is checked, so nothing is listed. Every in-scope pair counts as not
        // checked, with one shared reason.
        model.setRequirement(scoped({}, {}), beam, tee);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.notChecked(), model.inScope());
        QCOMPARE(model.notCheckedReason(), QStringLiteral("изгиб составных сечений из двух профилей не проверяется"));
    }

    void checkSaysWhyNothingPasses_data()
    {
        // Each row gives the force and grade for 6 m К columns, the listed and not-checked counts,
        // the not-checked reason, and the sentence.
        QTest::addColumn<double>("force");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("notChecked");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("sentence");
        // 40К5 at 8000 kN: 4 × its 0.283 at 2000 kN.
        QTest::newRow("all fail") << 8000.0 << "С255" << 0 << 0 << QString()
                                  << QStringLiteral(
                                         "Ни один профиль в выбранных стандартах не проходит проверку; ближе "
                                         "всех — 40К5 (ГОСТ 26020-83 К): устойчивость при центральном "
                                         "сжатии, п. 7.1.3, использование 1.13.");
        // В.5 gives С345К up to 10 mm: only 20К1 has so thin a flange. The reason shown is the
        // largest group's (two flanges of 12 mm, not the lightest row's single 11.5 mm; a tie
        // goes to the first reason in order).
        QTest::newRow("thick flanges not checked")
            << 100.0 << "С345К" << 1 << 17 << QStringLiteral("С345К не имеет Ry для t = 12 мм в таблице В.5 и др.")
            << QString();
        // С255Б lacks a В.5 entry, so none of the 18 can be checked. With nothing listed, the
        // sentence repeats that reason.
        QTest::newRow("a grade of the В.4 table only")
            << 100.0 << "С255Б" << 0 << 18 << QStringLiteral("С255Б нет в таблице В.5")
            << QStringLiteral("Ни один профиль в выбранных стандартах не удалось проверить: С255Б нет в таблице В.5.");
    }

    void checkSaysWhyNothingPasses()
    {
        QFETCH(double, force);
        QFETCH(QString, grade);
        QFETCH(int, listed);
        QFETCH(int, notChecked);
        QFETCH(QString, reason);
        QFETCH(QString, sentence);
        ResultsModel model(query_);
        // QFETCH gives the grade as a QString, but column takes a char pointer, so it is passed as
        // UTF-8. The temporary lives until the call ends.
        model.setRequirement(scoped({}, {kBeamsK}), column(force, 6.0, grade.toUtf8().constData()));
        QCOMPARE(model.rowCount(), listed);
        QCOMPARE(model.notChecked(), notChecked);
        QCOMPARE(model.notCheckedReason(), reason);
        QCOMPARE(model.shortfall(), sentence);
    }

    void refusesABadMemberChangingNothing()
    {
        ResultsModel model(query_);
        model.setRequirement(scoped({}, {kBeamsK}), column(2000.0, 6.0));
        // lx = 0 makes setRequirement throw std::invalid_argument. The model then keeps its
        // earlier 10 rows and member.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model.setRequirement(scoped({}), column(2000.0, 0.0)));
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.member()->lx, 6.0);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since the models are driven only
// through their data and sort calls.
QTEST_GUILESS_MAIN(ResultsModelTest)
#include "tst_resultsmodel.moc"
