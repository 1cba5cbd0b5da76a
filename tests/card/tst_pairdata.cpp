// What a card lists for a pair of profiles: the same values balkosbor-table --pair prints
// for that pair, and what the card says beside them.

#include <sstream>
#include <stdexcept>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cardexport.h"
#include "profiledrawing.h"

#include "workedcases.h"
#include "profiledata.h"
#include "propertyrows.h"
#include "storedprofile.h"
#include "table.h"

namespace {

// One CSV line's fields; a quoted field may hold commas and doubled quotes.
QStringList csvFields(const QString &line)
{
    // The field list starts with one empty field, so a line with no commas gives one field and a
    // trailing comma gives a last empty field. Traced on a,"b,""c""": a, then the comma opens a
    // second field, and the quoted part yields b,"c", so the result is {a, b,"c"}.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A doubled quote counts as a literal quote only inside a quoted field. The ++i steps over
        // the second quote so it does not toggle quoting back.
        if (c == QLatin1Char('"') && quoted && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
            fields.back() += line[++i];
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

// The row found by worked::findRow is used unchecked here, while valuesAreTheTablesToo compares
// its own row with worked::noRow first.
card::ProfileData storedPair(int section, const char *designation, sections::Arrangement arrangement, double gap)
{
    const std::size_t row = worked::findRow(section, designation);
    return card::pairOf(card::storedProfile(worked::store(), row).value(), {arrangement, gap});
}

} // namespace

class PairDataTest : public QObject {
    Q_OBJECT

private slots:
    // Each arrangement name the tool accepts appears once. The gaps include a fractional 12.5 and
    // a zero, and channels-box takes 200, which the card shows as its B.
    void valuesAreTheTablesToo_data()
    {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("gap");
        QTest::newRow("t") << "t" << 1 << "100x100x8"
                           << "10";
        QTest::newRow("t-long") << "t-long" << 2 << "125x80x8"
                                << "12.5";
        QTest::newRow("t-short") << "t-short" << 2 << "125x80x8"
                                 << "0";
        QTest::newRow("cross") << "cross" << 1 << "100x100x8"
                               << "10";
        QTest::newRow("channels-back") << "channels-back" << 4 << "20П"
                                       << "10";
        QTest::newRow("channels-box") << "channels-box" << 3 << "20"
                                      << "200";
    }

    // Each of the tool's value columns is the card's row of that quantity, text for text;
    // an empty column (Imin, imin but for the cross) is a row the card does not have.
    void valuesAreTheTablesToo()
    {
        QFETCH(QString, arrangement);
        QFETCH(int, section);
        QFETCH(QString, designation);
        QFETCH(QString, gap);
        const std::size_t row = worked::findRow(section, designation.toStdString());
        QVERIFY(row != worked::noRow);
        const std::string name = arrangement.toStdString(), gapText = gap.toStdString();
        // These are the same words a user would pass after the tool's name.
        const std::string_view args[] = {"--pair", name, "--gap", gapText};
        const table::Options options = table::parseOptions(args);
        std::ostringstream out;
        table::writePairCsv(out, worked::store(), options, {row});
        // SkipEmptyParts drops the empty piece after the last newline. What remains must be
        // exactly one header line and one value line for the single requested row.
        const QStringList lines = QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const QStringList headers = csvFields(lines[0]), values = csvFields(lines[1]);
        // Equal field counts show that quoted commas were kept within their fields, so header i
        // and value i describe the same quantity.
        QCOMPARE(values.size(), headers.size());

        const card::ProfileData pair =
            storedPair(section, designation.toUtf8().constData(), sections::arrangementFromName(name), gap.toDouble());
        const std::vector<card::PropertyGroup> groups = card::propertyGroups(pair);
        int compared = 0;
        // Only the columns from the one headed P onward are compared. The columns before it are
        // left out.
        for (qsizetype i = headers.indexOf(QStringLiteral("P")); i < headers.size(); ++i) {
            // The tool heads these two columns ix and iy, and the card stores them under I0x and
            // I0y. Every other header is used as the card's key unchanged.
            const QString key = headers[i] == QLatin1String("ix")   ? QStringLiteral("I0x")
                                : headers[i] == QLatin1String("iy") ? QStringLiteral("I0y")
                                                                    : headers[i];
            const card::PropertyRow *shown = findProperty(groups, key);
            // An empty value in the tool's output means the card must have no row for that key at
            // all, not a row with a blank value.
            if (values[i].isEmpty()) {
                QVERIFY2(shown == nullptr, qPrintable(key));
                continue;
            }
            QVERIFY2(shown != nullptr, qPrintable(key));
            QCOMPARE(shown->value, values[i]);
            ++compared;
        }
        // The cross fills two more columns than the other arrangements, so it gives 12 compared
        // values against 10.
        QCOMPARE(compared, arrangement == QLatin1String("cross") ? 12 : 10);
    }

    // The title is the pair's name; the standard stays the profile's, the provenance says
    // it is two of them; It says it is a sum; the packing plates' radius is there.
    void aPairSaysWhatItIs()
    {
        const card::ProfileData single = card::storedProfile(worked::store(), worked::findRow(1, "100x100x8")).value();
        const card::ProfileData pair = storedPair(1, "100x100x8", sections::Arrangement::Tee, 10);
        // The title joins the count, the angle sign, the designation and the gap a.
        QCOMPARE(card::cardTitle(pair), QStringLiteral("2 ∟ 100x100x8, a = 10"));
        QCOMPARE(pair.standard, single.standard);
        QVERIFY(pair.provenance.startsWith(
            QStringLiteral("Составное сечение из двух профилей 100x100x8: тавр из равнополочных уголков. ")));
        // The provenance keeps the single profile's own provenance after the pair's sentence.
        QVERIFY(pair.provenance.endsWith(single.provenance));
        QVERIFY(card::drawable(pair));

        const auto groups = card::propertyGroups(pair);
        QVERIFY(findProperty(groups, "It")->meaning.contains(QStringLiteral("Сумма It двух профилей")));
        const card::PropertyRow *iOne = findProperty(groups, "iOne");
        QVERIFY(iOne != nullptr);
        QCOMPARE(iOne->unit, QStringLiteral("см"));
        QCOMPARE(iOne->value, QStringLiteral("3.072")); // √(147.191 / 15.6004) = 3.0717
        QCOMPARE(findProperty(groups, "a")->value, QStringLiteral("10"));
        // b stays the leg of one angle and is not the width of the pair.
        QCOMPARE(findProperty(groups, "b")->value, QStringLiteral("100")); // one profile's dimensions
        // A tee of angles has no Imin row, which matches the empty Imin column the tool prints for
        // every arrangement but the cross.
        QVERIFY(findProperty(groups, "Imin") == nullptr);
    }

    // A pair that cannot be built is no drawing and no values: the reason is the engine's.
    void anImpossiblePairIsNotShown_data()
    {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<double>("gap");
        // The rows cover a gap just over 40 mm, a negative gap, and a channel arrangement asked of
        // an angle.
        QTest::newRow("gap above 40 mm") << int(sections::Arrangement::Tee) << 41.0;
        QTest::newRow("negative gap") << int(sections::Arrangement::Cross) << -1.0;
        QTest::newRow("a channels' arrangement") << int(sections::Arrangement::ChannelsBack) << 10.0;
    }

    void anImpossiblePairIsNotShown()
    {
        QFETCH(int, arrangement);
        QFETCH(double, gap);
        const card::ProfileData pair = storedPair(1, "100x100x8", sections::Arrangement(arrangement), gap);
        // A rejected pair fails in both paths: it cannot be drawn, and asking for its rows throws
        // std::invalid_argument.
        QVERIFY(!card::drawable(pair));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, card::propertyGroups(pair));
    }

    // The sheet and the drawing's files are the pair's: its name, its gap.
    void aPairIsSavedAsAProfileIs()
    {
        const card::ProfileData pair = storedPair(1, "100x100x8", sections::Arrangement::Cross, 12);
        QTemporaryDir dir;
        // An empty string is success; any other text is the reason the save failed.
        QCOMPARE(card::saveSheetPdf(pair, dir.filePath("pair.pdf")), QString());
        QFile pdf(dir.filePath("pair.pdf"));
        // Only the first five bytes are read, enough to check the PDF signature.
        QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");
        QCOMPARE(card::saveDrawing(card::drawingOf(pair), card::cardTitle(pair), dir.filePath("pair.svg")), QString());
        QFile svg(dir.filePath("pair.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        QVERIFY(text.contains(QStringLiteral("<title>2 ∟ 100x100x8 крестом, a = 12</title>")));
        QVERIFY(text.contains(QStringLiteral("a = 12")));
        // For the cross of 100 mm angles with a 12 mm gap, B = 100 + 12 + 100 = 212.
        QVERIFY(text.contains(QStringLiteral("B = 212")));
    }

    // A typed pair has no designation: the arrangement names it.
    void aTypedPairIsNamedByItsArrangement()
    {
        // The typed profile sets only its kind and dimensions, so it has no designation. Its title
        // therefore comes from the arrangement alone.
        card::ProfileData typed;
        typed.kind = sections::Kind::ChannelParallel;
        typed.dimensions = {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}};
        // The flanges-facing box shows its gap as B, while the webs-together pair shows it as a.
        QCOMPARE(card::cardTitle(card::pairOf(typed, {sections::Arrangement::ChannelsBox, 180})),
                 QStringLiteral("Два швеллера полками друг к другу, B = 180"));
        QCOMPARE(card::cardTitle(card::pairOf(typed, {sections::Arrangement::ChannelsBack, 12.5})),
                 QStringLiteral("Два швеллера стенками вместе, a = 12.5"));
        // Without a designation, the provenance sentence names no profiles after "двух профилей".
        QCOMPARE(card::pairOf(typed, {sections::Arrangement::ChannelsBack, 12.5}).provenance,
                 QStringLiteral("Составное сечение из двух профилей: два швеллера стенками вместе."));
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn. A slot with a matching
// _data slot runs once for each row that slot adds.
QTEST_MAIN(PairDataTest)
#include "tst_pairdata.moc"
