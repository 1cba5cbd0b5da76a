// The delivered catalogue read three ways (packet reader, store, data set) agrees, and the
// dimensions compiled in beside it give every row's stored texts again.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue/dataset.h"
#include "catalogue/delivered.h"
#include "catalogue/packet.h"
#include "catalogue/rowdimensions.h"
#include "catalogue/sectiontable.h"
#include "catalogue/catalogue.h"
#include "sections/row.h"
#include "shapes/rowshape.h"

namespace {

const catalogue::Packet &packet()
{
    // Parsed once on first use and shared by every test in the file.
    static const catalogue::Packet p = catalogue::readPacket(catalogue::deliveredBlock());
    return p;
}

// Reads the delivered block three ways and compares them cell by cell: packet reader, Catalogue
// store and CatalogueDataSet.
TEST(DeliveredStore, StoreAndDataSetAgreeOnEveryRowAndField)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    catalogue::CatalogueDataSet data;
    data.open(catalogue::deliveredBlock());
    ASSERT_EQ(store.rowCount(), packet().rowCount);
    ASSERT_EQ(data.recordCount(), packet().rowCount);
    ASSERT_EQ(store.fields().size(), packet().fields.size());
    for (std::size_t f = 0; f < packet().fields.size(); ++f) {
        SCOPED_TRACE(packet().fields[f].name);
        const auto column = store.column(f);
        for (std::size_t r = 0; r < packet().rowCount; ++r) {
            const catalogue::Value value = packet().at(r, f);
            // The data set is expected to keep the stored order, so record r is stored row r.
            ASSERT_EQ(data.storedRow(r), r);
            if (const auto *number = std::get_if<double>(&value)) {
                ASSERT_EQ(store.number(r, f), *number) << "row " << r;
                ASSERT_EQ(data.number(r, f), *number) << "row " << r;
                // Number cells have empty text in both readers.
                ASSERT_TRUE(data.text(r, f).empty() && store.text(r, f).empty());
            } else {
                const std::string_view text = std::get<std::string_view>(value);
                ASSERT_EQ(store.text(r, f), text) << "row " << r;
                ASSERT_EQ(data.text(r, f), text) << "row " << r;
                // For text cells, the store's numeric column holds parseStoredNumber of the text.
                // Since NaN never equals NaN, text that does not parse is matched with isnan.
                const double parsed = catalogue::parseStoredNumber(text);
                ASSERT_TRUE(std::isnan(parsed) ? std::isnan(column[r]) : column[r] == parsed) << "row " << r;
            }
        }
    }
}

TEST(RowShape, EveryRowsDimensionsGiveItsStoredTextsAgain)
{
    const auto dimensions = catalogue::deliveredDimensions();
    ASSERT_EQ(dimensions.size(), packet().rowCount);
    // Packet column 1 holds the section's type text, 2 the designation, and from 3 on the values
    // in the order of sections::valueFields.
    const std::size_t type = 1, marka = 2, firstValue = 3;
    for (std::size_t r = 0; r < packet().rowCount; ++r) {
        const std::string_view storedType = std::get<std::string_view>(packet().at(r, type));
        const std::string_view storedMarka = std::get<std::string_view>(packet().at(r, marka));
        SCOPED_TRACE("row " + std::to_string(r) + " " + std::string(storedMarka));
        ASSERT_EQ(catalogue::sectionByNumber(dimensions[r].section)->type, storedType);
        ASSERT_EQ(dimensions[r].designation, storedMarka);
        // Compares addresses, so a lookup by type and designation has to return this very row's
        // entry, not an equal copy.
        ASSERT_EQ(catalogue::dimensionsOf(storedType, storedMarka), &dimensions[r]);

        const auto shape = shapes::deliveredRowShape(r);
        ASSERT_TRUE(shape);
        // A shape carries exactly its section's dimension names, which leaves out any printed
        // columns.
        ASSERT_EQ(shape->dimensions.size(), catalogue::dimensionNames(dimensions[r].section).size());
        // With its section's rules of It and Sy, as the generator computed it.
        const sections::RowTexts texts = sections::computeRow(shape->kind, shape->dimensions, shape->rules);
        // Every computed text has to match the stored one exactly, digit for digit.
        for (std::size_t i = 0; i < texts.size(); ++i)
            ASSERT_EQ(texts[i], std::get<std::string_view>(packet().at(r, firstValue + i))) << sections::valueFields[i];

        // The lookup by name must give the same kind, dimensions and rules as the lookup by row
        // index.
        const auto byName = shapes::rowShape(storedType, storedMarka);
        ASSERT_TRUE(byName);
        ASSERT_EQ(byName->kind, shape->kind);
        ASSERT_EQ(byName->dimensions, shape->dimensions);
        ASSERT_EQ(byName->rules, shape->rules);
    }
}

TEST(RowShape, RowsTheDeliveredCatalogueLacksHaveNoShape)
{
    // Section 1, the first in the table, supplies a designation that certainly exists.
    const catalogue::SectionInfo &angles = catalogue::sectionTable().front();
    const catalogue::RowDimensions &first = catalogue::deliveredDimensions().front();
    ASSERT_TRUE(shapes::rowShape(angles.type, first.designation));
    // A prefix of a real designation does not match.
    EXPECT_EQ(shapes::rowShape(angles.type, "20x20x"), std::nullopt) << "designations compare whole";
    EXPECT_EQ(shapes::rowShape(catalogue::sectionTable()[1].type, first.designation), std::nullopt)
        << "another section";
    EXPECT_EQ(shapes::rowShape("\xD3\xE3\xEE\xEB\xEA\xE8", first.designation), std::nullopt) << "a category's text";
    EXPECT_EQ(shapes::rowShape("", ""), std::nullopt);
    EXPECT_EQ(shapes::deliveredRowShape(packet().rowCount), std::nullopt);
    // A section with no rows, section 0 and a number past the table's end all give an empty list
    // rather than an error.
    EXPECT_TRUE(catalogue::dimensionNames(5).empty()) << "a section without rows";
    EXPECT_TRUE(catalogue::dimensionNames(0).empty());
    EXPECT_TRUE(catalogue::dimensionNames(static_cast<int>(catalogue::sectionTable().size()) + 1).empty());
    const auto angleNames = catalogue::dimensionNames(1);
    EXPECT_EQ(std::vector<std::string_view>(angleNames.begin(), angleNames.end()),
              (std::vector<std::string_view>{"b", "t", "R", "r"}));
    // The printed area and mass beside a current standard's dimensions are no dimensions.
    const auto enAngleNames = catalogue::dimensionNames(45);
    EXPECT_EQ(std::vector<std::string_view>(enAngleNames.begin(), enAngleNames.end()),
              (std::vector<std::string_view>{"b", "t", "R", "r"}));
}

// Sections 33 and 38 change only Sy, 39 and 42 only It, and 9 and 43 keep the family's rules.
// Numbers outside the table give default rules rather than failing.
TEST(RowShape, SectionRulesAreTheSectionTablesOrTheFamilysOutsideIt)
{
    using sections::SyRule;
    using sections::TorsionRule;
    const struct {
        int section;
        sections::ValueRules rules;
    } cases[] = {
        {9, {}},
        {33, {TorsionRule::Family, SyRule::HalfSection}},
        {38, {TorsionRule::Family, SyRule::HalfSection}},
        {39, {TorsionRule::RootFillets, SyRule::Family}},
        {42, {TorsionRule::RootFillets, SyRule::Family}},
        {43, {}},
        {0, {}},
        {int(catalogue::sectionTable().size()) + 1, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shapes::sectionRules(c.section), c.rules) << c.section;
}

} // namespace
