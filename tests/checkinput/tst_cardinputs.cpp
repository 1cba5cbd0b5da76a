// The check tab's input rules: the boxes' texts into a member, with the problem of each
// wrong box named, and a member back into texts that read as the same member.

#include <QTest>

#include "checkinput.h"

using design::Input;

// Lets QTest::addColumn and QFETCH carry MemberTexts values.
Q_DECLARE_METATYPE(checkinput::MemberTexts)

namespace {

// Holds a compression member with every box valid; the data rows change one thing and expect
// exactly the listed problems.
checkinput::MemberTexts column()
{
    checkinput::MemberTexts t;
    t.kind = design::MemberKind::Compression;
    t.steel = "С255";
    t[Input::GammaC] = "1";
    t[Input::N] = "1500";
    t[Input::Lx] = "6";
    t[Input::Ly] = "6";
    t[Input::DeflectionLimit] = "200";
    return t;
}

// The beam starts from the column and clears N; its qn uses a comma decimal.
checkinput::MemberTexts beam()
{
    checkinput::MemberTexts t = column();
    t.kind = design::MemberKind::Bending;
    t[Input::N].clear();
    t[Input::M] = "36";
    t[Input::Q] = "24";
    t[Input::Lb] = "6";
    t[Input::Span] = "6";
    t[Input::Qn] = "6,5";
    return t;
}

// Problems become their input keys in reported order, so the comparison checks both which boxes
// are named and their order.
QStringList inputsOf(const checkinput::MemberReading &reading)
{
    QStringList inputs;
    for (const checkinput::InputProblem &p : reading.problems)
        inputs << QString::fromUtf8(design::inputRow(p.input).key.data());
    return inputs;
}

} // namespace

class MemberInputTest : public QObject {
    Q_OBJECT

private slots:
    void wrongBoxesAreNamed_data()
    {
        QTest::addColumn<checkinput::MemberTexts>("texts");
        QTest::addColumn<QStringList>("problems");
        // Each row gets its own copy of a fresh baseline, so changes never leak between rows.
        const auto with = [](checkinput::MemberTexts t, auto change) {
            change(t);
            return t;
        };
        QTest::newRow("column") << column() << QStringList();
        QTest::newRow("beam") << beam() << QStringList();
        QTest::newRow("spaces and a comma")
            << with(column(), [](auto &t) { t[Input::N] = " 1500,5 "; }) << QStringList();
        QTest::newRow("N empty") << with(column(), [](auto &t) { t[Input::N].clear(); }) << QStringList{"N"};
        QTest::newRow("N not a number") << with(column(), [](auto &t) { t[Input::N] = "15о0"; }) << QStringList{"N"};
        QTest::newRow("N zero") << with(column(), [](auto &t) { t[Input::N] = "0"; }) << QStringList{"N"};
        QTest::newRow("N infinite") << with(column(), [](auto &t) { t[Input::N] = "inf"; }) << QStringList{"N"};
        // Both empty lengths are named, lx before ly.
        QTest::newRow("lengths empty") << with(column(), [](auto &t) { t[Input::Lx] = t[Input::Ly] = ""; })
                                       << QStringList{"lx", "ly"};
        QTest::newRow("γc above 1.2") << with(column(), [](auto &t) { t[Input::GammaC] = "1,25"; })
                                      << QStringList{"gammaC"};
        QTest::newRow("λu negative") << with(column(), [](auto &t) { t[Input::LambdaU] = "-120"; })
                                     << QStringList{"lambdaU"};
        QTest::newRow("unknown grade") << with(column(), [](auto &t) { t.steel = "С999"; }) << QStringList{"steel"};
        QTest::newRow("Latin grade") << with(column(), [](auto &t) { t.steel = "C345"; }) << QStringList();
        // Clearing the grade is accepted only when Ry is typed; an empty or too-high Ry is
        // reported under steel.
        QTest::newRow("typed Ry") << with(column(), [](auto &t) { t.steel.clear(), t[Input::Ry] = "240"; })
                                  << QStringList();
        QTest::newRow("typed Ry empty") << with(column(), [](auto &t) { t.steel.clear(); }) << QStringList{"steel"};
        QTest::newRow("typed Ry too high")
            << with(column(), [](auto &t) { t.steel.clear(), t[Input::Ry] = "1200"; }) << QStringList{"steel"};
        // A tension member needs lengths only when λu is given.
        QTest::newRow("tension without λu needs no lengths")
            << with(column(), [](auto &t) { t.kind = design::MemberKind::Tension, t[Input::Lx] = t[Input::Ly] = "x"; })
            << QStringList();
        QTest::newRow("tension with λu needs them") << with(column(), [](auto &t) {
            t.kind = design::MemberKind::Tension, t[Input::LambdaU] = "400", t[Input::Lx] = "";
        }) << QStringList{"lx"};
        QTest::newRow("beam ignores N") << with(beam(), [](auto &t) { t[Input::N] = "x"; }) << QStringList();
        QTest::newRow("column ignores M") << with(column(), [](auto &t) { t[Input::M] = "x"; }) << QStringList();
        QTest::newRow("beam M empty") << with(beam(), [](auto &t) { t[Input::M].clear(); }) << QStringList{"M"};
        // Giving both qn and pn is reported against pn.
        QTest::newRow("beam qn and pn") << with(beam(), [](auto &t) { t[Input::Pn] = "10"; }) << QStringList{"pn"};
        // Span and load must come together: each missing one is named.
        QTest::newRow("beam span without load")
            << with(beam(), [](auto &t) { t[Input::Qn].clear(); }) << QStringList{"qn"};
        QTest::newRow("beam load without span")
            << with(beam(), [](auto &t) { t[Input::Span].clear(); }) << QStringList{"span"};
        QTest::newRow("beam limit not a number")
            << with(beam(), [](auto &t) { t[Input::DeflectionLimit] = "L/250"; }) << QStringList{"deflectionLimit"};
        QTest::newRow("beam limit empty is L/200")
            << with(beam(), [](auto &t) { t[Input::DeflectionLimit].clear(); }) << QStringList();
        // With qn empty and pn not a number, only pn is named, not a second time for the missing
        // load.
        QTest::newRow("beam Pn not a number, said once")
            << with(beam(), [](auto &t) { t[Input::Qn].clear(), t[Input::Pn] = "x"; }) << QStringList{"pn"};
    }

    void wrongBoxesAreNamed()
    {
        QFETCH(checkinput::MemberTexts, texts);
        QFETCH(QStringList, problems);
        const checkinput::MemberReading reading = checkinput::readMember(texts);
        QCOMPARE(inputsOf(reading), problems);
        // A member is produced exactly when there are no problems.
        QCOMPARE(reading.member.has_value(), problems.isEmpty());
        for (const checkinput::InputProblem &p : reading.problems)
            QVERIFY2(!p.reason.isEmpty(), design::inputRow(p.input).key.data());
    }

    void numbersAreRead()
    {
        const checkinput::MemberReading reading = checkinput::readMember(beam());
        QVERIFY(reading.member);
        const design::Member &m = *reading.member;
        // Empty boxes give an absent optional, as pn and lambdaU show; "6,5" reads as 6.5.
        QCOMPARE(m.M, 36.0);
        QCOMPARE(m.Q, std::optional(24.0));
        QCOMPARE(m.qn, std::optional(6.5));
        QVERIFY(!m.pn);
        QVERIFY(!m.lambdaU);
        QCOMPARE(m.steel.name(), std::string_view("С255"));
    }

    // What setMember writes into the boxes reads back as the same member, with either
    // decimal separator; inputs of another kind leave their boxes empty.
    void textsReadBackAsTheMember()
    {
        // Fields set outside readMember are changed so the round trip must carry them through the
        // texts.
        design::Member beamMember = *checkinput::readMember(beam()).member;
        beamMember.flange = design::Flange::Bottom;
        beamMember.load = design::LoadKind::Point;
        design::Member columnMember = *checkinput::readMember(column()).member;
        columnMember.typeY = design::SectionType::C;
        columnMember.lambdaU = 150;
        // A fractional typed Ry tests each decimal separator.
        columnMember.steel = design::Steel::typed(232.5);
        for (const design::Member &m : {beamMember, columnMember})
            for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
                const checkinput::MemberTexts texts = checkinput::memberTexts(m, separator);
                const std::optional<design::Member> back = checkinput::readMember(texts).member;
                QVERIFY(back);
                QCOMPARE(back->kind, m.kind);
                QCOMPARE(back->steel.name(), m.steel.name());
                QCOMPARE(back->steel.typedRy(), m.steel.typedRy());
                QCOMPARE(back->N, m.N);
                QCOMPARE(back->lx, m.lx);
                QCOMPARE(back->typeY, m.typeY);
                QCOMPARE(back->lambdaU, m.lambdaU);
                QCOMPARE(back->M, m.M);
                QCOMPARE(back->qn, m.qn);
                QCOMPARE(back->load, m.load);
                QCOMPARE(back->flange, m.flange);
                QCOMPARE(back->deflectionLimit, m.deflectionLimit);
                // Boxes for the other kind's inputs must come out empty.
                if (m.kind == design::MemberKind::Bending)
                    QVERIFY(texts[Input::N].isEmpty() && texts[Input::Lx].isEmpty());
                else
                    QVERIFY(texts[Input::M].isEmpty());
            }
    }
};

// Runs the test without a GUI application.
QTEST_GUILESS_MAIN(MemberInputTest)
#include "tst_cardinputs.moc"
