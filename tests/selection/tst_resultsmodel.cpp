// The results model over the delivered catalogue, checked by Qt's model tester while the
// requirement changes and the rows are sorted.

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTest>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "catalogue/delivered.h"
#include "quantities.h"
#include "resultsmodel.h"

using catalogue::Requirement;
Q_DECLARE_METATYPE(catalogue::Requirement)
using selection::ResultsModel;

namespace {

const char *const kBeamsB = "Двутавры нормальные (Б) по ГОСТ 26020-83";
const char *const kBeamsK = "Двутавры колонные по ГОСТ 26020-83";
const char *const kAngles = "Уголки равнополочные по ГОСТ 8509-93";

} // namespace

class ResultsModelTest : public QObject {
    Q_OBJECT

    catalogue::CatalogueDataSet data_;
    std::shared_ptr<const catalogue::RequirementQuery> query_;

    std::size_t field(const char *name) const { return std::size_t(data_.fieldIndex(name)); }
    double value(const ResultsModel &m, int row, const char *name) const
    {
        return query_->store().column(field(name))[m.storedRow(row)];
    }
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
        QLocale::setDefault(QLocale::c());
        data_.open(catalogue::deliveredBlock());
        query_ = std::make_shared<const catalogue::RequirementQuery>(data_.store());
    }

    void listsLightestFirstWithUtilisation()
    {
        ResultsModel model(query_);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), int(query_->store().rowCount())); // no bound, no scope given: all

        model.setRequirement(scoped({{field("Wx"), {500.0, {}}}, {field("H"), {{}, 60.0}}}));
        QVERIFY(model.rowCount() > 0);
        QCOMPARE(model.inScope(), 37 + 18 + 121);
        QCOMPARE(model.columnCount(), 6); // mark, Марка, Стандарт, P, h, Wx in the grid's order
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("h, мм")); // as typed
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Wx, см³"));
        QCOMPARE(model.columnField(5), int(field("Wx")));
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(value(model, row, "Wx") >= 500.0);
            QVERIFY(value(model, row, "H") <= 60.0);
            if (row > 0)
                QVERIFY(value(model, row - 1, "P") <= value(model, row, "P"));
        }
        // The lightest of the list is 35Б1: Wx 581.7 against 500 needed.
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("35Б1"));
        const double actual = value(model, 0, "Wx");
        const QString stored =
            QString::fromStdString(catalogue::cp1251ToUtf8(query_->store().text(model.storedRow(0), field("Wx"))));
        QCOMPARE(model.index(0, 5).data().toString(),
                 stored + QStringLiteral(" (") + QString::number(500.0 / actual, 'f', 2) + QStringLiteral(")"));
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("ГОСТ 26020-83 Б")); // the short name
        QVERIFY(model.shortfall().isEmpty());
    }

    void marksTheLightestOfEachCategory()
    {
        ResultsModel model(query_);
        model.setRequirement(scoped({{field("P"), {{}, 30.0}}}));
        QStringList marked;
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, 0).data(ResultsModel::LightestRole).toBool()) {
                marked << model.index(row, 1).data().toString();
                QCOMPARE(model.index(row, 0).data().toString(), QStringLiteral("★"));
            }
        // The first angle and the first beam in mass order.
        QCOMPARE(marked, (QStringList{QStringLiteral("20x20x3"), QStringLiteral("10Б1")}));
        QVERIFY(model.index(0, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("«Уголки»")));
    }

    void sortsByAnyColumnAndBack()
    {
        ResultsModel model(query_);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRequirement(scoped({{field("Wx"), {100.0, {}}}}));
        const int rows = model.rowCount();
        QVERIFY(rows > 10);
        const QPersistentModelIndex first = model.index(0, 1);
        const std::size_t firstRow = model.storedRow(0);

        model.sort(4, Qt::DescendingOrder); // Wx
        QCOMPARE(model.sortColumn(), 4);
        for (int row = 1; row < rows; ++row)
            QVERIFY(value(model, row - 1, "Wx") >= value(model, row, "Wx"));
        QCOMPARE(model.storedRow(first.row()), firstRow); // persistent indexes follow their rows

        model.sort(1, Qt::AscendingOrder); // Марка, as text
        for (int row = 1; row < rows; ++row)
            QVERIFY(model.index(row - 1, 1).data().toString() <= model.index(row, 1).data().toString());

        model.sort(-1);
        QCOMPARE(model.sortColumn(), -1);
        for (int row = 1; row < rows; ++row)
            QVERIFY(value(model, row - 1, "P") <= value(model, row, "P"));

        model.sort(4);
        model.setRequirement(model.requirement()); // a new requirement lists by mass again
        QCOMPARE(model.sortColumn(), -1);
        QCOMPARE(model.storedRow(0), firstRow);
    }

    void saysWhyNothingIsFound_data()
    {
        QTest::addColumn<Requirement>("requirement");
        QTest::addColumn<QString>("sentence");
        const std::size_t wx = field("Wx"), h = field("H");
        Requirement all{{{wx, {50000.0, {}}}}, std::nullopt};
        QTest::newRow("one bound") << all
                                   << QStringLiteral("Ни один профиль в выбранных стандартах не имеет Wx ≥ 50000 см³; "
                                                     "наибольший — 1420x20.0; 30360 см³.");
        QTest::newRow("the bound that excludes most, among the rows the others allow")
            << scoped({{wx, {2000.0, {}}}, {h, {{}, 30.0}}}, {kBeamsB})
            << QStringLiteral("Ни один профиль в выбранных стандартах, отвечающий остальным границам, не имеет "
                              "Wx ≥ 2000 см³; наибольший из них — 30Б2; 487.82 см³.");
        QTest::newRow("a maximum in mm") << scoped({{h, {{}, 5.0}}}, {kBeamsK})
                                         << QStringLiteral("Ни один профиль в выбранных стандартах не имеет h ≤ 50 мм; "
                                                           "наименьший — 20К1; 195 мм.");
        // A designation that is a number: "10, 100 мм" would read as one number with a comma.
        QTest::newRow("a designation that is a number")
            << scoped({{h, {{}, 4.0}}}, {"Швеллеры с уклоном полок по ГОСТ 8240-97"})
            << QStringLiteral("Ни один профиль в выбранных стандартах не имеет h ≤ 40 мм; наименьший — 5; 50 мм.");
        QTest::newRow("both leave nothing")
            << scoped({{wx, {50000.0, {}}}, {h, {{}, 1.0}}})
            << QStringLiteral("Ни один профиль в выбранных стандартах не отвечает всем "
                              "границам; больше всего отсекает Wx ≥ 50000 см³ (176 из 176).");
        QTest::newRow("no standard ticked") << scoped({}, {}) << QStringLiteral("Не выбран ни один стандарт.");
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
        if (model.shortfall() != sentence)
            qWarning().noquote() << model.shortfall();
        QCOMPARE(model.shortfall(), sentence);
    }

    void refusesABadRequirementChangingNothing()
    {
        ResultsModel model(query_);
        model.setRequirement(scoped({{field("Wx"), {500.0, {}}}}));
        const int rows = model.rowCount();
        QVERIFY_THROWS_EXCEPTION(catalogue::RequirementError,
                                 model.setRequirement(scoped({{field("Wx"), {600.0, 500.0}}})));
        QVERIFY_THROWS_EXCEPTION(catalogue::RequirementError,
                                 model.setRequirement(scoped({{field("Type"), {1.0, {}}}})));
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.requirement().bounds.at(field("Wx")).min, std::optional<double>(500.0));
    }

    void showsEachQuantityInTheUnitItIsTypedIn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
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
        QTest::newRow("not a plain number") << "Tf"
                                            << "1e1" << 10.0 << "100";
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
        QCOMPARE(q->entryText(stored, value), shown);
    }

    // Results, their captions, the copy and the nothing-found line speak the unit the bounds
    // are typed in, with the locale's decimal separator on screen.
    void resultsInMillimetresWithTheLocalesSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        ResultsModel model(query_);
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
        QVERIFY2(wxShown.contains(u',') && !wxShown.contains(u'.'), qPrintable(wxShown));
        QCOMPARE(wxShown.section(u' ', 1),
                 QStringLiteral("(") + QString::number(500.0 / wx, 'f', 2).replace(u'.', u',') + u')');

        const gridexport::Table t = model.table();
        QCOMPARE(t.captions.at(3), QStringLiteral("s, мм"));
        QCOMPARE(t.rows.front().at(3), QString::number(s * 10, 'g', 6)); // a dot: copying sets the separator

        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        model.setRequirement(scoped({{field("Wx"), {2000.0, {}}}, {field("H"), {{}, 30.0}}}, {kBeamsB}));
        QLocale::setDefault(QLocale::c());
        QVERIFY2(model.shortfall().endsWith(QStringLiteral("30Б2; 487,82 см³.")), qPrintable(model.shortfall()));
    }

    void notesLengthsLikelyTypedInMillimetres_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("h in mm without a unit")
            << "Wx>=500 h<=400" << QStringLiteral("h без единицы — в сантиметрах (400 см); в мм пишите 400мм");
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
        QCOMPARE(selection::millimetreNote(catalogue::utf8ToCp1251(text.toStdString()), data_.fields()), note);
    }

    void tableForCopyingSplitsValueAndUtilisation()
    {
        ResultsModel model(query_);
        model.setRequirement(scoped({{field("Wx"), {500.0, {}}}}, {kBeamsB}));
        const gridexport::Table t = model.table();
        QCOMPARE(t.captions,
                 (QStringList{QStringLiteral("Марка"), QStringLiteral("Стандарт"), QStringLiteral("P, кг/м"),
                              QStringLiteral("Wx, см³"), QStringLiteral("Wx: использование")}));
        QCOMPARE(t.numeric, (QList<bool>{false, false, true, true, true}));
        QCOMPARE(t.rows.size(), model.rowCount());
        QCOMPARE(t.rows.front().front(), QStringLiteral("35Б1"));
        QCOMPARE(t.rows.front().at(4), QString::number(500.0 / value(model, 0, "Wx"), 'f', 2));
    }
};

QTEST_GUILESS_MAIN(ResultsModelTest)
#include "tst_resultsmodel.moc"
