/*
 * Builds throwaway contents directories from CSV text, then runs them through
 * contents::readContents, buildBlock, catalogue::readPacket, readCategories and
 * sectionTableSource, checking how rows are numbered, what is stored, how section rules and tree
 * facts travel, and which errors come back. The shared fixtures kList, kAngles, kTubes, kFactsList
 * and kCategories describe a small valid catalogue. The failure tests copy those fixtures and
 * replace single files. A SourceDir removes its directory when it goes out of scope, so every read
 * of its path has to happen while it still exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "catalogue/packet.h"
#include "catalogue/record.h"
#include "contents.h"
#include "tables.h"

namespace {

namespace fs = std::filesystem;

// A contents directory written from a map of file name to text.
class SourceDir {
public:
    // The directory name joins the test temp dir, the current test's name and a counter that rises
    // with each instance. Two SourceDirs made in one test, as in
    // PrintedValuesAreKeptBesideTheDimensions, therefore never share a path.
    explicit SourceDir(const std::map<std::string, std::string> &files)
        : dir_(fs::path(::testing::TempDir())
               / ("contents-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"
                  + std::to_string(counter_++)))
    {
        // Clearing first matters when a directory of the same name is left from an earlier run:
        // its extra files would otherwise be read as sources.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Binary mode writes the text byte for byte, so kTubes reaches the reader with its CRLF
        // endings. Each temporary ofstream is closed at the end of its statement, so the file is
        // complete before anything reads it.
        for (const auto &[name, text] : files)
            std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Removes the directory and everything in it, including files the test itself added.
    ~SourceDir() { fs::remove_all(dir_); }
    const fs::path &path() const { return dir_; }

private:
    // One counter serves every instance in the process and is never reset, so names stay distinct
    // across tests as well.
    static inline int counter_ = 0;
    fs::path dir_;
};

// Three sections. The second has an empty file column, which the test expects to give a section
// with no rows rather than an error.
const std::string kList = "no,section_text,kind,file\n"
                          "1,Уголки равнополочные по ГОСТ 8509-93,equal_angle,angles.csv\n"
                          "2,Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76,channel_sloped,\n"
                          "3,Трубы электросварные по ГОСТ 10704-91,round_tube_welded,tubes.csv\n";
// The second row's note is quoted and holds a comma and doubled quotes; the test's count of 2 rows
// shows that neither splits the line into more fields.
const std::string kAngles = "designation,b,t,R,r,note\n"
                            "20x20x3,20,3,3.5,1.2,\n"
                            "25x25x3,25,3,3.5,1.2,\"a note, with a comma and \"\"quotes\"\"\"\n";
const std::string kTubes = "designation,D,s,note\r\n10x1.0,10,1,\r\n\r\n10x1.2,10,1.2,\r\n";

// Column 0 of the packet is a running number across all sections in list order, so the tubes rows
// get 3 and 4 even though the empty second section sits between them.
TEST(Generator, ReadsSourcesAndNumbersRowsInStoredOrder)
{
    const SourceDir dir({{"sections.csv", kList}, {"angles.csv", kAngles}, {"tubes.csv", kTubes}});
    const auto sections = contents::readContents(dir.path());
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].rows.size(), 2u);
    EXPECT_TRUE(sections[1].rows.empty());
    ASSERT_EQ(sections[2].rows.size(), 2u);
    EXPECT_EQ(sections[2].rows[1].line, 4u);
    EXPECT_EQ(sections[0].rows[0].dimensions.at("R"), 3.5);

    const auto block = contents::buildBlock(sections); // the packet's texts are views into it
    const auto p = catalogue::readPacket(block);
    ASSERT_EQ(p.rowCount, 4u);
    const char *marks[] = {"20x20x3", "25x25x3", "10x1.0", "10x1.2"};
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(std::get<double>(p.at(r, 0)), static_cast<double>(r + 1));
        EXPECT_EQ(std::get<std::string_view>(p.at(r, 2)), marks[r]);
    }
}

// A standard's printed area and mass ride along with the dimensions, as printed, and are
// neither dimensions nor stored.
TEST(Generator, PrintedValuesAreKeptBesideTheDimensions)
{
    // Adds printed area and mass columns between the dimensions and the note.
    const std::string angles = "designation,b,t,R,r,A_published_cm2,P_published_kg_m,note\n"
                               "20x20x3,20,3,3.5,1.2,1.13,0.890,\n";
    const SourceDir dir({{"sections.csv", kList}, {"angles.csv", angles}, {"tubes.csv", kTubes}});
    const auto sections = contents::readContents(dir.path());
    // Only b, t, R and r count as dimensions: the printed columns and the note are left out.
    EXPECT_EQ(sections[0].dimensionNames, (std::vector<std::string>{"b", "t", "R", "r"}));
    const contents::SourceRow &row = sections[0].rows.at(0);
    EXPECT_EQ(row.dimensions.size(), 4u);
    EXPECT_EQ(row.published, (std::map<std::string, std::string, std::less<>>{{"A_published_cm2", "1.13"},
                                                                              {"P_published_kg_m", "0.890"}}));
    // The same row without the printed columns. Equal blocks show that the printed values change
    // nothing that is stored.
    const SourceDir plain({{"sections.csv", kList},
                           {"angles.csv", "designation,b,t,R,r,note\n20x20x3,20,3,3.5,1.2,\n"},
                           {"tubes.csv", kTubes}});
    EXPECT_EQ(contents::buildBlock(sections), contents::buildBlock(contents::readContents(plain.path())));
}

// A section's rules of It and Sy reach its rows and the section table; the same
// dimensions under the family's rules keep the family's values.
TEST(Generator, ASectionsRulesOfItAndSyReachItsRowsAndTheSectionTable)
{
    // Both sections read the same beams.csv row. The first leaves it_rule and sy_rule empty; the
    // second names root_fillets and half_section.
    const SourceDir dir(
        {{"sections.csv", "no,section_text,kind,file,category,tree_position,family,it_rule,sy_rule\n"
                          "1,Двутавры A,ibeam_parallel,beams.csv,Двутавры,1,ibeam,,\n"
                          "2,Двутавры B,ibeam_parallel,beams.csv,Двутавры,2,ibeam,root_fillets,half_section\n"},
         {"categories.csv", "category,icon\nДвутавры,0\n"},
         {"beams.csv", "designation,h,b,s,t,r\nHEB 300,300,300,11,19,27\n"}});
    const auto sections = contents::readContents(dir.path());
    // Empty rule cells give a default ValueRules.
    EXPECT_EQ(sections[0].rules, sections::ValueRules{});
    EXPECT_EQ(sections[1].rules,
              (sections::ValueRules{sections::TorsionRule::RootFillets, sections::SyRule::HalfSection}));
    const auto block = contents::buildBlock(sections);
    const auto p = catalogue::readPacket(block);
    // Finds the field index by name in catalogue::profileFields. A name that is not there yields
    // an empty view, so a misspelt name fails the comparison instead of throwing.
    const auto at = [&](std::size_t row, std::string_view name) {
        for (std::size_t f = 0; f < catalogue::profileFields.size(); ++f)
            if (catalogue::profileFields[f].name == name)
                return std::get<std::string_view>(p.at(row, f));
        return std::string_view();
    };
    // It differs between the two sections, 193.45 against 185.05, and so does Sy, while Ix is the
    // same: the rules change only their own values.
    EXPECT_EQ(at(0, "It"), "193.45");
    EXPECT_EQ(at(1, "It"), "185.05");
    EXPECT_EQ(at(0, "Sy"), "427.50");
    EXPECT_NE(at(1, "Sy"), at(0, "Sy"));
    EXPECT_EQ(at(1, "Ix"), at(0, "Ix"));
    // The table lists each section's kind followed by its two rule names, with empty strings where
    // the family's rules apply.
    const std::string table = contents::sectionTableSource(sections, contents::readCategories(dir.path()));
    EXPECT_NE(table.find("\"ibeam_parallel\", \"\", \"\""), std::string::npos);
    EXPECT_NE(table.find("\"ibeam_parallel\", \"root_fillets\", \"half_section\""), std::string::npos);
}

// Each case pairs bad sources with a piece of text that the ContentsError message must contain.
// Both reading and block building run inside the try, so a fault found by either one counts.
TEST(Generator, BadSourcesAreReportedWithFileAndLine)
{
    struct Case {
        const char *name;
        std::map<std::string, std::string> files;
        std::string message;
    };
    // Starts from the three valid files and replaces or adds the ones given. The "no list" case
    // passes an empty map directly, which leaves the directory without sections.csv.
    const auto with = [](std::map<std::string, std::string> changes) {
        std::map<std::string, std::string> files = {
            {"sections.csv", kList}, {"angles.csv", kAngles}, {"tubes.csv", kTubes}};
        for (auto &[name, text] : changes)
            files[name] = text;
        return files;
    };
    const std::string header = "designation,b,t,R,r,note\n";
    // Some expected messages are only prefixes. For example, "impossible geometry" checks just the
    // file, line and designation, and the long designation checks the text up to the field name
    // Marka.
    const std::vector<Case> cases = {
        {"no list", {}, "sections.csv: cannot be opened"},
        {"missing table", with({{"tubes.csv", ""}}), "tubes.csv:1: the table has no header"},
        {"table not found", with({{"sections.csv", "no,section_text,kind,file\n1,Трубы,round_tube_welded,none.csv\n"}}),
         "none.csv: cannot be opened"},
        {"a field too many", with({{"angles.csv", header + "20x20x3,20,3,3,5,1.2,\n"}}),
         "angles.csv:2: the line has 7 fields"},
        {"text for a number", with({{"angles.csv", header + "20x20x3,20,3x,3.5,1.2,\n"}}),
         "angles.csv:2: column t holds \"3x\", which is not a number"},
        {"empty dimension", with({{"angles.csv", header + "20x20x3,20,,3.5,1.2,\n"}}),
         "angles.csv:2: column t is empty"},
        {"negative dimension", with({{"angles.csv", header + "20x20x3,20,-3,3.5,1.2,\n"}}),
         "angles.csv:2: column t holds the negative dimension -3"},
        {"unclosed quote", with({{"angles.csv", header + "20x20x3,20,3,3.5,1.2,\"open\n"}}),
         "angles.csv:2: a quoted field has no closing quote"},
        {"repeated designation", with({{"angles.csv", header + "20x20x3,20,3,3.5,1.2,\n20x20x3,20,3,3.5,1.2,\n"}}),
         "angles.csv:3: the designation 20x20x3 occurs twice"},
        {"no designation column", with({{"angles.csv", "name,b,t,R,r\nx,1,1,1,1\n"}}),
         "angles.csv:1: there is no column designation"},
        {"designation outside Windows-1251", with({{"angles.csv", header + "20×20×3,20,3,3.5,1.2,\n"}}),
         "angles.csv:2: the designation \"20×20×3\" has a character that Windows-1251 lacks"},
        {"section text with a character the code page lacks",
         with({{"sections.csv", "no,section_text,kind,file\n1,Трубы ≤ 10704,round_tube_welded,tubes.csv\n"}}),
         "sections.csv:2: the section text \"Трубы ≤ 10704\" has a character that Windows-1251 lacks, or malformed "
         "UTF-8, at byte 11"},
        {"unknown kind", with({{"sections.csv", "no,section_text,kind,file\n1,Трубы,round_tube,tubes.csv\n"}}),
         "sections.csv:2: unknown profile kind"},
        {"sections out of order",
         with({{"sections.csv", "no,section_text,kind,file\n2,Трубы,round_tube_welded,tubes.csv\n"}}),
         "sections.csv:2: section 1 expected, found \"2\""},
        {"repeated section text",
         with({{"sections.csv", "no,section_text,kind,file\n1,Трубы,round_tube_welded,tubes.csv\n2,Трубы,round_tube_"
                                "welded,tubes.csv\n"}}),
         "sections.csv:3: the section text occurs twice"},
        {"unknown rule of It",
         with({{"sections.csv", "no,section_text,kind,file,it_rule\n1,Трубы,round_tube_welded,tubes.csv,fillets\n"}}),
         "sections.csv:2: unknown rule of It: fillets"},
        {"rule that does not apply to the kind",
         with({{"sections.csv",
                "no,section_text,kind,file,it_rule,sy_rule\n1,Трубы,round_tube_welded,tubes.csv,,half_section\n"}}),
         "sections.csv:2: the rules of It and Sy do not apply to round_tube_welded"},
        {"impossible geometry", with({{"angles.csv", header + "20x20x30,20,30,3.5,1.2,\n"}}),
         "angles.csv:2: 20x20x30: "},
        {"printed value that is no number",
         with({{"angles.csv", "designation,b,t,R,r,A_published_cm2,note\n20x20x3,20,3,3.5,1.2,1.1x,\n"}}),
         "angles.csv:2: column A_published_cm2 holds \"1.1x\", which is not a number"},
        {"designation longer than its field",
         with({{"angles.csv", header + std::string(101, 'x') + ",20,3,3.5,1.2,\n"}}),
         "angles.csv:2: " + std::string(101, 'x') + ": the value of Marka"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory for each case, so files from one case never reach the next.
        const SourceDir dir(c.files);
        try {
            contents::buildBlock(contents::readContents(dir.path()));
            // Reached only when no ContentsError was thrown; the loop then moves on to the next
            // case.
            ADD_FAILURE() << "accepted";
        } catch (const contents::ContentsError &e) {
            // Matches a substring, so extra detail after the expected text is allowed.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace

namespace {

// Both tube sections belong to Трубы. The seamless one, section 3, has tree_position 1 and the
// welded one, section 2, has 2, so the category's leaves come out as {3, 2}. Section 4 leaves
// listed_sizes empty.
const std::string kFactsList =
    "no,section_text,kind,file,category,tree_position,family,short_name,listed_sizes\n"
    "1,Уголки равнополочные по ГОСТ 8509-93,equal_angle,angles.csv,Уголки,1,equal_angle,ГОСТ 8509-93,119\n"
    "2,Трубы электросварные по ГОСТ 10704-91,round_tube_welded,tubes.csv,Трубы,2,round_tube,ГОСТ 10704-91,803\n"
    "3,Тpубы бесшовные,round_tube_seamless,tubes.csv,Трубы,1,round_tube,,0\n"
    "4,Уголки EN,equal_angle,angles.csv,Уголки,2,equal_angle,EN,\n";
// Icon numbers for the two categories, which also fix their order in the table.
const std::string kCategories = "category,icon\nУголки,7\nТрубы,4\n";

} // namespace

TEST(Generator, SectionTableHoldsFactsAndTreeOrder)
{
    const SourceDir dir({{"sections.csv", kFactsList},
                         {"categories.csv", kCategories},
                         {"angles.csv", kAngles},
                         {"tubes.csv", kTubes}});
    const auto sections = contents::readContents(dir.path());
    EXPECT_EQ(sections[1].facts.category, "Трубы");
    EXPECT_EQ(sections[1].facts.treePosition, 2);
    EXPECT_EQ(sections[1].facts.listedSizes, 803);
    EXPECT_EQ(sections[3].facts.listedSizes, 0);  // empty: a section the list does not hold
    EXPECT_TRUE(sections[0].facts.title.empty()); // a column that is absent
    const std::string source = contents::sectionTableSource(sections, contents::readCategories(dir.path()));
    // leaves1 belongs to the second category, Трубы. It lists section numbers by tree position,
    // not by list order.
    EXPECT_NE(source.find("constexpr int leaves1[] = {3, 2};"), std::string::npos) << source;
    // The category entry holds its literal name, the icon from categories.csv, and its leaves
    // array.
    EXPECT_NE(source.find("{" + contents::cppLiteral("Трубы") + ", 4, leaves1}"), std::string::npos);
    EXPECT_NE(source.find(", 2, 803},"), std::string::npos); // rows here, then the list's count
}

TEST(Generator, CppLiteralKeepsEveryByte)
{
    EXPECT_EQ(contents::cppLiteral("a \"b\\?"), "\"a \\042b\\134\\077\"");
    EXPECT_EQ(contents::cppLiteral("\xC0\n"), "\"\\300\\012\"");
}

// These faults come from the tree facts, so only the section table build sits inside the try.
// There is no tubes.csv because every case lists only an angles section.
TEST(Generator, BadSectionTablesAreReported)
{
    struct Case {
        const char *name;
        std::string list;
        std::string categories;
        std::string message;
    };
    const std::string header = "no,section_text,kind,file,category,tree_position,family\n";
    const std::string angles = "1,Уголки,equal_angle,angles.csv,";
    const std::string one = "category,icon\nУголки,7\n";
    const std::vector<Case> cases = {
        {"unlisted category", header + angles + "Швеллеры,1,equal_angle\n", one,
         "sections.csv:2: the category \"Швеллеры\" is not in categories.csv"},
        {"no family", header + angles + "Уголки,1,\n", one, "sections.csv:2: the family is empty"},
        {"tree position not from 1", header + angles + "Уголки,2,equal_angle\n", one,
         "sections.csv:2: tree_position 1 expected"},
        {"tree position not a count", header + angles + "Уголки,x,equal_angle\n", one,
         "sections.csv:2: column tree_position holds \"x\", which is not a count"},
        {"tree position empty", header + angles + "Уголки,,equal_angle\n", one,
         "sections.csv:2: column tree_position holds \"\", which is not a count"},
        {"category without sections", header + angles + "Уголки,1,equal_angle\n", kCategories,
         "categories.csv:3: the category has no section"},
        {"repeated category", header + angles + "Уголки,1,equal_angle\n", "category,icon\nУголки,1\nУголки,2\n",
         "categories.csv:3: the category must be present and distinct"},
        {"icon not a count", header + angles + "Уголки,1,equal_angle\n", "category,icon\nУголки,-1\n",
         "categories.csv:2: column icon holds \"-1\", which is not a count"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SourceDir dir({{"sections.csv", c.list}, {"categories.csv", c.categories}, {"angles.csv", kAngles}});
        try {
            // The categories are read from the same directory; sectionTableSource checks the list
            // against them.
            contents::sectionTableSource(contents::readContents(dir.path()), contents::readCategories(dir.path()));
            ADD_FAILURE() << "accepted";
        } catch (const contents::ContentsError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
