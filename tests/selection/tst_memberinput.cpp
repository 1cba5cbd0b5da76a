// The member check's input rules as «Подбор сечения» lays its boxes out (one box for the
// normative load, qn or Pn by the load): which box is wrong and why, and the member the
// boxes make.

#include <QTest>

#include "checkinput.h"
#include "pairscope.h"

using checkinput::MemberTexts;
using checkinput::readMember;
using design::Input;
using design::MemberKind;

// Registering MemberKind and LoadKind as metatypes lets QTest::addColumn and QFETCH carry these
// enums in the data table of wrongBoxesSayWhy.
Q_DECLARE_METATYPE(design::MemberKind)
Q_DECLARE_METATYPE(design::LoadKind)

namespace {

// BoxName links a short name to an Input, and the table is read both ways. texts uses it to fill a
// box from an entry such as "N=1000", and boxName uses it to label each reported problem in the
// expected "box: reason" strings.
struct BoxName {
    const char *name;
    Input box; // the normative load's is qn's
};
// There are twelve entries, and "load" maps to Qn alone. Pn has no name of its own, and both texts
// and boxName fold it into "load".
constexpr BoxName boxNames[] = {
    {"Ry", Input::Ry}, {"gc", Input::GammaC}, {"lu", Input::LambdaU}, {"N", Input::N},
    {"lx", Input::Lx}, {"ly", Input::Ly},     {"M", Input::M},        {"Q", Input::Q},
    {"lb", Input::Lb}, {"L", Input::Span},    {"load", Input::Qn},    {"n", Input::DeflectionLimit},
};

// boxName maps a problem's Input back to its short name by a linear search of boxNames. An Input
// that is not in the table yields an empty name, so the expected string would begin with ": ".
QString boxName(Input box)
{
    // Qn and Pn share the one "load" box, so a problem on Pn is labelled "load". The row "point
    // load, not a number" still gets the reason "Pn: не число" from readMember itself.
    if (box == Input::Pn)
        box = Input::Qn;
    for (const BoxName &b : boxNames)
        if (b.box == box)
            return QString::fromLatin1(b.name);
    return {};
}

// "N=1000" entries into the boxes; the rest stay empty but γc, which holds 1 as the window starts.
MemberTexts texts(MemberKind kind, const QString &grade, const QStringList &boxes,
                  design::LoadKind load = design::LoadKind::Uniform)
{
    MemberTexts t;
    t.kind = kind;
    t.steel = grade;
    t.load = load;
    // γc is preset to "1,0" with a decimal comma. An entry "gc=" later overwrites it with empty
    // text, which is how the "γc emptied" row empties it.
    t[Input::GammaC] = QStringLiteral("1,0");
    for (const QString &entry : boxes) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        bool found = false;
        for (const BoxName &b : boxNames)
            if (name == QLatin1String(b.name)) {
                // With a point load, the "load" entry is stored in Pn rather than Qn, matching the
                // single box whose meaning follows the load kind.
                const bool point = b.box == Input::Qn && load == design::LoadKind::Point;
                t[point ? Input::Pn : b.box] = entry.section(QLatin1Char('='), 1);
                found = true;
            }
        // An unknown name stops the run with qFatal instead of dropping the entry. Otherwise a
        // misspelt box in the data table would leave the box empty and could still match an
        // expected "не задано" problem.
        if (!found)
            qFatal("no box %s", qPrintable(name));
    }
    return t;
}

} // namespace

// MemberInputTest turns box texts into a MemberTexts and checks what checkinput::readMember
// reports and builds. It also covers the pair-gap reading and the truss-web γc offer of selection.
class MemberInputTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the member kind, the steel grade (empty means Ry is typed in its own box),
    // the box entries, the load kind, and the expected problems in box order.
    void wrongBoxesSayWhy_data()
    {
        QTest::addColumn<MemberKind>("kind");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<design::LoadKind>("load");
        QTest::addColumn<QStringList>("problems"); // "box: reason", in box order

        // One-letter aliases keep each data row on a single line.
        const auto C = MemberKind::Compression;
        const auto T = MemberKind::Tension;
        const auto B = MemberKind::Bending;
        const auto U = design::LoadKind::Uniform;
        const auto P = design::LoadKind::Point;
        const QString s255 = QStringLiteral("С255");
        QTest::newRow("column complete") << C << s255 << QStringList{"N=1000", "lx=6", "ly=3"} << U << QStringList{};
        // Each missing required box gives its own problem. They come in box order, so N is
        // reported before ly.
        QTest::newRow("column without N or ly")
            << C << s255 << QStringList{"lx=6"} << U << QStringList{"N: N: не задано", "ly: ly: не задано"};
        // "1O00" holds a letter O, so N fails to parse. lx parses but is rejected as negative, and
        // the valid ly adds nothing.
        QTest::newRow("not a number, negative") << C << s255 << QStringList{"N=1O00", "lx=-6", "ly=3"} << U
                                                << QStringList{"N: N: не число", "lx: lx: отрицательное значение"};
        // "0" parses, so the reason "должно быть больше нуля" does not come from parsing.
        QTest::newRow("zero force: the core's reason")
            << C << s255 << QStringList{"N=0", "lx=6", "ly=6"} << U << QStringList{"N: N: должно быть больше нуля"};
        // 1,5 parses with the comma but lies above the 1.2 upper limit for γc.
        QTest::newRow("γc out of range") << C << s255 << QStringList{"N=1", "lx=6", "ly=6", "gc=1,5"} << U
                                         << QStringList{"gc: γc: должно быть больше нуля и не больше 1.2"};
        QTest::newRow("γc emptied") << C << s255 << QStringList{"N=1", "lx=6", "ly=6", "gc="} << U
                                    << QStringList{"gc: γc: не задано"};
        // An empty grade means Ry must be typed, so an empty Ry box is a problem. The next row
        // shows that 2000 MPa exceeds the 1000 MPa limit.
        QTest::newRow("Ry typed, empty") << C << QString() << QStringList{"N=1", "lx=6", "ly=6"} << U
                                         << QStringList{"Ry: Ry: не задано"};
        QTest::newRow("Ry typed, too large") << C << QString() << QStringList{"N=1", "lx=6", "ly=6", "Ry=2000"} << U
                                             << QStringList{"Ry: Ry: должно быть больше нуля и не больше 1000 МПа"};
        // When a grade is chosen, the Ry box is not read at all, so even "abc" raises no problem.
        QTest::newRow("Ry box ignored with a grade")
            << C << s255 << QStringList{"N=1", "lx=6", "ly=6", "Ry=abc"} << U << QStringList{};
        // An unknown grade is reported against the Ry box, with the reason prefixed "сталь".
        QTest::newRow("unknown grade") << C << QStringLiteral("С999") << QStringList{"N=1", "lx=6", "ly=6"} << U
                                       << QStringList{"Ry: сталь: марки С999 нет в таблице"};
        // A tie needs no lengths until λu is given. In the next row, lu=400 makes both lx and ly
        // required.
        QTest::newRow("tie without lengths") << T << s255 << QStringList{"N=100"} << U << QStringList{};
        QTest::newRow("tie with λu needs lengths") << T << s255 << QStringList{"N=100", "lu=400"} << U
                                                   << QStringList{"lx: lx: не задано", "ly: ly: не задано"};
        // A beam ignores the column boxes even when they are invalid ("abc", −1).
        QTest::newRow("beam ignores the column's boxes")
            << B << s255 << QStringList{"M=100", "N=abc", "lx=-1"} << U << QStringList{};
        QTest::newRow("beam without M") << B << s255 << QStringList{"Q=50"} << U << QStringList{"M: M: не задано"};
        // A span without a normative load is reported on the load box. The row at 415 is the
        // reverse: a load without a span is reported on L.
        QTest::newRow("span without its load")
            << B << s255 << QStringList{"M=100", "L=6"} << U
            << QStringList{"load: прогиб: к пролёту нужна нормативная нагрузка qn или Pn"};
        QTest::newRow("point load without a span") << B << s255 << QStringList{"M=100", "load=20"} << P
                                                   << QStringList{"L: прогиб: к нормативной нагрузке нужен пролёт"};
        QTest::newRow("point load, not a number")
            << B << s255 << QStringList{"M=100", "L=6", "load=x"} << P << QStringList{"load: Pn: не число"};
        // A deflection limit of zero is rejected, unlike an empty one, which boxesMakeTheMember
        // shows becomes 200.
        QTest::newRow("deflection limit zero")
            << B << s255 << QStringList{"M=100", "n=0"} << U << QStringList{"n: n: должно быть больше нуля"};
    }

    // The member exists exactly when no problem is reported. Any member read must also give no
    // problems from design::memberProblems, so readMember never passes on input the core would
    // refuse.
    void wrongBoxesSayWhy()
    {
        QFETCH(MemberKind, kind);
        QFETCH(QString, grade);
        QFETCH(QStringList, boxes);
        QFETCH(design::LoadKind, load);
        QFETCH(QStringList, problems);
        const checkinput::MemberReading reading = readMember(texts(kind, grade, boxes, load));
        QStringList got;
        for (const checkinput::InputProblem &p : reading.problems)
            got << boxName(p.input) + QStringLiteral(": ") + p.reason;
        QCOMPARE(got, problems);
        QCOMPARE(reading.member.has_value(), problems.isEmpty());
        if (reading.member)
            QVERIFY(design::memberProblems(*reading.member).empty());
    }

    // The entries mix a decimal comma, surrounding spaces, a dot decimal and a Latin "c" in the
    // grade name. All of them must still read cleanly.
    void boxesMakeTheMember()
    {
        // A decimal comma, spaces around, a Latin grade name.
        const auto column = readMember(texts(MemberKind::Compression, QStringLiteral("c345"),
                                             {"N=1500,5", "lx= 6,5 ", "ly=3.25", "gc=0,9", "lu=120"}));
        QVERIFY(column.member);
        const design::Member &c = *column.member;
        QCOMPARE(c.N, 1500.5);
        QCOMPARE(c.lx, 6.5);
        QCOMPARE(c.ly, 3.25);
        QCOMPARE(c.gammaC, 0.9);
        QCOMPARE(c.lambdaU, std::optional<double>(120.0));
        // The steel name comes back as bytes with data() and size(), compared as UTF-8. It shows
        // that the Latin "c345" was matched to the grade with a Cyrillic С.
        QCOMPARE(QString::fromUtf8(c.steel.name().data(), qsizetype(c.steel.name().size())), QStringLiteral("С345"));

        // The normative load goes where the load kind says; an empty limit is L/200; empty
        // optional boxes check nothing.
        MemberTexts t =
            texts(MemberKind::Bending, QString(), {"Ry=240", "M=80", "L=6", "load=12"}, design::LoadKind::Point);
        // flange has no box entry in texts, so it is set directly on MemberTexts before reading.
        t.flange = design::Flange::Bottom;
        const auto beam = readMember(t);
        QVERIFY(beam.member);
        const design::Member &b = *beam.member;
        // The grade is empty here, so the steel is the typed Ry of 240 rather than a table grade.
        QVERIFY(b.steel.isTyped());
        QCOMPARE(b.steel.typedRy(), 240.0);
        // With a point load, "load=12" lands in pn. qn, Q and lb stay unset because their boxes
        // were left empty.
        QCOMPARE(b.pn, std::optional<double>(12.0));
        QVERIFY(!b.qn && !b.Q && !b.lb);
        // The n box was left empty, and the member gets a limit of 200.
        QCOMPARE(b.deflectionLimit, 200.0);
        QCOMPARE(b.load, design::LoadKind::Point);
        QCOMPARE(b.flange, design::Flange::Bottom);
    }

    // The gap of the pairs in scope: a gusset's thickness, or the box's overall width.
    void pairGapIsRead()
    {
        using sections::Arrangement;
        // Each case pairs the typed text and arrangement with the expected value and error. The
        // value is empty exactly when an error is expected.
        const struct {
            const char *typed;
            Arrangement arrangement;
            std::optional<double> gap;
            const char *error;
        } cases[] = {
            {"", Arrangement::Tee, 10.0, ""}, // the default gusset
            {" 12,5 ", Arrangement::Cross, 12.5, ""},
            {"0", Arrangement::TeeLongLegs, 0.0, ""},
            {"40", Arrangement::ChannelsBack, 40.0, ""},
            {"40,1", Arrangement::Tee, std::nullopt, "a: от 0 до 40 мм"},
            {"-1", Arrangement::Tee, std::nullopt, "a: отрицательное значение"},
            {"десять", Arrangement::TeeShortLegs, std::nullopt, "a: не число"},
            {"200", Arrangement::ChannelsBox, 200.0, ""}, // a width, far above a gap
            {"", Arrangement::ChannelsBox, std::nullopt, "B: не задано"},
            {"0", Arrangement::ChannelsBox, std::nullopt, "B: больше 0 и не больше 10000 мм"},
            {"10001", Arrangement::ChannelsBox, std::nullopt, "B: больше 0 и не больше 10000 мм"},
        };
        // readGap parses the typed text for the given arrangement and returns a Reading whose
        // value and error are compared as a pair.
        for (const auto &c : cases) {
            const selection::Reading r = selection::readGap(QString::fromUtf8(c.typed), c.arrangement);
            QCOMPARE(r.value, c.gap);
            QCOMPARE(r.error, QString::fromUtf8(c.error));
        }
        // The caption follows the arrangement. A box of channels asks for its width B, and every
        // other arrangement asks for a gap a.
        QCOMPARE(selection::gapCaption(Arrangement::ChannelsBox), QStringLiteral("B, мм"));
        QCOMPARE(selection::gapCaption(Arrangement::Cross), QStringLiteral("a, мм"));
    }

    // γc = 0.8 is offered for a T of two angles in compression only.
    void trussWebFactorOnlyForTeesInCompression()
    {
        using sections::Arrangement;
        // A given arrangement is wrapped in a PairScope with a 10 mm gap. Only the arrangement
        // matters to trussWebGammaCApplies here, and nullopt stands for no pairs in scope.
        const auto applies = [](std::optional<Arrangement> a, MemberKind kind) {
            return selection::trussWebGammaCApplies(
                a ? std::optional<selection::PairScope>(selection::PairScope{*a, 10.0}) : std::nullopt, kind);
        };
        // The three T arrangements get the offer in compression only, not in tension or bending.
        for (const Arrangement a : {Arrangement::Tee, Arrangement::TeeLongLegs, Arrangement::TeeShortLegs}) {
            QVERIFY(applies(a, MemberKind::Compression));
            QVERIFY(!applies(a, MemberKind::Tension));
            QVERIFY(!applies(a, MemberKind::Bending));
        }
        for (const Arrangement a : {Arrangement::Cross, Arrangement::ChannelsBack, Arrangement::ChannelsBox})
            QVERIFY(!applies(a, MemberKind::Compression));
        QVERIFY(!applies(std::nullopt, MemberKind::Compression));
        // The note offered with the factor must cite "таблица 1".
        QVERIFY(selection::trussWebGammaCNote().contains(QStringLiteral("таблица 1")));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application, since none of these tests opens a
// window.
QTEST_GUILESS_MAIN(MemberInputTest)
#include "tst_memberinput.moc"
