// Adding a check or a member kind is complete only when every place that shows it has it
// (docs/adding-a-check.md lists them): these tests fail until each is there. The table
// tool's columns are held in tests/table.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "design/sheet.h"
#include "workedcases.h"

namespace {

using design::CheckId;

// Every check the golden cases make, with the sheet block each one got.
std::set<CheckId> checksOnGoldenSheets()
{
    std::set<CheckId> made;
    // Each golden case finds its catalogue row, builds the profile and member, runs design::check
    // and makes the sheet from the same row. A case whose row has no profile records a failure and
    // is skipped, so the remaining cases still add their checks to the set.
    for (const worked::GoldenCase &c : worked::goldenCases) {
        const std::size_t row = worked::findRow(c.section, c.designation);
        const auto profile = design::rowProfile(worked::store(), row);
        if (!profile) {
            ADD_FAILURE() << c.file << ": no profile " << c.designation;
            continue;
        }
        const design::Member member = c.member();
        const design::Result result = design::check(*profile, member);
        EXPECT_TRUE(result.checked) << c.file << ": " << result.notChecked;
        const design::Sheet sheet =
            design::makeSheet(design::rowSheetProfile(worked::store(), row), *profile, member, result);
        // One block per check the result made, so a check without a block, or a block without a
        // check, shows here as a size mismatch.
        EXPECT_EQ(sheet.blocks.size(), result.checks().size()) << c.file;
        for (const design::SheetBlock &b : sheet.blocks) {
            made.insert(b.id);
            // The block's title must equal the check's name exactly, so renaming a check in only
            // one of the two places fails here.
            EXPECT_EQ(b.title, design::checkName(b.id)) << c.file;
            EXPECT_FALSE(b.formula.empty()) << c.file << ": " << b.title << " has no formula";
            EXPECT_FALSE(b.substituted.empty()) << c.file << ": " << b.title << " has no numbers";
        }
    }
    return made;
}

TEST(Completeness, EveryCheckHasItsKeyNameAndSheetBlock)
{
    const std::set<CheckId> made = checksOnGoldenSheets();
    // Walks every id from 0 through design::lastCheck, so the check ids must run without gaps and
    // lastCheck must be the final one.
    for (int i = 0; i <= int(design::lastCheck); ++i) {
        const auto id = CheckId(i);
        EXPECT_FALSE(design::checkKey(id).empty()) << "check " << i << " has no key";
        const std::string_view name = design::checkName(id);
        // A name passes if it holds either "п. " or "СП ", that is, if it cites a clause.
        EXPECT_TRUE(name.find("п. ") != std::string_view::npos || name.find("СП ") != std::string_view::npos)
            << "check " << i << " names no clause: " << name;
        // Uses the set gathered from the golden sheets: a check with a key and a name still fails
        // here until some golden case triggers it.
        EXPECT_TRUE(made.count(id)) << "no golden sheet shows check " << i << " (" << name
                                    << "): give a worked case that makes it";
    }
    // The id one past lastCheck must have no key; a check added after lastCheck without moving
    // lastCheck would have one and fail here.
    EXPECT_TRUE(design::checkKey(CheckId(int(design::lastCheck) + 1)).empty())
        << "a check after design::lastCheck: move lastCheck to it";
}

TEST(Completeness, EveryKindHasItsCaptionInputsOptionAndGoldenSheet)
{
    std::set<std::string_view> keys;
    for (std::size_t k = 0; k < design::memberKindCount; ++k) {
        const design::MemberKindRow &kind = design::memberKindTable[k];
        // Row k of memberKindTable must hold MemberKind k, so the table can be indexed by the
        // enum's value.
        EXPECT_EQ(std::size_t(kind.kind), k) << "the kinds' rows follow MemberKind";
        EXPECT_FALSE(kind.key.empty()) << k;
        EXPECT_TRUE(keys.insert(kind.key).second) << "two kinds keyed " << kind.key;
        EXPECT_FALSE(kind.caption.empty()) << kind.key;
        EXPECT_FALSE(kind.element.empty()) << kind.key;
        EXPECT_EQ(design::kindOfKey(kind.key), kind.kind) << kind.key;
        // pairNotTaken must give an empty reason exactly when the kind's pairs flag is true, and a
        // non-empty reason when it is false.
        EXPECT_EQ(design::pairNotTaken(kind.kind).empty(), kind.pairs) << kind.key << ": say why pairs are not taken";

        // Its own inputs: at least one the kind needs besides the steel and γc, each read
        // input with its caption and option.
        int own = 0;
        for (const design::InputRow &row : design::inputTable) {
            const design::Need need = row.need(kind.kind);
            if (need == design::Need::Unused)
                continue;
            // Only Needed rows other than Ry and γc count as the kind's own; a row that is neither
            // Unused nor Needed still has its texts checked below but adds nothing.
            own += need == design::Need::Needed && row.input != design::Input::Ry && row.input != design::Input::GammaC;
            EXPECT_FALSE(row.caption.empty()) << kind.key << ": " << row.key;
            EXPECT_TRUE(row.option.starts_with("--")) << kind.key << ": " << row.key;
            EXPECT_FALSE(row.help.empty()) << kind.key << ": " << row.key;
            // Only numeric inputs must carry a symbol.
            if (row.number)
                EXPECT_FALSE(row.symbol.empty()) << kind.key << ": " << row.key;
        }
        EXPECT_GT(own, 0) << kind.key << " needs no input of its own";

        // The loop keeps the last golden case of the kind, so when there are several, the last one
        // is the case checked.
        const worked::GoldenCase *golden = nullptr;
        for (const worked::GoldenCase &c : worked::goldenCases)
            if (c.kind == kind.kind)
                golden = &c;
        // ASSERT ends this test at the first kind that has no case, since golden is dereferenced
        // below.
        ASSERT_NE(golden, nullptr) << kind.key << " has no golden sheet: add a case to worked::goldenCases";
        // The golden file must exist under the directory that BALKOSBOR_GOLDEN_DIR names.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BALKOSBOR_GOLDEN_DIR) / golden->file))
            << golden->file;
        // The case's member builder must itself produce this kind, not only be tagged with it.
        EXPECT_EQ(golden->member().kind, kind.kind) << golden->file;
    }
}

TEST(Completeness, InputsFollowTheirEnumAndKeysAreUnique)
{
    std::set<std::string_view> keys, options;
    for (std::size_t i = 0; i < design::inputCount; ++i) {
        const design::InputRow &row = design::inputTable[i];
        // Row i must hold Input i, matching the order of the enum in the same way memberKindTable
        // follows MemberKind.
        EXPECT_EQ(std::size_t(row.input), i) << row.key;
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_TRUE(options.insert(row.option).second) << row.option;
        // Compared by address: inputOfKey must return the table's own row.
        EXPECT_EQ(design::inputOfKey(row.key), &row) << row.key;
    }
}

} // namespace
