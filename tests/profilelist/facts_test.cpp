/*
 * Tests ProfileFacts, the per-row view over a catalogue built from the fixture's standard block,
 * together with resolve and listEntries, which map list entries to catalogue rows and back. Each
 * test builds its own ProfileFacts through store(), so tests share no state. They check names,
 * mass, surface and property text and values of single rows, and properties and a surface function
 * added at construction. They also check lookup by section and designation, the names and values
 * of built-up pairs, and the message resolve assembles for entries it skips.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "listfixture.h"
#include "profilelist/extended.h"
#include "profilelist/facts.h"

namespace profilelist {
namespace {

// Wraps the fixture block in a shared const catalogue, so each ProfileFacts keeps it alive for as
// long as it needs it.
std::shared_ptr<const catalogue::Catalogue> store()
{
    return std::make_shared<const catalogue::Catalogue>(listfixture::standardBlock());
}

TEST(Facts, NamesMassAndProperties)
{
    const ProfileFacts facts(store());
    EXPECT_EQ(facts.section(0), "Двутавры с уклоном полок по ГОСТ 8239-89");
    EXPECT_EQ(facts.standard(0), "ГОСТ 8239-89");
    EXPECT_EQ(facts.standard(3), "ТУ 1");
    EXPECT_EQ(facts.designation(3), "5 П");
    EXPECT_DOUBLE_EQ(facts.massPerMetre(1), 27.3);
    // Row 3 has no mass, so the expected result is NaN rather than zero.
    EXPECT_TRUE(std::isnan(facts.massPerMetre(3)));
    // Without a surface function, every row's surface is NaN and hasSurface reports false.
    EXPECT_TRUE(std::isnan(facts.surfacePerMetre(0)));
    EXPECT_FALSE(facts.hasSurface());

    // The catalogue gives 19 properties, each with a caption and a direction of preference.
    ASSERT_EQ(facts.properties().size(), 19u);
    EXPECT_EQ(facts.properties()[0].caption, "P, кг/м");
    EXPECT_EQ(facts.properties()[0].better, Better::Lower);
    EXPECT_EQ(facts.properties()[6].caption, "A, см²");
    EXPECT_EQ(facts.properties()[6].better, Better::Higher);
    EXPECT_EQ(facts.text(0, 6), "26.80"); // the stored leading space goes
    EXPECT_DOUBLE_EQ(facts.value(0, 6), 26.8);
    EXPECT_EQ(facts.text(3, 0), "");
    // Stored as zero: the quantity does not apply.
    EXPECT_EQ(facts.text(0, 3), "0.5200");
    // Property 2 of row 0 has no value, so the text is empty and the value is NaN.
    EXPECT_EQ(facts.text(0, 2), "");
    EXPECT_TRUE(std::isnan(facts.value(0, 2)));
    // A row index equal to the row count is one past the end and must throw CatalogueError.
    EXPECT_THROW(facts.value(listfixture::rows().size(), 0), catalogue::CatalogueError);
}

TEST(Facts, ExtraPropertiesAndSurface)
{
    // The extra property gives NaN for row 2 and 12345.678 otherwise; the surface function gives
    // 0.5 + row, so row 2 yields 2.5.
    const ProfileFacts facts(
        store(), {{{"Imin, см4", Better::Higher}, [](std::size_t row) { return row == 2 ? std::nan("") : 12345.678; }}},
        [](std::size_t row) { return 0.5 + double(row); });
    // The extra property is appended after the 19 catalogue ones, so it sits at index 19.
    ASSERT_EQ(facts.properties().size(), 20u);
    EXPECT_EQ(facts.properties()[19].caption, "Imin, см4");
    // 12345.678 is shown rounded to a whole number, and the NaN of row 2 is shown as empty text.
    EXPECT_EQ(facts.text(0, 19), "12346");
    EXPECT_EQ(facts.text(2, 19), "");
    EXPECT_DOUBLE_EQ(facts.surfacePerMetre(2), 2.5);
    EXPECT_TRUE(facts.hasSurface());
}

TEST(Facts, FindAndResolve)
{
    const ProfileFacts facts(store());
    // The designation "20" occurs twice in this section, and find returns row 0, the first of the
    // two.
    EXPECT_EQ(facts.find("Двутавры с уклоном полок по ГОСТ 8239-89", "20"), 0u); // the first of two
    // Spaces around both the section and the designation still match row 3.
    EXPECT_EQ(facts.find(" Швеллеры; \"особые\", по ТУ 1 ", " 5 П "), 3u);
    EXPECT_EQ(facts.find("Двутавры с уклоном полок по ГОСТ 8239-89", "22"), std::nullopt);
    EXPECT_EQ(facts.find("Двутавры 😀", "20"), std::nullopt);
    EXPECT_TRUE(facts.hasSection("Трубы электросварные по ГОСТ 10704-91"));
    // A prefix of a section name does not count as that section.
    EXPECT_FALSE(facts.hasSection("Трубы"));

    const Resolved resolved = resolve(facts, {
                                                 {"Двутавры с уклоном полок по ГОСТ 8239-89", "24", 6.0, 2, 2},
                                                 {"Двутавры с уклоном полок по ГОСТ 8239-89", "22", 6.0, 2, 3},
                                                 {"Трубы", "57x3", 1.0, 1, 4},
                                                 {"Трубы электросварные по ГОСТ 10704-91", "57x3", 1.5, 3, 5},
                                             });
    ASSERT_EQ(resolved.positions.size(), 2u);
    EXPECT_EQ(resolved.positions[0].storedRow, 1u);
    EXPECT_EQ(resolved.positions[1].storedRow, 2u);
    EXPECT_EQ(resolved.positions[1].length, 1.5);
    EXPECT_EQ(resolved.positions[1].count, 3);
    EXPECT_EQ(resolved.unknown, "Этих профилей нет в каталоге, они пропущены:\n"
                                "• строка 3: в стандарте «Двутавры с уклоном полок по ГОСТ 8239-89» нет профиля «22»\n"
                                "• строка 4: нет стандарта «Трубы»");

    // Twenty unknown entries: the message lists 15 and ends with a count of the remaining 5.
    std::vector<ListEntry> unknown(20, {"X", "1", 1.0, 1, 7});
    EXPECT_TRUE(resolve(facts, unknown).unknown.ends_with("• строка 7: нет стандарта «X»\n… и ещё 5"));
}

// Positions are named by the property's caption, so the table reads as the comparison does.
double valueOf(const ProfileFacts &facts, const Placed &placed, std::string_view caption)
{
    for (std::size_t p = 0; p < facts.properties().size(); ++p)
        if (facts.properties()[p].caption == caption)
            return facts.value(placed, p);
    // A missing caption records a nonfatal failure and returns 0.0, so the test goes on and
    // reports every mismatch.
    ADD_FAILURE() << "no property " << caption;
    return 0.0;
}

TEST(Facts, PairsOfAPosition)
{
    const ProfileFacts facts = factsWithExtendedValues(store());
    using sections::Arrangement;
    // Row 5 is the 100x100x8 equal angle (ResolvePairs finds it there), and row 6 is used as a
    // channel.
    constexpr std::size_t angle = 5, channel = 6;
    // The worked example of a T: 2 ∟ 100x8 on a 12 mm gusset.
    const Placed tee{angle, 1.0, 1, Pair{Arrangement::Tee, 12.0}};
    EXPECT_EQ(facts.name(tee), "2 ∟ 100x100x8, a = 12");
    EXPECT_NEAR(valueOf(facts, tee, "A, см²"), 31.2007, 1e-3);
    EXPECT_NEAR(valueOf(facts, tee, "Ix, см⁴"), 294.382, 1e-2);
    EXPECT_NEAR(valueOf(facts, tee, "Wx, см³"), 40.607, 1e-2);
    EXPECT_NEAR(valueOf(facts, tee, "Iy, см⁴"), 644.644, 1e-2);
    EXPECT_NEAR(valueOf(facts, tee, "iy, см"), 4.545, 1e-3);
    // A T's mass is its own, close to twice the single angle's 12.25 kg/m, and it matches its P
    // property.
    EXPECT_NEAR(facts.massPerMetre(tee), 2 * 12.25, 0.1); // the pair's own P, near twice the stored one
    EXPECT_DOUBLE_EQ(facts.massPerMetre(tee), valueOf(facts, tee, "P, кг/м"));
    // Both outlines count whole, so the pair's surface is at least twice the single angle's; the
    // 1e-9 absorbs rounding.
    EXPECT_GT(facts.surfacePerMetre(tee), 2 * facts.surfacePerMetre(angle) - 1e-9); // both whole outlines
    // What a pair has no value of: the base's dimensions and S, a T's Imin.
    for (const char *none : {"b, см", "t, см", "Sx, см³", "Imin, см⁴"})
        EXPECT_TRUE(std::isnan(valueOf(facts, tee, none))) << none;
    EXPECT_EQ(facts.text(tee, 1), "");
    // The cross has its least axis; the single profile is as before.
    const Placed cross{angle, 1.0, 1, Pair{Arrangement::Cross, 10.0}};
    EXPECT_EQ(facts.name(cross), "2 ∟ 100x100x8 крестом, a = 10");
    EXPECT_GT(valueOf(facts, cross, "Imin, см⁴"), 0.0);
    EXPECT_EQ(facts.name({angle, 1.0, 1}), "100x100x8");
    EXPECT_EQ(facts.text(Placed{angle, 1.0, 1}, 0), "12.25");

    // Pairs that cannot be built say why and have no values.
    const struct {
        std::size_t row;
        Pair pair;
        const char *why;
    } unbuilt[] = {
        {channel, {Arrangement::Tee, 10.0}, "нужен равнополочный уголок"},
        {angle, {Arrangement::ChannelsBack, 10.0}, "нужен швеллер"},
        {channel, {Arrangement::ChannelsBox, 100.0}, "B = 100 мм: меньше двух ширин полок швеллера"},
        {0, {Arrangement::Tee, 10.0}, "нужен равнополочный уголок"},
        {3, {Arrangement::ChannelsBack, 10.0}, "в каталоге нет его размеров"}, // no delivered geometry
    };
    // For each case, builtUp must fail with a reason starting with the expected text, and there
    // must be no pair values and NaN mass.
    for (const auto &c : unbuilt) {
        SCOPED_TRACE(c.why);
        std::string why;
        EXPECT_FALSE(facts.builtUp(c.row, c.pair, &why));
        EXPECT_TRUE(why.starts_with(c.why)) << why;
        EXPECT_EQ(facts.pairValues(c.row, c.pair), nullptr);
        EXPECT_TRUE(std::isnan(facts.massPerMetre(Placed{c.row, 1.0, 1, c.pair})));
    }
    // With B = 200 mm, the box of channels builds where 100 mm was too narrow.
    EXPECT_NE(facts.pairValues(channel, {Arrangement::ChannelsBox, 200.0}), nullptr);
}

TEST(Facts, ResolvePairs)
{
    const ProfileFacts facts(store());
    using sections::Arrangement;
    const std::string angles = "Уголки равнополочные по ГОСТ 8509-93";
    const Resolved resolved = resolve(facts, {
                                                 {angles, "100x100x8", 6.0, 2, 2, Pair{Arrangement::Cross, 8.0}},
                                                 {angles, "100x100x8", 6.0, 2, 3, Pair{Arrangement::TeeLongLegs, 8.0}},
                                                 {angles, "100x100x8", 1.0, 1, 4},
                                             });
    ASSERT_EQ(resolved.positions.size(), 2u);
    EXPECT_EQ(resolved.positions[0].pair, (Pair{Arrangement::Cross, 8.0}));
    EXPECT_EQ(resolved.positions[0].storedRow, 5u);
    EXPECT_EQ(resolved.positions[1].pair, std::nullopt);
    // A skip caused by an unbuildable pair uses a different heading from the unknown-profile one
    // in FindAndResolve.
    EXPECT_EQ(resolved.unknown, "Эти позиции пропущены:\n• строка 3: из профиля «100x100x8» не составить «тавр из "
                                "неравнополочных уголков, большие полки вместе»: нужен неравнополочный уголок");
    // A pair's entry keeps the base's designation; the arrangement and gap go with it.
    const std::vector<ListEntry> entries = listEntries(facts, resolved.positions);
    EXPECT_EQ(entries[0], (ListEntry{angles, "100x100x8", 6.0, 2, 0, Pair{Arrangement::Cross, 8.0}}));
    // Writing the entries to a list file and reading them back keeps the pair.
    EXPECT_EQ(readListFile(writeListFile(entries)).entries.front().pair, entries[0].pair);
}

TEST(Facts, EntriesOfPositions)
{
    const ProfileFacts facts(store());
    // Positions are given as row, length and count. Row 3 comes back with its stored section text,
    // and resolving the entries again finds both rows.
    const std::vector<ListEntry> entries = listEntries(facts, {{3, 2.5, 4}, {0, 6.0, 1}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (ListEntry{"Швеллеры; \"особые\", по ТУ 1", "5 П", 2.5, 4, 0}));
    EXPECT_EQ(resolve(facts, entries).positions.size(), 2u);
}

} // namespace
} // namespace profilelist
