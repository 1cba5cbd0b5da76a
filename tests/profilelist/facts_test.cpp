#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "listfixture.h"
#include "profilelist/facts.h"

namespace profilelist {
namespace {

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
    EXPECT_TRUE(std::isnan(facts.massPerMetre(3)));
    EXPECT_TRUE(std::isnan(facts.surfacePerMetre(0)));
    EXPECT_FALSE(facts.hasSurface());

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
    EXPECT_EQ(facts.text(0, 2), "");
    EXPECT_TRUE(std::isnan(facts.value(0, 2)));
    EXPECT_THROW(facts.value(5, 0), catalogue::CatalogueError);
}

TEST(Facts, ExtraPropertiesAndSurface)
{
    const ProfileFacts facts(
        store(), {{{"Imin, см4", Better::Higher}, [](std::size_t row) { return row == 2 ? std::nan("") : 12345.678; }}},
        [](std::size_t row) { return 0.5 + double(row); });
    ASSERT_EQ(facts.properties().size(), 20u);
    EXPECT_EQ(facts.properties()[19].caption, "Imin, см4");
    EXPECT_EQ(facts.text(0, 19), "12346");
    EXPECT_EQ(facts.text(2, 19), "");
    EXPECT_DOUBLE_EQ(facts.surfacePerMetre(2), 2.5);
    EXPECT_TRUE(facts.hasSurface());
}

TEST(Facts, FindAndResolve)
{
    const ProfileFacts facts(store());
    EXPECT_EQ(facts.find("Двутавры с уклоном полок по ГОСТ 8239-89", "20"), 0u); // the first of two
    EXPECT_EQ(facts.find(" Швеллеры; \"особые\", по ТУ 1 ", " 5 П "), 3u);
    EXPECT_EQ(facts.find("Двутавры с уклоном полок по ГОСТ 8239-89", "22"), std::nullopt);
    EXPECT_EQ(facts.find("Двутавры 😀", "20"), std::nullopt);
    EXPECT_TRUE(facts.hasSection("Трубы электросварные по ГОСТ 10704-91"));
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

    std::vector<ListEntry> unknown(20, {"X", "1", 1.0, 1, 7});
    EXPECT_TRUE(resolve(facts, unknown).unknown.ends_with("• строка 7: нет стандарта «X»\n… и ещё 5"));
}

TEST(Facts, EntriesOfPositions)
{
    const ProfileFacts facts(store());
    const std::vector<ListEntry> entries = listEntries(facts, {{3, 2.5, 4}, {0, 6.0, 1}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (ListEntry{"Швеллеры; \"особые\", по ТУ 1", "5 П", 2.5, 4, 0}));
    EXPECT_EQ(resolve(facts, entries).positions.size(), 2u);
}

} // namespace
} // namespace profilelist
