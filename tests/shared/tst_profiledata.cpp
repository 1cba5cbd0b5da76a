// What a card lists for a profile: the groups, the catalogue's own texts for its stored
// quantities, the rows that apply to the section and only those.

#include <stdexcept>

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QTest>
#include <QTreeWidget>

#include "cardactions.h"
#include "catalogue/catalogue.h"
#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "examples.h"
#include "profiledata.h"
#include "propertyrows.h"
#include "profiledrawing.h"
#include "sections/extended.h"
#include "storedprofile.h"
#include "windowdriver.h"

// Registers both types with the meta-type system so QTest::addColumn and QFETCH can carry them
// through the data tables.
Q_DECLARE_METATYPE(sections::Kind)
Q_DECLARE_METATYPE(sections::Dimensions)

namespace {

// Returns the group titles in the order propertyGroups gives them, so a test can check both which
// groups appear and which one comes first.
QStringList titles(const std::vector<card::PropertyGroup> &groups)
{
    QStringList list;
    for (const card::PropertyGroup &group : groups)
        list << group.title;
    return list;
}

} // namespace

class ProfileDataTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each case starts under the same
    // setting.
    void init() { testsupport::failOnWarnings(); }

    void listsEveryQuantity_data()
    {
        QTest::addColumn<sections::Kind>("kind");
        QTest::addColumn<sections::Dimensions>("dimensions");
        for (const Example &example : everyFamily())
            QTest::newRow(example.name) << example.kind << example.dimensions;
    }

    // Each stored quantity reads as the catalogue writes it, each extended one is there
    // exactly when the engine gives it, and every row has a unit or a meaning to show.
    void listsEveryQuantity()
    {
        QFETCH(sections::Kind, kind);
        QFETCH(sections::Dimensions, dimensions);
        // Only the kind and the dimensions are set; the other three members are left
        // value-initialised.
        const card::ProfileData profile{kind, dimensions, {}, {}, {}};
        const auto groups = card::propertyGroups(profile);

        // computeRow returns one text per entry of valueFields, in that order. A stored key's
        // expected value is therefore the text at the key's position in valueFields, trimmed: for
        // the key at position 2 it is texts[2].
        const sections::RowTexts texts = sections::computeRow(kind, dimensions);
        for (const sections::QuantityInfo &info : sections::storedQuantities) {
            const card::PropertyRow *row = findProperty(groups, QString::fromUtf8(info.key.data(), info.key.size()));
            QVERIFY(row != nullptr);
            const auto field = std::find(sections::valueFields.begin(), sections::valueFields.end(), info.key);
            QCOMPARE(row->value,
                     QString::fromStdString(texts[std::size_t(field - sections::valueFields.begin())]).trimmed());
        }
        // An extended quantity must have a row exactly when extendedValues holds a value for its
        // key, so a missing value must hide the row rather than show an empty one.
        const sections::ExtendedValues extended = sections::extendedValues(kind, dimensions);
        for (const sections::QuantityInfo &info : sections::extendedQuantities) {
            const card::PropertyRow *row = findProperty(groups, QString::fromUtf8(info.key.data(), info.key.size()));
            QCOMPARE(row != nullptr, extended.value(info.key).has_value());
        }
        for (const sections::DimensionSpec &spec : sections::kindDimensions(kind))
            QVERIFY(findProperty(groups, QString::fromUtf8(spec.name.data(), spec.name.size())) != nullptr);
        // No group may be empty, and every row needs a meaning, a symbol and a value; the row's
        // key names any row that lacks a meaning.
        for (const card::PropertyGroup &group : groups) {
            QVERIFY(!group.rows.empty());
            for (const card::PropertyRow &row : group.rows) {
                QVERIFY2(!row.meaning.isEmpty(), qPrintable(row.key));
                QVERIFY(!row.symbol.isEmpty() && !row.value.isEmpty());
            }
        }
        QCOMPARE(titles(groups).first(), QStringLiteral("Геометрия"));
        QVERIFY(titles(groups).contains(QStringLiteral("Относительно оси x")));
    }

    // Principal axes belong to sections with a product of inertia: angles and Z, not beams.
    void principalAxesOnlyWhereTheyDifferFromXY()
    {
        // Scans every sample; only the two angles and the Z section must get a principal-axes
        // group.
        const auto examples = ::everyFamily();
        for (const Example &example : examples) {
            const auto groups = card::propertyGroups({example.kind, example.dimensions, {}, {}, {}});
            const bool expected = example.kind == sections::Kind::EqualAngle
                                  || example.kind == sections::Kind::UnequalAngle
                                  || example.kind == sections::Kind::ZSection;
            QVERIFY2(titles(groups).contains(QStringLiteral("Главные оси")) == expected, example.name);
        }
    }

    // A size too large for the catalogue's fields is still written, by magnitude.
    void aHugeTypedSizeIsWrittenToo()
    {
        // Sizes of 10000 and 4000 mm make computeRow throw. propertyGroups must still return an Ix
        // row with text, so it cannot rest on computeRow alone here.
        const card::ProfileData huge{sections::Kind::IBeamParallel,
                                     {{"h", 10000}, {"b", 10000}, {"s", 4000}, {"t", 4000}, {"r", 0}},
                                     {},
                                     {},
                                     {}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, sections::computeRow(huge.kind, huge.dimensions));
        const auto groups = card::propertyGroups(huge);
        QVERIFY(findProperty(groups, "Ix") != nullptr);
        QVERIFY(!findProperty(groups, "Ix")->value.isEmpty());
    }

    void impossibleDimensionsThrow()
    {
        // A zero thickness is no section, and propertyGroups throws invalid_argument instead of
        // returning groups.
        const card::ProfileData bad{
            sections::Kind::EqualAngle, {{"b", 100}, {"t", 0}, {"R", 12}, {"r", 4}}, {}, {}, {}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, card::propertyGroups(bad));
    }

    // On screen, on the sheet and on the drawing a card writes numbers with the locale's
    // decimal separator; the values themselves keep the catalogue's point.
    void numbersUseTheLocalesDecimalSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        // Russian writes a comma and C a point, so the two rows check both directions.
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << ",";
        QTest::newRow("C") << QLocale::c() << ".";
    }

    void numbersUseTheLocalesDecimalSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        const QString other = separator == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
        const Example example = everyFamily().at(1); // 100x63x6: r 3.3 mm
        const auto groups = card::propertyGroups({example.kind, example.dimensions, {}, {}, {}});
        // The groups are built before the locale changes, and the raw value of A keeps the
        // catalogue's point whatever locale later shows it.
        QVERIFY(findProperty(groups, "A")->value.contains(u'.'));

        // Only the tree and the drawing are made under the test locale. The default goes back to C
        // before any check runs, so a failing check cannot leave the locale changed for later
        // tests.
        QLocale::setDefault(locale);
        QTreeWidget tree;
        card::showProperties(&tree, groups);
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        {
            QSvgGenerator generator;
            generator.setOutputDevice(&svg);
            generator.setViewBox(QRect(0, 0, 600, 600));
            QPainter painter(&generator);
            card::ProfileDrawing(example.kind, example.dimensions).paint(painter, QRectF(0, 0, 600, 600));
        }
        QLocale::setDefault(QLocale::c());

        // Counts the top-level values that carry the separator. Requiring more than five keeps the
        // check from passing on a tree that shows hardly any decimals.
        int decimals = 0;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QString value = tree.topLevelItem(i)->text(1);
            QVERIFY2(!value.contains(other), qPrintable(value));
            decimals += value.contains(separator);
        }
        QVERIFY(decimals > 5);
        // The drawing's label for the 3.3 mm radius must carry the locale's separator too; on
        // failure the first 4000 bytes of the SVG are printed.
        QVERIFY2(svg.data().contains(QStringLiteral("r = 3%13").arg(separator).toUtf8()), svg.data().left(4000));
    }

    // It and Sy follow the profile's rules, and their tooltips name the formula: the
    // family's for a typed profile, the standard's own for a stored row of 33–42.
    void itAndSyNameTheFormulaTheyFollow()
    {
        // For these sizes the family's formulas give It = 1.3·(2·300·19³ + 262·11³)/3 ≈ 1934453
        // mm⁴, written 193.45 in cm⁴. They also give Sy = 19·300²/4 = 427500 mm³, written 427.50
        // in cm³.
        const sections::Dimensions heb300 = {{"h", 300}, {"b", 300}, {"s", 11}, {"t", 19}, {"r", 27}};
        card::ProfileData typed{sections::Kind::IBeamParallel, heb300, {}, {}, {}};
        const auto meaningOf = [](const auto &groups, const char *key) { return findProperty(groups, key)->meaning; };
        const auto family = card::propertyGroups(typed);
        QCOMPARE(findProperty(family, "It")->value, QStringLiteral("193.45"));
        QCOMPARE(findProperty(family, "Sy")->value, QStringLiteral("427.50"));
        QVERIFY(
            meaningOf(family, "It").endsWith(QStringLiteral("\nIt = 1,3·(2·b·t³ + (h − 2t)·s³)/3, без закруглений")));
        QVERIFY(meaningOf(family, "Sy").endsWith(QStringLiteral("\nSy = t·b²/4: только полки")));
        // Only It and Sy append a formula line after a newline; the meaning of Ix stays a single
        // line.
        QVERIFY(!meaningOf(family, "Ix").contains(QLatin1Char('\n')));

        // Switching to the root-fillet torsion rule and the half-section Sy rule changes It to
        // 185.05 and changes both tooltips, while Ix keeps its value.
        typed.rules = {sections::TorsionRule::RootFillets, sections::SyRule::HalfSection};
        const auto own = card::propertyGroups(typed);
        QCOMPARE(findProperty(own, "It")->value, QStringLiteral("185.05"));
        QVERIFY(meaningOf(own, "It").contains(QStringLiteral("таблиц производителей (EN 10365)")));
        QVERIFY(meaningOf(own, "Sy").contains(QStringLiteral("половины сечения")));
        QCOMPARE(findProperty(own, "Ix")->value, findProperty(family, "Ix")->value);

        // A stored row: the card shows what the catalogue stores.
        const catalogue::Catalogue store(catalogue::deliveredBlock());
        for (const char *designation : {"HEB 300", "60Б4"}) {
            std::size_t row = 0;
            // Searches the Marka field, decoded from CP1251 and trimmed, for the designation. If
            // nothing matches, row ends at rowCount and the next check fails, naming the
            // designation.
            while (row < store.rowCount()
                   && QString::fromStdString(
                          catalogue::cp1251ToUtf8(store.text(row, std::size_t(store.fieldIndex("Marka")))))
                              .trimmed()
                          != QString::fromUtf8(designation))
                ++row;
            QVERIFY2(row < store.rowCount(), designation);
            const auto groups = card::propertyGroups(*card::storedProfile(store, row));
            // It and Sy must each show the text stored in the catalogue row, trimmed.
            for (const char *field : {"It", "Sy"})
                QCOMPARE(findProperty(groups, field)->value,
                         QString::fromLatin1(store.text(row, std::size_t(store.fieldIndex(field)))).trimmed());
        }
    }

    void titleIsTheDesignationOrTheFamily()
    {
        // With no designation the title is the family's name; once a designation is set, it
        // becomes the title.
        card::ProfileData profile{sections::Kind::Tee, {}, {}, {}, {}};
        QCOMPARE(card::cardTitle(profile), QStringLiteral("Тавр"));
        profile.designation = QStringLiteral("10ШТ1");
        QCOMPARE(card::cardTitle(profile), QStringLiteral("10ШТ1"));
    }
};

// Generates main to run every private slot. The moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(ProfileDataTest)
#include "tst_profiledata.moc"
