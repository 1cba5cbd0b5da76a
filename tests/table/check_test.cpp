/*
 * Tests the table command's check mode. The option tests show how the command line becomes a
 * design member and which bad lines become one-line usage errors. The CSV tests run options
 * through parseOptions, selectRows and writeCheckCsv on the delivered catalogue, then split the
 * text back into rows of fields. They check the header and the order by mass, that utilisation is
 * the largest u column and matches the governing one, the worked column's values, what --passing
 * keeps, and that huge values are still written. The last test ties every check a golden case
 * makes to a column of its kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/delivered.h"
#include "sections/format.h"
#include "table.h"
#include "usageerror.h"
#include "workedcases.h"

namespace {

using design::MemberKind;

table::Options parse(std::vector<std::string_view> args)
{
    return table::parseOptions(args);
}

const catalogue::Catalogue &store()
{
    // Built once on first use and shared by every test below. It is a separate object from
    // worked::store(), which only the last test uses.
    static const catalogue::Catalogue delivered(catalogue::deliveredBlock());
    return delivered;
}

std::vector<std::string> fields(const std::string &line)
{
    // Splits on commas outside double quotes and drops the quote marks, so a,"b,c",d gives a, b,c
    // and d. An empty line gives one empty field, and a trailing comma gives an empty last field.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::vector<std::vector<std::string>> checkCsv(std::vector<std::string_view> args)
{
    const table::Options options = parse(args);
    std::ostringstream out;
    // Writes the rows the same options select, so --section, --find, --where and --passing act on
    // the output as they do in the command.
    table::writeCheckCsv(out, store(), options, table::selectRows(store(), options));
    // rows[0] is the header and each later entry is one data row.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        rows.push_back(fields(line));
    return rows;
}

TEST(TableCheckOptions, ReadTheMember)
{
    // Both forms of an option are read: --lx=6 with an equals sign and --ly 4.5 as a separate
    // argument.
    table::Options o = parse({"--check", "compression", "--n", "1500", "--lx=6", "--ly", "4.5", "--steel", "C255",
                              "--gamma-c", "0.95", "--lambda-u", "120", "--type-x", "a", "--type-y", "c", "--passing"});
    ASSERT_TRUE(o.check.kind);
    const design::Member &m = o.check.member;
    EXPECT_EQ(m.kind, MemberKind::Compression);
    EXPECT_EQ(m.N, 1500);
    EXPECT_EQ(m.lx, 6);
    EXPECT_EQ(m.ly, 4.5);
    EXPECT_EQ(m.steel.name(), "С255");
    EXPECT_EQ(m.gammaC, 0.95);
    EXPECT_EQ(m.lambdaU, 120);
    EXPECT_EQ(m.typeX, design::SectionType::A);
    EXPECT_EQ(m.typeY, design::SectionType::C);
    EXPECT_TRUE(o.check.passing);

    // Giving --ry instead of --steel makes a typed steel holding that Ry. Leaving out --qn leaves
    // qn empty even though --span and --pn are given.
    o = parse({"--check",      "beam",  "--m",      "36",     "--q",       "24", "--lb", "6",
               "--load",       "point", "--flange", "bottom", "--span",    "6",  "--pn", "20",
               "--deflection", "250",   "--ry",     "315",    "--section", "9"});
    const design::Member &b = o.check.member;
    EXPECT_EQ(b.kind, MemberKind::Bending);
    EXPECT_EQ(b.M, 36);
    EXPECT_EQ(b.Q, 24);
    EXPECT_EQ(b.lb, 6);
    EXPECT_EQ(b.load, design::LoadKind::Point);
    EXPECT_EQ(b.flange, design::Flange::Bottom);
    EXPECT_EQ(b.span, 6);
    EXPECT_EQ(b.pn, 20);
    EXPECT_FALSE(b.qn);
    EXPECT_EQ(b.deflectionLimit, 250);
    EXPECT_TRUE(b.steel.isTyped());
    EXPECT_EQ(b.steel.typedRy(), 315);
    EXPECT_EQ(o.section, 9);

    // Without --check the options carry no member kind, so plain table use is unchanged.
    EXPECT_FALSE(parse({"--section", "3"}).check.kind);
    EXPECT_EQ(parse({"--check", "tension", "--n", "10", "--steel", "С345"}).check.member.kind, MemberKind::Tension);
}

TEST(TableCheckOptions, BadCommandLinesAreOneLineErrors)
{
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // Each case is a full argument list and the usage error it must raise. Numbers are rejected
    // when written with a decimal comma, as inf or nan, or empty. A domain error in a value is
    // reported under the option's name, and options that do not fit the kind are refused.
    const std::vector<Case> cases = {
        {{"--check", "column"}, "--check: \"column\" is not one of compression|tension|beam"},
        {{"--check"}, "--check needs a value KIND"},
        {{"--n", "5"}, "--n needs --check"},
        {{"--passing"}, "--passing needs --check"},
        {{"--check", "compression", "--n", "5", "--lx", "3", "--steel", "С255"}, "--check compression needs --ly"},
        {{"--check", "compression", "--lx", "3", "--ly", "3", "--steel", "С255"}, "--check compression needs --n"},
        {{"--check", "tension", "--steel", "С255"}, "--check tension needs --n"},
        {{"--check", "beam", "--steel", "С255"}, "--check beam needs --m"},
        {{"--check", "tension", "--n", "5"}, "--check needs --steel GRADE or --ry MPA"},
        {{"--check", "tension", "--n", "5", "--steel", "С255", "--ry", "240"}, "--steel and --ry exclude each other"},
        {{"--check", "tension", "--n", "5", "--steel", "С999"}, "--steel: \"С999\" is not a grade of the steel table"},
        {{"--check", "tension", "--n", "abc", "--ry", "240"}, "--n: \"abc\" is not a number"},
        {{"--check", "tension", "--n", "1,5", "--ry", "240"}, "--n: \"1,5\" is not a number"},
        {{"--check", "tension", "--n", "inf", "--ry", "240"}, "--n: \"inf\" is not a number"},
        {{"--check", "tension", "--n", "nan", "--ry", "240"}, "--n: \"nan\" is not a number"},
        {{"--check", "tension", "--n", "", "--ry", "240"}, "--n: \"\" is not a number"},
        {{"--check", "tension", "--n", "-5", "--ry", "240"}, "--n: N: должно быть больше нуля"},
        {{"--check", "tension", "--n", "5", "--ry", "0"}, "--ry: Ry: должно быть больше нуля"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--gamma-c", "0"}, "--gamma-c: γc"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--lambda-u", "400"}, "--lx: lx: должно быть больше нуля"},
        {{"--check", "compression", "--n", "5", "--lx", "3", "--ly", "3", "--ry", "240", "--m", "5"},
         "--m does not apply to --check compression"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--type-x", "a"},
         "--type-x does not apply to --check tension"},
        {{"--check", "beam", "--m", "5", "--ry", "240", "--n", "5"}, "--n does not apply to --check beam"},
        {{"--check", "beam", "--m", "5", "--ry", "240", "--lambda-u", "150"},
         "--lambda-u does not apply to --check beam"},
        {{"--check", "beam", "--m", "5", "--ry", "240", "--qn", "5"},
         "--span: прогиб: к нормативной нагрузке нужен пролёт"},
        {{"--check", "beam", "--m", "5", "--ry", "240", "--span", "6"}, "--qn: прогиб: к пролёту нужна нормативная"},
        {{"--check", "beam", "--m", "5", "--ry", "240", "--span", "6", "--qn", "1", "--pn", "1"}, "--pn: нормативная"},
        {{"--check", "beam", "--m", "5", "--ry", "240", "--load", "spread"},
         "--load: \"spread\" is not one of uniform|point"},
        {{"--check", "beam", "--m", "5", "--ry", "240", "--flange", "middle"},
         "--flange: \"middle\" is not one of top|bottom"},
        {{"--check", "compression", "--n", "5", "--lx", "3", "--ly", "3", "--ry", "240", "--type-y", "d"},
         "--type-y: \"d\" is not one of a|b|c"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--passing=yes"}, "--passing takes no value"},
        {{"--sheet"}, "--sheet needs --check"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--sheet"}, "--sheet needs --section N and --designation D"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--sheet", "--designation", "20"},
         "--sheet needs --section N and --designation D"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--section", "3", "--sheet"},
         "--sheet needs --section N and --designation D"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--section", "3", "--designation", "20"},
         "--designation needs --sheet"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--section", "3", "--designation", " "},
         "--designation needs a designation"},
        {{"--check", "tension", "--n", "5", "--ry", "240", "--section", "3", "--designation", "20", "--sheet",
          "--passing"},
         "--passing does not apply to --sheet"},
    };
    // The lambda defers the call so expectUsageError can run it and see its error.
    for (const Case &c : cases)
        expectUsageError([&] { table::parseOptions(c.args); }, c.message);
}

TEST(TableCheckUsage, NamesEveryCheckOptionAndColumn)
{
    // Each check option's name must appear in the usage text, and the beam columns must appear in
    // this order.
    const std::string text = table::usage();
    for (const table::OptionSpec &spec : table::checkOptionSpecs())
        EXPECT_NE(text.find(spec.name), std::string::npos) << spec.name;
    EXPECT_NE(text.find("u_bending,u_shear,alpha,psi,phi_b,u_ltb,f,u_deflection"), std::string::npos);
}

// Every line has the header's fields; rows go lightest first; a checked row's utilisation
// is the largest of its u columns and names it.
TEST(TableCheckCsv, ColumnsOrderAndGoverning)
{
    struct Case {
        std::vector<std::string_view> args;
        std::string header;
    };
    // Data columns 0 to 7 are shared: section, type, designation, mass P, t_ry, Ry, utilisation,
    // governing. Kind-specific columns follow, and the wall columns end every header.
    const std::string common = "section,type,designation,P,t_ry,Ry,utilisation,governing,",
                      walls = ",lambda_w,lambda_uw,u_web,lambda_f,lambda_uf,u_flange,u_wall";
    const Case cases[] = {
        {{"--check", "compression", "--n", "800", "--lx", "4", "--ly", "4", "--steel", "С255", "--lambda-u", "150"},
         common + "type_x,type_y,lambda_x,lambda_y,lambda_v,phi,u_strength,u_stability,u_slenderness" + walls},
        {{"--check", "tension", "--n", "300", "--steel", "С255"},
         common + "type_x,type_y,lambda_x,lambda_y,lambda_v,phi,u_strength,u_stability,u_slenderness" + walls},
        {{"--check", "beam", "--m", "80", "--q", "60", "--lb", "3", "--span", "6", "--qn", "12", "--steel", "С255"},
         common + "u_bending,u_shear,alpha,psi,phi_b,u_ltb,f,u_deflection" + walls},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        const auto rows = checkCsv(c.args);
        // With no --section, the whole catalogue is listed, so there are well over 1000 rows.
        ASSERT_GT(rows.size(), 1000u);
        std::string header;
        for (const std::string &f : rows[0])
            header += (header.empty() ? "" : ",") + f;
        EXPECT_EQ(header, c.header);
        double previous = 0;
        std::size_t notChecked = 0;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto &row = rows[i];
            ASSERT_EQ(row.size(), rows[0].size()) << i;
            // Mass P in column 3 must never decrease, which is what lightest first means.
            const double mass = std::stod(row[3]);
            ASSERT_GE(mass, previous) << row[2];
            previous = mass;
            // A row with empty utilisation has not been checked, and its governing cell must give
            // the reason.
            if (row[6].empty()) {
                ++notChecked;
                ASSERT_EQ(row[7].rfind("не проверено: ", 0), 0u) << row[7];
                continue;
            }
            double largest = 0;
            // Only u_ columns count, not lambda columns. In the worked column below, lambda_w is
            // 0.884, yet the utilisation is 0.830, the largest of u_strength 0.579, u_stability
            // 0.830, u_slenderness 0.666, u_web 0.410 and u_flange 0.509.
            for (std::size_t f = 8; f < row.size(); ++f)
                if (rows[0][f].starts_with("u_") && !row[f].empty())
                    largest = std::max(largest, std::stod(row[f]));
            ASSERT_EQ(row[6], sections::formatFixed(largest, 3)) << row[2];
            // Governing names a check without its u_ prefix. For example, "stability" points to
            // u_stability, whose text must equal the utilisation.
            const auto governing = std::find(rows[0].begin(), rows[0].end(), "u_" + row[7]);
            ASSERT_NE(governing, rows[0].end()) << row[7];
            ASSERT_EQ(row[std::size_t(governing - rows[0].begin())], row[6]) << row[2];
        }
        // Fewer than half of the rows may go unchecked, so the check really applies across the
        // catalogue.
        EXPECT_LT(notChecked, rows.size() / 2);
    }
}

TEST(TableCheckCsv, TheWorkedColumnAndWhatCannotBeChecked)
{
    // These are the options of worked::column, limited to section 11.
    auto rows = checkCsv({"--check", "compression", "--n", "1500", "--lx", "6", "--ly", "6", "--steel", "С255",
                          "--section", "11", "--lambda-u", "120"});
    const auto column = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r[2] == "30К1"; });
    ASSERT_NE(column, rows.end());
    // There are 24 fields. lambda_v and u_wall are empty for this profile, while a wall's lambda
    // columns are filled.
    EXPECT_EQ(*column, (std::vector<std::string>{"11",    "Двутавры колонные по ГОСТ 26020-83",
                                                 "30К1",  "84.77",
                                                 "13.5",  "240",
                                                 "0.830", "stability",
                                                 "b",     "b",
                                                 "46.3",  "80.0",
                                                 "",      "0.697",
                                                 "0.579", "0.830",
                                                 "0.666", "0.884",
                                                 "2.155", "0.410",
                                                 "0.322", "0.633",
                                                 "0.509", ""}));

    // С345 is in table В.5 only: a tube cannot be checked with it, and says so.
    rows = checkCsv({"--check", "tension", "--n", "100", "--steel", "С345", "--section", "24"});
    ASSERT_GT(rows.size(), 1u);
    // rows[1] is the first data row of section 24, and every check column from index 8 on is left
    // empty.
    EXPECT_EQ(rows[1][6], "");
    EXPECT_EQ(rows[1][7], "не проверено: С345 нет в таблице В.3");
    for (std::size_t f = 8; f < rows[1].size(); ++f)
        EXPECT_EQ(rows[1][f], "");
    // An unchecked row does not count as passing: with --passing only the header is left.
    EXPECT_EQ(checkCsv({"--check", "tension", "--n", "100", "--steel", "С345", "--section", "24", "--passing"}).size(),
              1u);
}

// --passing keeps the passing rows only, and combines with --find, --section and --where.
TEST(TableCheckCsv, PassingCombinesWithTheSelection)
{
    const auto all = checkCsv({"--check", "beam", "--m", "120", "--lb", "4", "--steel", "С255", "--find", "30Б"});
    const auto passing =
        checkCsv({"--check", "beam", "--m", "120", "--lb", "4", "--steel", "С255", "--find", "30Б", "--passing"});
    std::size_t passes = 0;
    for (std::size_t i = 1; i < all.size(); ++i)
        passes += !all[i][6].empty() && std::stod(all[i][6]) <= 1.0;
    EXPECT_GT(passes, 0u);
    // Some rows pass and some fail, so the filter really removes rows.
    EXPECT_LT(passes, all.size() - 1);
    EXPECT_EQ(passing.size(), passes + 1);
    for (std::size_t i = 1; i < passing.size(); ++i)
        EXPECT_LE(std::stod(passing[i][6]), 1.0);

    const auto heavy = checkCsv(
        {"--check", "beam", "--m", "120", "--steel", "С255", "--section", "9", "--where", "Wx>=600", "--passing"});
    ASSERT_GT(heavy.size(), 1u);
    for (std::size_t i = 1; i < heavy.size(); ++i)
        EXPECT_EQ(heavy[i][0], "9");
    // Rows stay sorted by mass after filtering, so the first row is the lightest that passes.
    EXPECT_EQ(heavy[1][2], "35Б2") << "the lightest of section 9 with Wx ≥ 600";
}

} // namespace

// Absurd loads give utilisations too large for fixed decimals: they are written, not an error.
TEST(TableCheckCsv, HugeUtilisationsAreWritten)
{
    // This N overflows fixed decimals. The utilisation is still written, in exponent form
    // containing an e.
    const auto rows = checkCsv({"--check", "compression", "--n", "15008888888888888", "--lx", "6", "--ly", "6",
                                "--steel", "С255", "--section", "11"});
    ASSERT_GT(rows.size(), 1u);
    const std::string &u = rows[1][6];
    EXPECT_NE(u.find('e'), std::string::npos) << u;
    EXPECT_GT(std::stod(u), 1e10) << u;
    // Exponent notation is accepted in --m, so 5e70 is read as a number.
    const auto beam = checkCsv({"--check", "beam", "--m", "5e70", "--q", "24", "--lb", "6", "--span", "6", "--qn",
                                "6.5", "--steel", "С255", "--section", "9"});
    ASSERT_GT(beam.size(), 1u);
    EXPECT_GT(std::stod(beam[1][6]), 1e60) << beam[1][6];
}

// Every check a kind makes has its column: what the golden cases make, each under its key.
TEST(TableCheckCsv, EveryCheckHasItsColumn)
{
    for (const worked::GoldenCase &c : worked::goldenCases) {
        // The test stops at the first golden case whose profile cannot be built from its delivered
        // row.
        const auto profile = design::rowProfile(worked::store(), worked::findRow(c.section, c.designation));
        ASSERT_TRUE(profile) << c.file;
        const std::vector<std::string_view> headers = table::checkColumnHeaders(c.kind);
        const design::Result result = design::check(*profile, c.member()); // the span below points into it
        // The test fails if a check the kind makes has no u_ column in that kind's header, named
        // by the check's key.
        for (const design::CheckOutcome &o : result.checks()) {
            const std::string column = "u_" + std::string(design::checkKey(o.id));
            EXPECT_NE(std::find(headers.begin(), headers.end(), column), headers.end())
                << design::kindRow(c.kind).key << " has no column " << column;
        }
    }
}
