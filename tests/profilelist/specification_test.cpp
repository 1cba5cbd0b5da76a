// The steel specification of a list, against a table worked out by hand from the
// catalogue's masses per metre.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/delivered.h"
#include "listfixture.h"
#include "profilelist/extended.h"
#include "profilelist/listfile.h"
#include "profilelist/specification.h"
#include "profilelist/takeoff.h"

namespace profilelist {
namespace {

using Kind = SpecificationRow::Kind;

// Built on the first call and kept as a function-local static for the whole run, so every test
// here reads the same ProfileFacts over the delivered catalogue with its extended values, and the
// returned reference stays valid.
const ProfileFacts &delivered()
{
    static const ProfileFacts facts =
        factsWithExtendedValues(std::make_shared<const catalogue::Catalogue>(catalogue::deliveredBlock()));
    return facts;
}

// The list tests/profilelist/specification-list.csv: eleven positions of four standards,
// two grades (one typed in small letters), three groups, a pair of angles.
std::vector<Placed> fixtureList()
{
    // Opened in binary mode so readListFile gets the bytes with no newline translation. A file
    // that fails to open yields an empty string rather than throwing.
    std::ifstream file(SPECIFICATION_LIST, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const ListFile list = readListFile(bytes);
    // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void; a failure here is recorded and the function still returns whatever positions
    // were resolved.
    EXPECT_EQ(list.error, "");
    const Resolved resolved = resolve(delivered(), list.entries);
    EXPECT_EQ(resolved.unknown, "");
    // The hand table in FixtureAgainstAHandComputation is built from these eleven positions, so a
    // different count means the expected rows no longer line up.
    EXPECT_EQ(resolved.positions.size(), 11u);
    return resolved.positions;
}

// A row as its texts: kind, profile, steel, size, each group's tonnes, the total's.
using Texts = std::vector<std::string>;

// Turns a row into strings so that one EXPECT_EQ compares the whole row and prints all of it on
// failure. The kinds array is indexed by the kind's integer value, so its order has to follow the
// enumerators of SpecificationRow::Kind.
Texts texts(const SpecificationRow &row)
{
    static const char *kinds[] = {"row", "grade_total", "standard_total", "total", "grade"};
    Texts out{kinds[int(row.kind)], row.profile, row.steel, row.size};
    // One text per group column, in the order of the specification's groups; an empty optional
    // becomes the empty string, as NamesOfStandardsAndGrades checks.
    for (const std::optional<double> &kg : row.groupKg)
        out.push_back(tonnesText(kg));
    // The last text is the row's total; UnknownMassesAndEmptyLists shows it as a dash when no mass
    // is known and with a "≥ " prefix when only part is known.
    out.push_back(massText(row));
    return out;
}

TEST(Specification, FixtureAgainstAHandComputation)
{
    const std::vector<Placed> list = fixtureList();
    const Specification specification = specify(delivered(), list);
    // Groups come out in the order they are first met in the list, not sorted.
    EXPECT_EQ(specification.groups, (std::vector<std::string>{"Колонны", "Балки", "Связи"}));

    // kg = P (kg/m) × length × count; a pair of 100x100x8 weighs 2 × 12.2463 kg/m (the
    // engine's mass of its base, as in the take-off); totals from the unrounded kg.
    const std::string angles = "Уголки стальные горячекатаные равнополочные ГОСТ 8509-93";
    const std::string channels = "Швеллеры стальные горячекатаные ГОСТ 8240-97";
    const std::string beams = "Двутавры стальные горячекатаные с параллельными гранями полок ГОСТ 26020-83";
    const std::string tubes = "Трубы стальные электросварные прямошовные ГОСТ 10704-91";
    const std::string c255 = "С255 ГОСТ 27772-2015", c345 = "С345 ГОСТ 27772-2015";
    // Rows go standard by standard and grade by grade, each grade closed by a grade_total and each
    // standard by a standard_total, then one total and one grade line per grade. The columns are
    // kind, profile, steel, size, the three groups and the total. For the С345 channels, 183.6 +
    // 183.7 = 367.3 kg gives "0.367", while adding the rounded 0.184 + 0.184 would give 0.368.
    const std::vector<Texts> expected = {
        {"row", angles, c255, "75x75x6", "", "", "0.165", "0.165"},               // 6.889 × 3 × 8 = 165.336
        {"row", angles, c255, "100x100x8", "", "0.098", "0.294", "0.392"},        // 12.25 × 2 × 4 = 98; 293.91
        {"grade_total", angles, c255, "", "", "0.098", "0.459", "0.557"},         // 459.246; 557.246
        {"standard_total", angles, "", "", "", "0.098", "0.459", "0.557"},        //
        {"row", channels, c255, "16", "", "0.256", "", "0.256"},                  // 14.22 × 6 × 3 = 255.96
        {"grade_total", channels, c255, "", "", "0.256", "", "0.256"},            //
        {"row", channels, c345, "20", "", "", "0.184", "0.184"},                  // 18.36 × 2 × 5 = 183.6
        {"row", channels, c345, "20П", "0.184", "", "", "0.184"},                 // 18.37 × 5 × 2 = 183.7
        {"grade_total", channels, c345, "", "0.184", "", "0.184", "0.367"},       // 367.3, not 0.184 + 0.184
        {"standard_total", channels, "", "", "0.184", "0.256", "0.184", "0.623"}, // 623.26
        {"row", beams, c255, "20Б1", "", "0.201", "", "0.201"},                   // 22.36 × 4.5 × 2 = 201.24
        {"row", beams, c255, "30Б1", "0.197", "0.790", "", "0.987"},              // 32.90 × 6 × 1; × 6 × 4 = 789.6
        {"grade_total", beams, c255, "", "0.197", "0.991", "", "1.188"},          // 990.84; 1188.24
        {"row", beams, c345, "20К1", "0.896", "", "", "0.896"},                   // 41.47 × 3.6 × 6 = 895.752
        {"grade_total", beams, c345, "", "0.896", "", "", "0.896"},               //
        {"standard_total", beams, "", "", "1.093", "0.991", "", "2.084"},         // 1093.152; 2083.992
        {"row", tubes, c255, "57x3.0", "", "", "0.160", "0.160"},                 // 3.995 × 4 × 10 = 159.8
        {"grade_total", tubes, c255, "", "", "", "0.160", "0.160"},               //
        {"standard_total", tubes, "", "", "", "", "0.160", "0.160"},              //
        {"total", "", "", "", "1.277", "1.345", "0.803", "3.424"},                // 1276.852; 1344.8; 802.646
        {"grade", "", c255, "", "0.197", "1.345", "0.619", "2.161"},              // 619.046; 2161.246
        {"grade", "", c345, "", "1.079", "", "0.184", "1.263"},                   // 1079.452; 1263.052
    };
    // ASSERT first, so the indexed loop below cannot read past the computed rows.
    ASSERT_EQ(specification.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(texts(specification.rows[i]), expected[i]) << "row " << i;

    // The overall total is the take-off's.
    std::vector<TakeOffLine> lines;
    // Rebuilds each position as a take-off line (section, mass per metre, surface per metre,
    // length, count) from the same facts, so both paths start from identical inputs.
    for (const Placed &placed : list)
        lines.push_back({delivered().section(placed.storedRow), delivered().massPerMetre(placed),
                         delivered().surfacePerMetre(placed), placed.length, placed.count});
    const TakeOffTotals takeOff = totalTakeOff(lines);
    // Index 19 is the "total" row of the expected table: nineteen rows come before it and the two
    // grade lines after it.
    const SpecificationRow &total = specification.rows[19];
    // The tolerance is relative to the total, because the two computations may add the same
    // kilograms in a different order.
    EXPECT_NEAR(total.massKg, takeOff.overall.massKg, 1e-9 * takeOff.overall.massKg);
    EXPECT_NEAR(total.surfaceM2, takeOff.overall.surfaceM2, 1e-9 * takeOff.overall.surfaceM2);
    // Every position in this fixture has both a known mass and a known surface, so the total must
    // be complete.
    EXPECT_TRUE(total.massComplete && total.surfaceComplete);
}

TEST(Specification, GroupsAreTheListsInTheirOrder)
{
    const std::vector<Placed> fixture = fixtureList();
    // One group: every position in it, one column.
    std::vector<Placed> one = fixture;
    for (Placed &placed : one)
        placed.group = "Каркас";
    const Specification single = specify(delivered(), one);
    EXPECT_EQ(single.groups, std::vector<std::string>{"Каркас"});
    for (const SpecificationRow &row : single.rows) {
        ASSERT_EQ(row.groupKg.size(), 1u);
        // EXPECT_EQ, not NEAR: with a single group, each row's only column must hold exactly the
        // row's mass. Dereferencing also requires every row, including the total and grade lines,
        // to have a value in that column.
        EXPECT_EQ(*row.groupKg[0], row.massKg);
    }

    // Eight: in the order each first appears, the totals per group adding up to the total.
    const std::vector<std::string> eight = {"Колонны", "Балки",  "Связи",           "Фермы",
                                            "Прогоны", "Ригели", "Стойки фахверка", "Площадки"};
    std::vector<Placed> many = fixture;
    // With i modulo eight, positions 0 to 7 take the eight names in order and positions 8 to 10
    // reuse the first three, so each name first appears at its own index and the groups must equal
    // `eight` exactly.
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i].group = eight[i % eight.size()];
    const Specification wide = specify(delivered(), many);
    EXPECT_EQ(wide.groups, eight);
    // The total is third from the end because the last two rows are the grade lines for the
    // fixture's two grades; the ASSERT guards that assumption.
    const SpecificationRow &total = wide.rows[wide.rows.size() - 3];
    ASSERT_EQ(total.kind, Kind::Total);
    double sum = 0;
    for (const std::optional<double> &kg : total.groupKg)
        sum += kg.value();
    EXPECT_NEAR(sum, total.massKg, 1e-9);
    // Regrouping changes only the columns; the overall mass stays the 3.424 t of the hand table.
    EXPECT_EQ(tonnesText(total.massKg), "3.424");
}

TEST(Specification, UnknownMassesAndEmptyLists)
{
    // An empty list yields no rows at all, not even a zero total.
    EXPECT_TRUE(specify(delivered(), {}).rows.empty());

    // A position of no known mass adds nothing and leaves its sums incomplete; its group,
    // having no mass, gets no column.
    const ProfileFacts facts(std::make_shared<const catalogue::Catalogue>(listfixture::standardBlock()));
    // Each Placed lists its stored row, length, count, an empty pair, grade and group. Row 3 is
    // the catalogue row without a mass, as the models tests also note.
    const std::vector<Placed> list = {{0, 6.0, 2, {}, "С245", "Балки"}, {3, 2.0, 1, {}, "С245", "Фермы"}};
    const Specification specification = specify(facts, list);
    // The Фермы group's only position has no mass, so it gets no column, and each row below has a
    // single group text.
    EXPECT_EQ(specification.groups, std::vector<std::string>{"Балки"});
    std::vector<Texts> got;
    for (const SpecificationRow &row : specification.rows)
        got.push_back(texts(row));
    const std::string c245 = "С245 ГОСТ 27772-2015";
    const std::string ibeams = "Двутавры стальные горячекатаные ГОСТ 8239-89", special = "Швеллеры; \"особые\", ТУ 1";
    // The special profile's rows show "" under Балки because its position belongs to the other
    // group. Its total shows "—", and the summary lines show "≥ 0.252" because an unknown mass
    // stands behind them.
    const std::vector<Texts> expected = {
        {"row", ibeams, c245, "20", "0.252", "0.252"}, // 21.00 × 6 × 2 = 252
        {"grade_total", ibeams, c245, "", "0.252", "0.252"},
        {"standard_total", ibeams, "", "", "0.252", "0.252"},
        {"row", special, c245, "5 П", "", "—"},
        {"grade_total", special, c245, "", "", "—"},
        {"standard_total", special, "", "", "", "—"},
        {"total", "", "", "", "0.252", "≥ 0.252"},
        {"grade", "", c245, "", "0.252", "≥ 0.252"},
    };
    EXPECT_EQ(got, expected);
    // Index 3 is the special profile's row and index 6 the overall total; both carry the unknown
    // mass.
    EXPECT_FALSE(specification.rows[3].massComplete);
    EXPECT_FALSE(specification.rows[6].massComplete);
    EXPECT_TRUE(specification.rows[0].massComplete);
}

TEST(Specification, NamesOfStandardsAndGrades)
{
    const ProfileFacts &facts = delivered();
    const struct {
        const char *section, *designation, *title;
    } cases[] = {
        {"Двутавры колонные по ГОСТ 26020-83", "20К1",
         "Двутавры стальные горячекатаные с параллельными гранями полок ГОСТ 26020-83"},
        {"Уголки равнополочные по EN 10056-1", "L100x100x10",
         "Уголки стальные равнополочные и неравнополочные EN 10056-1"}, // the title's first sentence
        {"Двутавры нормальные (Б) по СТО АСЧМ 20-93", "20Б1", "Двутавры нормальные (Б) СТО АСЧМ 20-93"}, // no title
    };
    for (const auto &c : cases) {
        // ASSERT inside the loop stops the test before profileTitle is ever called with an empty
        // optional.
        const std::optional<std::size_t> row = facts.find(c.section, c.designation);
        ASSERT_TRUE(row) << c.section << " " << c.designation;
        EXPECT_EQ(profileTitle(facts, *row), c.title);
    }
    // steelText adds the standard only for a grade spelled as the table spells it; anything else,
    // as in the next two checks, passes through unchanged.
    EXPECT_EQ(steelText("С390Б"), "С390Б ГОСТ 27772-2015");
    EXPECT_EQ(steelText("09Г2С"), "09Г2С");
    EXPECT_EQ(steelText("c255"), "c255") << "only a grade under the table's own name";
    // Kilograms become tonnes with three decimals: 1234.5 kg is 1.2345 t, shown "1.235".
    EXPECT_EQ(tonnesText(1234.5), "1.235");
    EXPECT_EQ(tonnesText(std::nullopt), "");
}

} // namespace
} // namespace profilelist
