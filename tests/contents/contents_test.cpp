/*
 * Checks the delivered catalogue block, decoded as a packet, against the section sources read from
 * the contents directory and against the published and current-standard lists. Helpers at the top
 * cache the sources and the decoded packet in function-local statics, so each test reuses one
 * read. They also map a field name to its packet column and a stored Type to its row indices.
 * DeliveredBlock tests check the block's layout, texts and values. Contents tests check the
 * sources against the lists and against closed-form formulas. SectionTable and FieldWidths tests
 * check the compiled-in tables against the block and the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "catalogue/delivered.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"
#include "catalogue/sectiontable.h"
#include "sections/format.h"
#include "sections/profiles.h"
#include "contents.h"
#include "published.h"

namespace {

using catalogue::Packet;
using catalogue::utf8ToCp1251;

// Sources are read once, on first call, and the same vector is returned afterwards. Tests rely on
// its order: published sections first, then the current standards, so section n sits at index n -
// 1.
const std::vector<contents::SourceSection> &sources()
{
    static const auto s = contents::readContents(BALKOSBOR_CONTENTS_DIR);
    return s;
}

// Decoded once, on first call, and shared by every test that reads the block. Its fields equal
// profileFieldDescriptors(), so a profileFields index is also a packet column.
const Packet &delivered()
{
    static const Packet p = catalogue::readPacket(catalogue::deliveredBlock());
    return p;
}

// A linear search by name. An unknown name throws logic_error, so a misspelt field in a test fails
// loudly instead of reading the wrong column.
std::size_t field(std::string_view name)
{
    for (std::size_t i = 0; i < catalogue::profileFields.size(); ++i) {
        if (catalogue::profileFields[i].name == name)
            return i;
    }
    throw std::logic_error("no field " + std::string(name));
}

// Only for text columns. Column 0 holds the row number as a double, so std::get would throw
// bad_variant_access there.
std::string_view text(std::size_t row, std::string_view name)
{
    return std::get<std::string_view>(delivered().at(row, field(name)));
}

// Stored rows of each section, by its Windows-1251 text.
std::map<std::string, std::vector<std::size_t>, std::less<>> rowsByType()
{
    // std::less<> makes the map transparent for look-ups. Keys are the stored Windows-1251 bytes,
    // so UTF-8 source texts must pass through utf8ToCp1251 before find or contains. Rows are
    // pushed in ascending order, so each vector is sorted.
    std::map<std::string, std::vector<std::size_t>, std::less<>> rows;
    for (std::size_t r = 0; r < delivered().rowCount; ++r)
        rows[std::string(text(r, "Type"))].push_back(r);
    return rows;
}

// Counts every section, including those with no rows. The block's rowCount must equal this total.
std::size_t sourceRowCount()
{
    std::size_t n = 0;
    for (const auto &s : sources())
        n += s.rows.size();
    return n;
}

// Where the sources knowingly differ from the published list (see the reference README):
// section 1 holds every known size, 5 and 13 have no known dimensions, and 25, 27 and 30
// hold a substitute EN 10219 range whose first sizes alone agree.
enum class Follows { Fully, AllButCount, NoRows, FirstOnly };

// Any number not named here gets Fully, including every current standard. For example, follows(27)
// gives FirstOnly, so only section 27's leading designations are compared with the list.
Follows follows(int section)
{
    switch (section) {
    case 1:
        return Follows::AllButCount;
    case 5:
    case 13:
        return Follows::NoRows;
    case 25:
    case 27:
    case 30:
        return Follows::FirstOnly;
    default:
        return Follows::Fully;
    }
}

// Row numbers are 1-based doubles in column 0: row 0 must hold 1.0, and row 9 must hold 10.0. The
// packet carries exactly one property, an Int32 LCID of 1033.
TEST(DeliveredBlock, ReadsBackWholeWithTheStoredFieldList)
{
    const auto block = catalogue::deliveredBlock();
    ASSERT_GE(block.size(), 4u);
    const Packet &p = delivered(); // the reader refuses bytes left over
    EXPECT_EQ(p.fields, catalogue::profileFieldDescriptors());
    EXPECT_EQ(p.properties, (std::vector<catalogue::Property>{{"LCID", catalogue::TypeCode::Int32, 1033}}));
    EXPECT_EQ(p.rowCount, sourceRowCount());
    for (std::size_t r = 0; r < p.rowCount; ++r)
        ASSERT_EQ(std::get<double>(p.at(r, 0)), static_cast<double>(r + 1)) << "row " << r;
}

// Columns from 3 on must be plain decimals: digits, then optionally one dot and at least one more
// digit. "0.3983" passes, while ".5", "5." and "1,5" fail. The A column starts with a space in
// every row except those of the last published section. For example, section 1 stores " 1.130" and
// section 32 stores "1.77".
TEST(DeliveredBlock, EveryValueIsANonEmptyNumberTextWithinItsWidth)
{
    // Converted so that it compares with the stored Windows-1251 Type bytes.
    const std::string seamless = utf8ToCp1251(publishedSections().back().text);
    const Packet &p = delivered();
    for (std::size_t r = 0; r < p.rowCount; ++r) {
        const bool spaceBeforeA = text(r, "Type") != seamless;
        for (std::size_t f = 1; f < p.fields.size(); ++f) {
            const std::string_view v = std::get<std::string_view>(p.at(r, f));
            const auto &spec = catalogue::profileFields[f];
            SCOPED_TRACE("row " + std::to_string(r + 1) + " field " + std::string(spec.name) + " \"" + std::string(v)
                         + "\"");
            ASSERT_FALSE(v.empty());
            ASSERT_LE(v.size(), spec.width);
            if (f <= 2)
                continue; // Type, Marka
            std::string_view number = v;
            if (spec.name == "A") {
                ASSERT_EQ(number.front() == ' ', spaceBeforeA);
                if (spaceBeforeA)
                    number.remove_prefix(1);
            }
            // Only the first dot splits the text. A second dot stays in decimals and fails the
            // digit check. Without a dot, substr(0, npos) keeps the whole text.
            const auto dot = number.find('.');
            const std::string_view whole = number.substr(0, dot);
            const std::string_view decimals = dot == std::string_view::npos ? "" : number.substr(dot + 1);
            const auto digits = [](std::string_view s) {
                return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
            };
            ASSERT_TRUE(!whole.empty() && digits(whole) && digits(decimals)
                        && (dot == std::string_view::npos || !decimals.empty()));
        }
    }
}

TEST(DeliveredBlock, SectionTextsAreByteExactInWindows1251)
{
    const auto &published = publishedSections();
    const auto &current = currentStandards();
    // The source texts must match the published list one to one, and then the current standards,
    // in the same order.
    ASSERT_EQ(sources().size(), published.size() + current.size());
    for (std::size_t i = 0; i < published.size(); ++i)
        EXPECT_EQ(sources()[i].text, published[i].text) << "section " << i + 1;
    for (std::size_t i = 0; i < current.size(); ++i)
        EXPECT_EQ(sources()[published.size() + i].text, current[i].text) << "section " << current[i].number;

    // Written out byte by byte, independently of the conversion table.
    const std::map<int, std::pair<std::size_t, std::string>> details = {
        {32, {0, "\xD2\x70\xF3\xE1\xFB "}}, // Latin p in Тpубы
        {14, {std::string::npos, "19425-74*"}},
        {21, {std::string::npos, "8282-83* \xE8 \xD2\xD3 67-559-83"}},
        {22,
         {std::string::npos, "13229-78* \xE8\xE7 \xF1\xF2\xE0\xEB\xE5\xE9 \xD1"
                             "235-\xD1"
                             "245"}},
        {23,
         {std::string::npos, "13229-78* \xE8\xE7 \xF1\xF2\xE0\xEB\xE5\xE9 \xD1"
                             "255-\xD1"
                             "375"}},
        {25, {std::string::npos, "EN 10219 <\xD0\xC0\xD3\xD2\xC0\xD0\xD3\xD3\xCA\xCA\xC8>"}},
        {27, {std::string::npos, "EN 10219 <\xD0\xC0\xD3\xD2\xC0\xD0\xD3\xD3\xCA\xCA\xC8>"}},
        {30, {std::string::npos, "EN 10219 <\xD0\xC0\xD3\xD2\xC0\xD0\xD3\xD3\xCA\xCA\xC8>"}},
    };
    // Each details entry holds a section number, then an offset and bytes. Offset 0 checks the
    // text's start, and npos checks its end. The bytes are written literally, so an error in the
    // conversion table cannot hide a wrong stored Type.
    const auto byType = rowsByType();
    for (const auto &[number, detail] : details) {
        SCOPED_TRACE("section " + std::to_string(number));
        // Section numbers are 1-based; the sources vector is 0-based.
        const std::string stored = utf8ToCp1251(sources()[static_cast<std::size_t>(number - 1)].text);
        const auto &[at, bytes] = detail;
        if (at == std::string::npos) {
            EXPECT_TRUE(stored.ends_with(bytes)) << stored;
        } else {
            EXPECT_EQ(stored.substr(at, bytes.size()), bytes);
        }
        EXPECT_TRUE(byType.contains(stored)) << "the block holds these bytes as a Type";
    }

    // The block holds exactly the texts of the sections that have rows, in stored order.
    std::vector<std::string> inBlock;
    // Consecutive equal Types are collapsed into one entry. A section whose rows were split would
    // appear twice and fail the comparison. Sections without rows are left out of expected.
    for (std::size_t r = 0; r < delivered().rowCount; ++r) {
        const std::string t(text(r, "Type"));
        if (inBlock.empty() || inBlock.back() != t)
            inBlock.push_back(t);
    }
    std::vector<std::string> expected;
    for (const auto &s : sources()) {
        if (!s.rows.empty())
            expected.push_back(utf8ToCp1251(s.text));
    }
    EXPECT_EQ(inBlock, expected);
}

// For each section, the stored rows must match the source rows in count and in designation order.
// Their indices must also be consecutive: rows 10, 11, 12 pass, while 10, 12, 13 fail.
TEST(DeliveredBlock, RowsAndDesignationsFollowTheSources)
{
    const auto byType = rowsByType();
    for (const auto &s : sources()) {
        SCOPED_TRACE("section " + std::to_string(s.number));
        const auto found = byType.find(utf8ToCp1251(s.text));
        if (s.rows.empty()) {
            EXPECT_EQ(found, byType.end());
            continue;
        }
        ASSERT_NE(found, byType.end());
        const auto &rows = found->second;
        ASSERT_EQ(rows.size(), s.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(text(rows[i], "Marka"), utf8ToCp1251(s.rows[i].designation));
            if (i > 0) {
                EXPECT_EQ(rows[i], rows[i - 1] + 1) << "a section's rows stand together";
            }
        }
    }
}

// Reads through the dataset's own filter instead of the packet. The whole filter expression is
// built in UTF-8 and then converted, so the quoted Type matches the stored bytes. After each
// filter, the current record is expected to be the section's first row.
TEST(DeliveredBlock, EachSectionTextSelectsExactlyItsRows)
{
    catalogue::CatalogueDataSet data;
    data.open(catalogue::deliveredBlock());
    EXPECT_EQ(data.recordCount(), sourceRowCount());
    for (const auto &s : sources()) {
        SCOPED_TRACE("section " + std::to_string(s.number));
        data.setFilter(utf8ToCp1251("Type = '" + s.text + "'"));
        ASSERT_EQ(data.recordCount(), s.rows.size());
        if (!s.rows.empty()) {
            EXPECT_EQ(data.fieldText("Marka"), utf8ToCp1251(s.rows.front().designation));
        }
    }
}

// NoRows sections must be empty. Fully sections must match the published count. A list that is not
// elided is compared whole. An elided list gives leading designations and trailing last ones: the
// head is always compared, and the tail is compared unless the section is FirstOnly. Section 1
// (AllButCount) skips only the count.
TEST(Contents, CountsAndDesignationsAgainstThePublishedLists)
{
    const auto &published = publishedSections();
    ASSERT_GE(sources().size(), published.size());
    for (std::size_t i = 0; i < published.size(); ++i) {
        const PublishedSection &want = published[i];
        const contents::SourceSection &have = sources()[i];
        SCOPED_TRACE("section " + std::to_string(want.number));
        std::vector<std::string> names;
        for (const auto &row : have.rows)
            names.push_back(row.designation);

        const Follows how = follows(want.number);
        if (how == Follows::NoRows) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        if (how == Follows::Fully) {
            EXPECT_EQ(names.size(), want.rows);
        }
        if (!want.elided) {
            EXPECT_EQ(names, want.designations);
            continue;
        }
        // Guarantees that names is long enough for both std::equal calls, so neither reads past
        // its end.
        ASSERT_GE(names.size(), want.designations.size() + want.last.size());
        EXPECT_TRUE(std::equal(want.designations.begin(), want.designations.end(), names.begin()));
        if (how != Follows::FirstOnly) {
            // Reverse iterators line last up with the end of names. A last of {x, y} requires
            // names to end with x, y.
            EXPECT_TRUE(std::equal(want.last.rbegin(), want.last.rend(), names.rbegin()));
        }
    }
}

// The current standards are stored after the list, each whole: its count, its first and
// last sizes.
TEST(Contents, CurrentStandardsFollowTheListWhole)
{
    const std::size_t listed = publishedSections().size();
    const auto &current = currentStandards();
    ASSERT_EQ(sources().size(), listed + current.size());
    for (std::size_t i = 0; i < current.size(); ++i) {
        const PublishedSection &want = current[i];
        const contents::SourceSection &have = sources()[listed + i];
        SCOPED_TRACE("section " + std::to_string(want.number));
        EXPECT_EQ(have.number, want.number);
        ASSERT_EQ(have.rows.size(), want.rows);
        // Only the listed first sizes and the final last entry are compared. The count check above
        // covers the sizes in between.
        for (std::size_t r = 0; r < want.designations.size(); ++r)
            EXPECT_EQ(have.rows[r].designation, want.designations[r]);
        EXPECT_EQ(have.rows.back().designation, want.last.back());
    }
}

// Six fully published rows are checked in all 19 value fields, both as computeTexts derives them
// and as the block stores them.
TEST(Contents, PublishedCompleteRowsAreReproducedInEveryField)
{
    struct Row {
        int section;
        const char *marka;
        std::map<std::string, std::string> values;
    };
    const std::vector<Row> rows = {
        {1,
         "20x20x3",
         {{"P", "0.8871"},
          {"H", "2.000"},
          {"B", "2.000"},
          {"Ts", "0.3000"},
          {"Tf", "0.3000"},
          {"R", "0.3500"},
          {"A", " 1.130"},
          {"Ix", "0.3983"},
          {"Wx", "0.2848"},
          {"Sx", "0.2935"},
          {"I0x", "0.5937"},
          {"Iy", "0.3983"},
          {"Wy", "0.2848"},
          {"Sy", "0.2935"},
          {"I0y", "0.5937"},
          {"It", "0.0333"},
          {"Hef", "1.350"},
          {"Bef", "1.350"},
          {"Sb", "0.2708"}}},
        {8,
         "10",
         {{"P", "9.449"},
          {"H", "10.00"},
          {"B", "5.500"},
          {"Ts", "0.4500"},
          {"Tf", "0.7200"},
          {"R", "0.7000"},
          {"A", " 12.04"},
          {"Ix", "198.14"},
          {"Wx", "39.63"},
          {"Sx", "23.00"},
          {"I0x", "4.057"},
          {"Iy", "17.87"},
          {"Wy", "6.499"},
          {"Sy", "5.445"},
          {"I0y", "1.219"},
          {"It", "2.117"},
          {"Hef", "7.160"},
          {"Bef", "1.825"},
          {"Sb", "18.37"}}},
        {21,
         "C_62x66x17.5x3",
         {{"P", "4.868"},
          {"H", "6.200"},
          {"B", "6.600"},
          {"Ts", "0.3000"},
          {"Tf", "0.3000"},
          {"R", "0.4500"},
          {"A", " 6.201"},
          {"Ix", "39.89"},
          {"Wx", "12.87"},
          {"Sx", "7.920"},
          {"I0x", "2.536"},
          {"Iy", "35.25"},
          {"Wy", "9.491"},
          {"Sy", "7.095"},
          {"I0y", "2.384"},
          {"It", "0.2187"},
          {"Hef", "4.700"},
          {"Bef", "5.850"},
          {"Sb", "6.744"}}},
        {22,
         "40x32x2",
         {{"P", "1.516"},
          {"H", "4.000"},
          {"B", "3.200"},
          {"Ts", "0.2000"},
          {"Tf", "0.2000"},
          {"R", "0.3000"},
          {"A", " 1.931"},
          {"Ix", "5.135"},
          {"Wx", "2.568"},
          {"Sx", "1.540"},
          {"I0x", "1.631"},
          {"Iy", "3.975"},
          {"Wy", "1.282"},
          {"Sy", "0.0000"},
          {"I0y", "1.435"},
          {"It", "0.0267"},
          {"Hef", "3.000"},
          {"Bef", "2.700"},
          {"Sb", "1.216"}}},
        {24,
         "10x1.0",
         {{"P", "0.2220"},
          {"H", "1.000"},
          {"B", "1.000"},
          {"Ts", "0.1000"},
          {"Tf", "0.1000"},
          {"R", "0.4500"},
          {"A", " 0.2827"},
          {"Ix", "0.0290"},
          {"Wx", "0.0580"},
          {"Sx", "0.0407"},
          {"I0x", "0.3202"},
          {"Iy", "0.0290"},
          {"Wy", "0.0580"},
          {"Sy", "0.0407"},
          {"I0y", "0.3202"},
          {"It", "0.0580"},
          {"Hef", "0.4500"},
          {"Bef", "0.4500"},
          {"Sb", "0.0000"}}},
        {32,
         "25x2.5",
         {{"P", "1.39"},
          {"H", "2.50"},
          {"B", "2.50"},
          {"Ts", "0.2500"},
          {"Tf", "0.2500"},
          {"R", "0.0000"},
          {"A", "1.77"},
          {"Ix", "1.13"},
          {"Wx", "0.91"},
          {"Sx", "0.635"},
          {"I0x", "0.800"},
          {"Iy", "1.13"},
          {"Wy", "0.91"},
          {"Sy", "0.635"},
          {"I0y", "0.800"},
          {"It", "2.26"},
          {"Hef", "0.0000"},
          {"Bef", "0.0000"},
          {"Sb", "0.0000"}}},
    };
    const auto byType = rowsByType();
    for (const Row &want : rows) {
        SCOPED_TRACE(std::string("section ") + std::to_string(want.section) + " " + want.marka);
        // Guards against a table entry above that omits a field.
        ASSERT_EQ(want.values.size(), 19u);
        const contents::SourceSection &section = sources()[static_cast<std::size_t>(want.section - 1)];
        const auto source = std::find_if(section.rows.begin(), section.rows.end(),
                                         [&](const contents::SourceRow &r) { return r.designation == want.marka; });
        ASSERT_NE(source, section.rows.end());

        // Computed from the source table...
        const std::vector<std::string> computed = contents::computeTexts(section, *source);
        // computeTexts gives Type at index 0, Marka at 1 and the values after them, without the
        // row-number column. Packet column f therefore maps to computed[f - 1]; for example,
        // field("Type") is 1, which gives computed[0].
        ASSERT_EQ(computed.size(), 21u);
        EXPECT_EQ(computed[0], utf8ToCp1251(publishedSections()[static_cast<std::size_t>(want.section - 1)].text));
        EXPECT_EQ(computed[1], want.marka);
        for (const auto &[name, value] : want.values)
            EXPECT_EQ(computed[field(name) - 1], value) << "computed " << name;

        // ...and as the program holds it.
        const auto &stored = byType.at(computed[0]);
        const auto row =
            std::find_if(stored.begin(), stored.end(), [&](std::size_t r) { return text(r, "Marka") == want.marka; });
        ASSERT_NE(row, stored.end());
        for (const auto &[name, value] : want.values)
            EXPECT_EQ(text(*row, name), value) << "stored " << name;
    }
}

// A value text read back as the interval of numbers it may stand for.
struct Interval {
    double low, high;
};

// Leading spaces, such as those on A values, are removed before parsing. The bounds are widened by
// half a unit of the last printed decimal: "0.3983" gives [0.39825, 0.39835], and "12" gives
// [11.5, 12.5]. The 1e-9 factor adds slack so that a value lying exactly on a bound is not lost to
// floating-point error.
Interval interval(std::string_view v)
{
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    const double x = std::stod(std::string(v));
    const auto dot = v.find('.');
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(v.size() - dot - 1);
    const double half = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    return {x - half, x + half};
}

// Closed intervals, so bounds that only touch still count as overlapping.
bool overlap(Interval a, Interval b)
{
    return a.low <= b.high && b.low <= a.high;
}

// The stored fields agree with one another: a field written under another field's name, or
// a value out of place, breaks one of these relations.
TEST(DeliveredBlock, StoredFieldsAgreeWithOneAnother)
{
    // P must equal 0.785 × A: kg/m from cm² at 7850 kg/m³. For section 1, A " 1.130" gives
    // [1.1295, 1.1305] × 0.785 = [0.88666, 0.88744], which holds P "0.8871". Each radius must
    // equal sqrt(I / A), with the widest bounds taken from both intervals. For section 8, 198.14 /
    // 12.04 gives 4.0567, which matches I0x "4.057".
    const Packet &p = delivered();
    for (std::size_t r = 0; r < p.rowCount; ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1) + " " + catalogue::cp1251ToUtf8(text(r, "Marka")));
        const Interval A = interval(text(r, "A"));
        const Interval P = interval(text(r, "P"));
        EXPECT_TRUE(overlap(P, {0.785 * A.low, 0.785 * A.high})) << text(r, "P") << " " << text(r, "A");
        for (const auto &[I, i] : {std::pair{"Ix", "I0x"}, std::pair{"Iy", "I0y"}}) {
            const Interval inertia = interval(text(r, I));
            const Interval radius = interval(text(r, i));
            // max(0, ·) keeps sqrt defined when a printed 0 gives a negative lower bound.
            const Interval derived{std::sqrt(std::max(0.0, inertia.low) / A.high), std::sqrt(inertia.high / A.low)};
            EXPECT_TRUE(overlap(radius, derived)) << I << " " << text(r, I) << " " << i << " " << text(r, i);
        }
    }
}

// The current standards print each size's area and mass; the geometry built from the
// dimensions must give them: A within 1 %, and P at 7850 kg/m³ to the printed digits,
// rounded either once or, as the tables did for some sizes, first to two decimals (88.148
// printed 88.2). A few printed masses are the printed area's, which differs from the
// dimensions' a little, and four ГОСТ Р 57837 masses, printed in whole kilograms, fit
// neither: all these hold within 1 %, and are listed so that the lists cannot grow unseen.
TEST(Contents, CurrentStandardsGiveTheirPublishedAreaAndMass)
{
    const std::set<std::string> massOfThePrintedArea = {"85ДБ5",   "90ДБ6",   "100ДБ2", "25ДК5",
                                                        "UPN 120", "UPN 280", "UPN 300"};
    const std::set<std::string> massOfNeither = {"60ДБ7", "70ДБ1", "85ДБ3", "90ДБ2"};
    std::size_t checked = 0;
    std::set<std::string> ofThePrintedArea, ofNeither;
    for (const contents::SourceSection &section : sources()) {
        // Published sections are skipped by number; only the current standards carry printed area
        // and mass.
        if (section.number <= static_cast<int>(publishedSections().size()))
            continue;
        for (const contents::SourceRow &row : section.rows) {
            SCOPED_TRACE(row.designation);
            // Exactly two published values are expected per row, the area and the mass, so any
            // extra key fails here.
            ASSERT_EQ(row.published.size(), 2u);
            const double area = std::stod(row.published.at("A_published_cm2"));
            const std::string &printed = row.published.at("P_published_kg_m");
            const double mass = std::stod(printed);
            const auto dot = printed.find('.');
            const int decimals = dot == std::string::npos ? 0 : static_cast<int>(printed.size() - dot - 1);
            // A match is accepted if the rounding is done once, or first to two decimals and then
            // to the printed digits. The tolerance scales with the mass, but never below 1e-9
            // absolute, to absorb binary representation.
            const auto printedAs = [&](double P) {
                for (const double shown : {sections::roundDecimal(P, decimals),
                                           sections::roundDecimal(sections::roundDecimal(P, 2), decimals)})
                    if (std::abs(shown - mass) < 1e-9 * std::max(1.0, mass))
                        return true;
                return false;
            };
            const sections::SectionValues v = sections::sectionValues(section.kind, row.dimensions);
            EXPECT_NEAR(v.A, area, 0.01 * area);
            // Rows whose rounding does not match must still fall within 1 %. They are then sorted
            // by whether 0.785 × the printed area reproduces the print. The collected sets must
            // equal the listed ones, so a new mismatch or a resolved one both fail.
            if (!printedAs(v.P)) {
                EXPECT_NEAR(v.P, mass, 0.01 * mass);
                (printedAs(0.785 * area) ? ofThePrintedArea : ofNeither).insert(row.designation);
            }
            ++checked;
        }
    }
    // A fixed row count, so a dropped or added current-standard row is noticed.
    EXPECT_EQ(checked, 543u);
    EXPECT_EQ(ofThePrintedArea, massOfThePrintedArea);
    EXPECT_EQ(ofNeither, massOfNeither);
}

// Two standards publish a value by a rule of their own, and the catalogue stores it so:
// It of the EN 10365 I-beams (39–42) with the root fillets as the producers' tables give it,
// Sy of the ГОСТ Р 57837 I-beams (33–38) as the half-section's static moment about y. Both
// are worked here in closed form (the engine integrates the outline); every other section
// keeps its family's rule, and the complete rows hold its values digit for digit.
TEST(Contents, StandardsPublishItAndSyByTheirOwnRules)
{
    const double pi = std::acos(-1.0);
    // The spandrel is the area between an r × r square and its quarter circle, as a fraction of
    // r². Its centroid lies (10 − 3π)/(12 − 3π) ≈ 0.2234 r from the straight edge, measured here
    // from the web face.
    const double spandrel = 1 - pi / 4, spandrelCentroid = (10 - 3 * pi) / (12 - 3 * pi);
    const auto byType = rowsByType();
    std::size_t torsion = 0, moment = 0;
    for (const contents::SourceSection &section : sources()) {
        SCOPED_TRACE("section " + std::to_string(section.number));
        // The section table is indexed by number minus one. Only sections 39–42 may carry the
        // root_fillets It rule, and only sections 33–38 the half_section Sy rule; every other
        // section must have both rules empty.
        const catalogue::SectionInfo &info = catalogue::sectionTable()[std::size_t(section.number - 1)];
        const bool en = section.number >= 39 && section.number <= 42;
        const bool gostR = section.number >= 33 && section.number <= 38;
        EXPECT_EQ(info.itRule, en ? "root_fillets" : "");
        EXPECT_EQ(info.syRule, gostR ? "half_section" : "");
        if (!en && !gostR)
            continue;
        const auto &stored = byType.at(utf8ToCp1251(section.text));
        ASSERT_EQ(stored.size(), section.rows.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const contents::SourceRow &row = section.rows[i];
            SCOPED_TRACE(row.designation);
            const auto &d = row.dimensions;
            const double h = d.at("h"), b = d.at("b"), s = d.at("s"), t = d.at("t"), r = d.at("r");
            if (en) {
                // Diameter of the largest circle inscribed at the web–flange junction, built from
                // flange thickness, fillet radius and web thickness.
                const double D = ((t + r) * (t + r) + s * (r + s / 4)) / (2 * r + t);
                // Flange and web strip terms plus the fillet junction term in D⁴. Dividing by 1e4
                // turns mm⁴ into cm⁴.
                const double It = (2.0 / 3 * (b - 0.63 * t) * t * t * t + (h - 2 * t) * s * s * s / 3
                                   + 2 * (s / t) * (0.145 + 0.1 * r / t) * D * D * D * D)
                                  / 1e4;
                const Interval written = interval(text(stored[i], "It"));
                // The exact value, as a zero-width interval, must round to the printed It text.
                // The following 1 % check also reports the size of any miss.
                EXPECT_TRUE(overlap(written, {It, It})) << text(stored[i], "It") << " against " << It;
                EXPECT_NEAR(std::stod(std::string(text(stored[i], "It"))), It, 0.01 * It);
                ++torsion;
            } else {
                // Static moment of the half-section on one side of y. Flange halves: 2 ·
                // t(b/2)(b/4) = tb²/4. Web half: (h − 2t)(s/2)(s/4). The two fillets on that side
                // each have area spandrel·r² and arm s/2 + centroid·r. Dividing by 1e3 turns mm³
                // into cm³.
                const double Sy =
                    (t * b * b / 4 + (h - 2 * t) * s * s / 8 + 2 * spandrel * r * r * (s / 2 + spandrelCentroid * r))
                    / 1e3;
                EXPECT_TRUE(overlap(interval(text(stored[i], "Sy")), {Sy, Sy}))
                    << text(stored[i], "Sy") << " against " << Sy;
                ++moment;
            }
        }
    }
    // Fixed counts catch a section dropped from either group.
    EXPECT_EQ(torsion, 90u);
    EXPECT_EQ(moment, 340u);
}

} // namespace

namespace {

// The section table as compiled in, against the block and the published list, which are
// read independently of it.
TEST(SectionTable, IsTheBlocksSectionsInStoredOrder)
{
    // The expected list is the published list followed by the current standards, matching the
    // table's numbering from 1. listedSizes holds the published count for listed sections and 0
    // for current ones. For current sections, sizes must also equal the standard's count.
    const auto table = catalogue::sectionTable();
    std::vector<PublishedSection> published = publishedSections();
    const std::size_t listed = published.size();
    published.insert(published.end(), currentStandards().begin(), currentStandards().end());
    ASSERT_EQ(table.size(), published.size());
    const auto byType = rowsByType();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const catalogue::SectionInfo &s = table[i];
        SCOPED_TRACE("section " + std::to_string(i + 1));
        EXPECT_EQ(s.number, static_cast<int>(i + 1));
        EXPECT_EQ(s.text, published[i].text);
        EXPECT_EQ(s.type, utf8ToCp1251(published[i].text));
        EXPECT_EQ(s.listedSizes, i < listed ? static_cast<int>(published[i].rows) : 0);
        if (i >= listed) {
            EXPECT_EQ(s.sizes, static_cast<int>(published[i].rows));
        }
        EXPECT_NO_THROW(sections::kindFromName(std::string(s.kind)));
        const auto rows = byType.find(s.type);
        // A Type with no stored rows, such as sections 5 and 13, must have sizes 0.
        EXPECT_EQ(rows == byType.end() ? 0 : rows->second.size(), static_cast<std::size_t>(s.sizes));
        // Both look-ups must return the address of this very table entry, not an equal copy.
        EXPECT_EQ(catalogue::sectionByType(s.type), &s);
        EXPECT_EQ(catalogue::sectionByNumber(s.number), &s);
        EXPECT_FALSE(s.shortName.empty() || s.standard.empty() || s.edition.empty() || s.status.empty()
                     || s.source.empty());
    }
    std::size_t stored = 0;
    // The reverse direction: each stored Type must resolve to a table entry, and together they
    // must account for every packet row.
    for (const auto &[type, rows] : byType) {
        EXPECT_NE(catalogue::sectionByType(type), nullptr) << "a stored Type the table lacks";
        stored += rows.size();
    }
    EXPECT_EQ(stored, delivered().rowCount);
}

// The engine keeps a copy of the value fields' widths (sections::fieldWidth); the record's
// table is the one the generator checks against, and the copy must not drift from it.
TEST(FieldWidths, TheEnginesCopyIsTheRecordsTable)
{
    // Value fields must report the record's width; every other field, such as Type or Marka, must
    // report 0.
    for (const catalogue::RecordField &field : catalogue::profileFields) {
        const bool value = std::find(sections::valueFields.begin(), sections::valueFields.end(), field.name)
                           != sections::valueFields.end();
        EXPECT_EQ(sections::fieldWidth(field.name), value ? field.width : 0u) << field.name;
    }
}

TEST(SectionTable, CategoriesHoldEverySectionOnceInTreeOrder)
{
    std::vector<int> seen;
    // A category's own text must not be a section Type. Each leaf must name a section whose
    // category and treePosition equal the leaf's indices.
    const auto categories = catalogue::sectionCategories();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        EXPECT_EQ(catalogue::sectionByType(utf8ToCp1251(categories[c].text)), nullptr);
        for (std::size_t i = 0; i < categories[c].leaves.size(); ++i) {
            const catalogue::SectionInfo *s = catalogue::sectionByNumber(categories[c].leaves[i]);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->category, static_cast<int>(c));
            EXPECT_EQ(s->treePosition, static_cast<int>(i));
            seen.push_back(s->number);
        }
    }
    // Each leaf resolved to a table entry, so once sorted, equal size and no adjacent duplicates
    // mean each section appears exactly once.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen.size(), catalogue::sectionTable().size());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    // Numbers start at 1, so both 0 and one past the last section must return nullptr.
    EXPECT_EQ(catalogue::sectionByNumber(0), nullptr);
    EXPECT_EQ(catalogue::sectionByNumber(static_cast<int>(catalogue::sectionTable().size()) + 1), nullptr);
}

} // namespace
