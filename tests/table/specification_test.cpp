// balkosbor-table --specification: the list file's specification as CSV, and a list file
// that cannot be read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/delivered.h"
#include "specificationoption.h"

namespace {

// The status stays empty when --specification is absent. The tests expect 0 on success and 2 on
// any bad list or command line.
struct Outcome {
    std::optional<int> status;
    std::string out, err;
};

// The catalogue is passed as a callable that returns a shared_ptr, not as a built object. The
// status is taken in the initialiser, which calls runSpecification before out and err are read
// into the result.
Outcome run(std::vector<std::string_view> args)
{
    std::ostringstream out, err;
    const auto store = [] { return std::make_shared<const catalogue::Catalogue>(catalogue::deliveredBlock()); };
    Outcome result{table::runSpecification(args, store, out, err), {}, {}};
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A list file of these bytes in the test's temporary folder.
std::string listFile(const std::string &name, const std::string &bytes)
{
    // The name is prefixed so files from different tests do not clash in the shared temporary
    // directory. The stream is opened in binary so the given bytes, \n line ends included, land
    // unchanged.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("balkosbor-spec-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(TableSpecification, TheFixtureListAsCsv)
{
    // Two passes: first the path joined as --specification=PATH in one argument, then (the empty
    // string marks this pass) the path as a separate argument. Both must give the same output.
    for (const std::string &arg : {std::string("--specification=") + SPECIFICATION_LIST, std::string()}) {
        const Outcome r = arg.empty() ? run({"--specification", SPECIFICATION_LIST}) : run({arg});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        std::vector<std::string> lines;
        std::istringstream in(r.out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        ASSERT_EQ(lines.size(), 23u); // the header and the rows the profile list's test works by hand
        // The columns between size and total are the list's element names, one per element.
        EXPECT_EQ(lines[0], "kind,profile,steel,size,Колонны,Балки,Связи,total");
        // The first column gives each line's kind: profile rows, grade and standard subtotals, the
        // overall total, and the totals by grade.
        EXPECT_EQ(lines[2], "row,Уголки стальные горячекатаные равнополочные ГОСТ 8509-93,С255 ГОСТ 27772-2015,"
                            "100x100x8,,0.098,0.294,0.392");
        EXPECT_EQ(lines[9], "grade_total,Швеллеры стальные горячекатаные ГОСТ 8240-97,С345 ГОСТ 27772-2015,,0.184,,"
                            "0.184,0.367");
        EXPECT_EQ(lines[10], "standard_total,Швеллеры стальные горячекатаные ГОСТ 8240-97,,,0.184,0.256,0.184,0.623");
        EXPECT_EQ(lines[20], "total,,,,1.277,1.345,0.803,3.424");
        EXPECT_EQ(lines[21], "grade,,С255 ГОСТ 27772-2015,,0.197,1.345,0.619,2.161");
        // The two grade lines add up to the overall total: 2.161 + 1.263 = 3.424.
        EXPECT_EQ(lines[22], "grade,,С345 ГОСТ 27772-2015,,1.079,,0.184,1.263");
    }
}

TEST(TableSpecification, CaptionsAndTextsQuotedWhenTheyNeedIt)
{
    // A semicolon-separated list whose steel and element texts hold commas and doubled quotes. The
    // output must re-quote them for CSV, and its profile text is the catalogue's title for the
    // standard, not the list's text.
    const std::string path = listFile("quoted.csv", "Стандарт;Профиль;Длина (м);Количество;Сечение;Зазор (мм);Сталь;"
                                                    "Элемент\nДвутавры колонные по ГОСТ 26020-83;20К1;1;1;;;"
                                                    "\"С235,С255\";\"Фермы, \"\"верх\"\"\"\n");
    const Outcome r = run({"--specification", path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("kind,profile,steel,size,\"Фермы, \"\"верх\"\"\",total\n"
                                  "row,Двутавры стальные горячекатаные с параллельными гранями полок ГОСТ 26020-83,"
                                  "\"С235,С255\",20К1,0.041,0.041\n"))
        << r.out;
    std::filesystem::remove(path);
}

TEST(TableSpecification, BadListsAndCommandLinesExitWithTwo)
{
    // damaged has a length that is not a number; unknown names a standard the catalogue lacks.
    const std::string damaged = listFile("damaged.csv", "Стандарт;Профиль;Длина (м);Количество\nA;B;шесть;1\n");
    const std::string unknown = listFile("unknown.csv", "Стандарт;Профиль;Длина (м);Количество\nНет такого;B;1;1\n");
    const struct {
        std::vector<std::string_view> args;
        std::string err;
    } cases[] = {
        {{"--specification", damaged},
         "balkosbor-table: " + damaged + ": Строка 2: «шесть»: длина — число метров, например 6 или 5,85.\n"},
        {{"--specification", unknown},
         "balkosbor-table: " + unknown
             + ": Этих профилей нет в каталоге, они пропущены:\n• строка 2: нет стандарта "
               "«Нет такого»\n"},
        {{"--specification", "/no/such/list.csv"}, "balkosbor-table: /no/such/list.csv: the file cannot be read\n"},
        {{"--specification"}, "balkosbor-table: --specification takes one list file and no other option\n"},
        {{"--specification="}, "balkosbor-table: --specification: no list file named\n"},
        {{"--specification", SPECIFICATION_LIST, "--section", "1"},
         "balkosbor-table: --specification takes one list file and no other option\n"},
        {{"--section", "1", "--specification", SPECIFICATION_LIST},
         "balkosbor-table: --specification takes one list file and no other option\n"},
    };
    // Every case must exit with 2, write nothing to out, and put exactly the expected text,
    // prefixed with the tool's name, on err.
    for (const auto &c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    std::filesystem::remove(damaged);
    std::filesystem::remove(unknown);

    // Without --specification the status is empty rather than an exit code, whether or not other
    // options are given.
    EXPECT_FALSE(run({}).status) << "not asked: the other options' turn";
    EXPECT_FALSE(run({"--section", "1"}).status);
}

} // namespace
