/*
 * Checks the profile list's text file format through writeListFile and readListFile. A round trip
 * compares the exact bytes written and then reads them back into equal entries. Tables of cases
 * then cover the forms the reader accepts: separators, encodings, blank lines, and four-, six- and
 * eight-column headers. They also cover the inputs it refuses, each with its exact message and no
 * entries at all. parseSteel and parseGroup are held to the same rules for text a user types.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/cp1251.h"
#include "profilelist/listfile.h"

namespace profilelist {
namespace {

// The four-column header, the narrowest the reader accepts; entries read under it get no pair and
// the default grade and group.
const std::string head = "Стандарт;Профиль;Длина (м);Количество\n";
const std::string bom = "\xEF\xBB\xBF";
// Six columns: the four of head plus arrangement and gap.
const std::string head6 = "Стандарт;Профиль;Длина (м);Количество;Сечение;Зазор (мм)\n";

using sections::Arrangement;

// Entries carrying every column are written, checked byte by byte at both ends, and read back
// equal.
TEST(ListFile, RoundTrip)
{
    // Fields in order: standard, profile, length in metres, count, line, optional pair, steel,
    // group. The third and fourth entries hold the extremes 0.001 m with 1000000 pieces, and
    // 100000 m; channels-box carries the largest width, 10000.
    const std::vector<ListEntry> entries = {
        {"Двутавры с уклоном полок по ГОСТ 8239-89", "20", 6.0, 4, 0},
        {"Швеллеры; \"особые\", по ТУ 1", "5 П", 5.85, 1, 0, std::nullopt, "С345", "Колонны; ряд А"},
        {"Двутавры с уклоном полок по ГОСТ 8239-89", "20", 0.001, 1000000, 0},
        {"Трубы электросварные по ГОСТ 10704-91", "57x3", 100000.0, 12, 0},
        {"Уголки равнополочные по ГОСТ 8509-93", "100x100x8", 3.0, 2, 0, Pair{Arrangement::Tee, 12.5}},
        {"Уголки равнополочные по ГОСТ 8509-93", "100x100x8", 3.0, 2, 0, Pair{Arrangement::Cross, 0.0}, "09Г2С",
         "Связи"},
        {"Швеллеры с параллельными гранями полок по ГОСТ 8240-97", "20П", 6.0, 1, 0,
         Pair{Arrangement::ChannelsBox, 10000.0}},
    };
    // The expected bytes show the rules of the writer: the bom prefix, always the eight-column
    // header, CRLF line ends, and 6.0 written as "6". Empty pair fields become ";;", a missing
    // grade and group become С255 and Прочие, and a field holding ';' or '"' is quoted with its
    // quotes doubled.
    const std::string bytes = writeListFile(entries);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"
                                  "Стандарт;Профиль;Длина (м);Количество;Сечение;Зазор (мм);Сталь;Элемент\r\n"
                                  "Двутавры с уклоном полок по ГОСТ 8239-89;20;6;4;;;С255;Прочие\r\n"
                                  "\"Швеллеры; \"\"особые\"\", по ТУ 1\";5 П;5.85;1;;;С345;\"Колонны; ряд А\"\r\n"));
    // Arrangements are written by their file names (t, cross, channels-box) and gaps in their
    // shortest form: 12.5, 0, 10000.
    EXPECT_TRUE(
        bytes.ends_with("Уголки равнополочные по ГОСТ 8509-93;100x100x8;3;2;t;12.5;С255;Прочие\r\n"
                        "Уголки равнополочные по ГОСТ 8509-93;100x100x8;3;2;cross;0;09Г2С;Связи\r\n"
                        "Швеллеры с параллельными гранями полок по ГОСТ 8240-97;20П;6;1;channels-box;10000;С255;"
                        "Прочие\r\n"));
    ListFile read = readListFile(bytes);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.entries.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read.entries[i].line, i + 2);
        read.entries[i].line = 0;
        EXPECT_EQ(read.entries[i], entries[i]);
    }
}

TEST(ListFile, AcceptedForms)
{
    const struct {
        std::string bytes;
        std::vector<ListEntry> entries;
    } cases[] = {
        {head + "A;B;6;4", {{"A", "B", 6.0, 4, 2}}},             // no line end at the end
        {head + "\n\nA;B;6;4\n\n", {{"A", "B", 6.0, 4, 4}}},     // blank lines skipped
        {head + " A ; B ;5,85;1\r\n", {{"A", "B", 5.85, 1, 2}}}, // spaces, decimal comma
        {"Стандарт,Профиль,Длина (м),Количество\nA,B,5.85,2\nC,D,\"1,5\",3\n",
         {{"A", "B", 5.85, 2, 2}, {"C", "D", 1.5, 3, 3}}},                                     // commas between fields
        {head + "\"A\nB\";C;1;1\nD;E;2;2", {{"A\nB", "C", 1.0, 1, 2}, {"D", "E", 2.0, 2, 4}}}, // a line break in quotes
        {"\xEF\xBB\xBF" + head + "A;B;1;1", {{"A", "B", 1.0, 1, 2}}},
        // Windows-1251, as a spreadsheet on a Russian Windows saves it: not valid UTF-8.
        {catalogue::utf8ToCp1251(head + "Двутавры по ГОСТ 8239-89;20Б1;5,85;2\r\n\"Уголки «особые»\";№ 5;1;1\n"),
         {{"Двутавры по ГОСТ 8239-89", "20Б1", 5.85, 2, 2}, {"Уголки «особые»", "№ 5", 1.0, 1, 3}}},
    };
    // SCOPED_TRACE labels any failure with the input it came from.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const ListFile read = readListFile(c.bytes);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.entries, c.entries);
    }
}

// The fifth column names the arrangement and the sixth gives the gap in millimetres, or for
// channels-box the width B. Values are trimmed, and a record may stop after the four base fields.
TEST(ListFile, PairColumns)
{
    // Wraps a Pair in std::optional so it fits the entry's pair field.
    const auto pair = [](Arrangement arrangement, double gap) { return std::optional<Pair>(Pair{arrangement, gap}); };
    const struct {
        std::string bytes;
        std::vector<ListEntry> entries;
    } cases[] = {
        // A list written before pairs: four columns, single profiles.
        {bom + head + "A;B;6;4\r\nC;D;1;1\r\n", {{"A", "B", 6.0, 4, 2}, {"C", "D", 1.0, 1, 3}}},
        {head6 + "A;B;6;4;;\n", {{"A", "B", 6.0, 4, 2}}},
        {head6 + "A;B;6;4\n", {{"A", "B", 6.0, 4, 2}}}, // trailing empty fields left out
        {head6 + "A;B;6;4; t ; 12,5 \n", {{"A", "B", 6.0, 4, 2, pair(Arrangement::Tee, 12.5)}}},
        {head6 + "A;B;1;1;t-long;0\nA;B;1;1;t-short;40\nA;B;1;1;channels-back;10.0\n",
         {{"A", "B", 1.0, 1, 2, pair(Arrangement::TeeLongLegs, 0.0)},
          {"A", "B", 1.0, 1, 3, pair(Arrangement::TeeShortLegs, 40.0)},
          {"A", "B", 1.0, 1, 4, pair(Arrangement::ChannelsBack, 10.0)}}},
        {"Стандарт,Профиль,Длина (м),Количество,Сечение,Зазор (мм)\nA,B,1,1,channels-box,\"180,5\"\n",
         {{"A", "B", 1.0, 1, 2, pair(Arrangement::ChannelsBox, 180.5)}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const ListFile read = readListFile(c.bytes);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.entries, c.entries);
    }

    // Arrangement names match exactly: "tee" and "T" are refused. A gap must be a plain decimal
    // from 0 to 40 with at most one decimal place, so 1e1, "." and 12.25 fail. A channels-box
    // width must be more than 0 and no more than 10000. Under a six-column header a record has 4
    // or 6 fields, never 5 or 7.
    const struct {
        std::string record;
        const char *error;
    } refused[] = {
        {"A;B;1;1;tee;10", "Строка 3: сечения «tee» нет; бывают: t, t-long, t-short, cross, channels-back, "
                           "channels-box."},
        {"A;B;1;1;T;10", "Строка 3: сечения «T» нет; бывают: t, t-long, t-short, cross, channels-back, "
                         "channels-box."},
        {"A;B;1;1;;10", "Строка 3: зазор «10» указан, а сечение нет."},
        {"A;B;1;1;cross;", "Строка 3: у сечения «cross» не указан зазор."},
        {"A;B;1;1;channels-box;", "Строка 3: у сечения «channels-box» не указан размер B (ширина)."},
        {"A;B;1;1;t;десять", "Строка 3: «десять»: зазор — число миллиметров, например 10 или 12,5."},
        {"A;B;1;1;t;-2", "Строка 3: «-2»: зазор — число миллиметров, например 10 или 12,5."},
        {"A;B;1;1;t;1e1", "Строка 3: «1e1»: зазор — число миллиметров, например 10 или 12,5."},
        {"A;B;1;1;t;.", "Строка 3: «.»: зазор — число миллиметров, например 10 или 12,5."},
        {"A;B;1;1;t;40.1", "Строка 3: «40.1»: зазор от 0 до 40 мм."},
        {"A;B;1;1;t;12.25", "Строка 3: «12.25»: зазор — с точностью до 0,1 мм."},
        {"A;B;1;1;channels-box;0", "Строка 3: «0»: ширина больше 0 и не больше 10000 мм."},
        {"A;B;1;1;channels-box;10000.1", "Строка 3: «10000.1»: ширина больше 0 и не больше 10000 мм."},
        {"A;B;1;1;t", "Строка 3: полей 5, а нужно 6: стандарт, профиль, длина, количество, сечение, зазор."},
        {"A;B;1;1;t;10;", "Строка 3: полей 7, а нужно 6: стандарт, профиль, длина, количество, сечение, зазор."},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.record);
        const ListFile read = readListFile(head6 + "A;B;1;1;;\n" + c.record + "\n");
        EXPECT_EQ(read.error, c.error);
        EXPECT_TRUE(read.entries.empty());
    }
    // A four-column file has no room for a pair.
    EXPECT_EQ(readListFile(head + "A;B;1;1;t;10\n").error,
              "Строка 2: полей 6, а нужно 4: стандарт, профиль, длина, количество.");
}

// The seventh and eighth columns hold the steel grade and the element group. Missing or blank
// values take the defaults С255 and Прочие.
TEST(ListFile, GradeAndGroupColumns)
{
    const std::string head8 = "Стандарт;Профиль;Длина (м);Количество;Сечение;Зазор (мм);Сталь;Элемент\n";
    // Builds the entry every case here shares (A, B, 1 m, 1 piece) with a given line, grade, group
    // and optional pair.
    const auto entry = [](std::size_t line, std::string steel, std::string group, std::optional<Pair> pair = {}) {
        return ListEntry{"A", "B", 1.0, 1, line, pair, std::move(steel), std::move(group)};
    };
    // A grade found in the steel table is stored under its table name, whatever its case or
    // letters: " c345k " becomes С345К and C255Б becomes С255Б. A grade not in the table, such as
    // 09Г2С-12, is kept as typed. Limits are exact: 20 characters of steel and 40 of group are
    // accepted.
    const struct {
        std::string bytes;
        std::vector<ListEntry> entries;
    } cases[] = {
        // Lists written before grades open with the defaults.
        {head + "A;B;1;1\n", {entry(2, "С255", "Прочие")}},
        {head6 + "A;B;1;1;t;10\n", {entry(2, "С255", "Прочие", Pair{Arrangement::Tee, 10.0})}},
        {head8 + "A;B;1;1;;;С345;Колонны\n", {entry(2, "С345", "Колонны")}},
        // A grade of the steel table under its own name, whatever the letters typed; another as typed.
        {head8 + "A;B;1;1;;; c345k ;Балки\nA;B;1;1;;;C255Б;Балки\nA;B;1;1;;;09Г2С-12;Балки\n",
         {entry(2, "С345К", "Балки"), entry(3, "С255Б", "Балки"), entry(4, "09Г2С-12", "Балки")}},
        // Left out or empty: the defaults.
        {head8 + "A;B;1;1\nA;B;1;1;t;10\nA;B;1;1;;; ; \n",
         {entry(2, "С255", "Прочие"), entry(3, "С255", "Прочие", Pair{Arrangement::Tee, 10.0}),
          entry(4, "С255", "Прочие")}},
        {head8 + "A;B;1;1;;;С255;\"Фермы, пояса\"\n", {entry(2, "С255", "Фермы, пояса")}},
        {head8 + "A;B;1;1;;;" + std::string(20, 'S') + ";" + std::string(40, 'G') + "\n",
         {entry(2, std::string(20, 'S'), std::string(40, 'G'))}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const ListFile read = readListFile(c.bytes);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.entries, c.entries);
    }

    // Under the eight-column header, 7 and 9 fields are refused while 4, 6 and 8 are accepted. One
    // character over either limit is refused. A long value is quoted in the message as its first
    // 40 characters plus "…".
    const struct {
        std::string record;
        std::string error;
    } refused[] = {
        {"A;B;1;1;;;С255", "Строка 3: полей 7, а нужно 8: стандарт, профиль, длина, количество, сечение, зазор, "
                           "сталь, элемент."},
        {"A;B;1;1;;;С255;Балки;", "Строка 3: полей 9, а нужно 8: стандарт, профиль, длина, количество, сечение, "
                                  "зазор, сталь, элемент."},
        {"A;B;1;1;;;" + std::string(21, 'S') + ";Балки", "Строка 3: «SSSSSSSSSSSSSSSSSSSSS»: не длиннее 20 знаков."},
        {"A;B;1;1;;;С255;" + std::string(41, 'G'), "Строка 3: «" + std::string(40, 'G') + "…»: не длиннее 40 знаков."},
        {"A;B;1;1;;;С255;\"Балки\tряд\"", ""}, // a tab inside is a character like any other
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.record);
        const ListFile read = readListFile(head8 + "A;B;1;1\n" + c.record + "\n");
        EXPECT_EQ(read.error, c.error);
        // An empty expected error marks an accepted record, which must then yield entries.
        EXPECT_EQ(read.entries.empty(), !c.error.empty());
    }

    // What a user types in the list: the same rules, and an empty text refused.
    EXPECT_EQ(parseSteel(" с390б ").value, "С390Б");
    // Unlike the file, where blank means the default, parseSteel and parseGroup refuse empty or
    // blank text. Control characters are refused too.
    EXPECT_EQ(parseSteel("").error, "марка стали не указана");
    EXPECT_EQ(parseGroup("  ").error, "элемент не указан");
    EXPECT_EQ(parseGroup("Колонны\x01").error, "«Колонны\x01»: в тексте недопустимые знаки");
    // "Ж" takes two bytes in UTF-8, so this group is 41 bytes but 40 characters; it is accepted
    // because the limit counts characters.
    EXPECT_EQ(parseGroup("Ж" + std::string(39, 'x')).value, "Ж" + std::string(39, 'x')) << "characters, not bytes";
}

// Each damaged input must give exactly its message and no entries. The checks run in an order that
// shows through the cases: empty, binary and encoding problems come before the header, and the
// header comes before the records.
TEST(ListFile, DamagedFilesSayWhy)
{
    std::string binary = head + "A;B;1;1\n";
    // A NUL byte inside the header is enough for the whole file to be called binary.
    binary[20] = '\0';
    // One record more than maxFilePositions, so the count limit is passed by exactly one.
    std::string many = head;
    for (std::size_t i = 0; i <= maxFilePositions; ++i)
        many += "A;B;1;1\n";
    // With the bom prefix, invalid UTF-8 is refused and reported with its line, and a surrogate,
    // an overlong form and a cut-off sequence all count as invalid. Without the prefix the reader
    // tries Windows-1251, failing only when a byte fits neither encoding. A wrong header is
    // reported with the full eight-column header even where four columns would do. Length 0 falls
    // under the 0.001 minimum, while -2 is reported as not positive. 1e400 overflows and is
    // reported as not a number.
    const struct {
        std::string bytes;
        const char *error;
    } cases[] = {
        {"", "Файл пуст."},
        {"\xEF\xBB\xBF \r\n\n", "Файл пуст."},
        {binary, "Файл не похож на список профилей: в нём двоичные данные."},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Файл не похож на список профилей: в нём двоичные данные."},
        // With the mark the file says it is UTF-8, and must be.
        {bom + head + "A;\xC4\xE2\xF3\xF2\xE0\xE2\xF0;1;1\n",
         "Файл не в кодировке UTF-8 (строка 2): сохраните список в UTF-8."},
        {bom + "\xD1\xF2\xE0\xED\xE4\xE0\xF0\xF2;;;\n",
         "Файл не в кодировке UTF-8 (строка 1): сохраните список в UTF-8."},
        {bom + head + "A;\xED\xA0\x80;1;1\n",
         "Файл не в кодировке UTF-8 (строка 2): сохраните список в UTF-8."}, // a surrogate
        {bom + head + "A;\xC0\xAF;1;1\n",
         "Файл не в кодировке UTF-8 (строка 2): сохраните список в UTF-8."},                                // overlong
        {bom + head + "A;B;1;\xE2\x82", "Файл не в кодировке UTF-8 (строка 2): сохраните список в UTF-8."}, // cut short
        // Without it, Windows-1251 is the other choice: its undefined byte fits neither.
        {head + "A;\xC4\xE2\x98;1;1\n", "Файл ни в кодировке UTF-8, ни в Windows-1251: сохраните список в UTF-8."},
        {catalogue::utf8ToCp1251("Стандарт;;;\n"),
         "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина (м);Количество;Сечение;Зазор "
         "(мм);Сталь;Элемент»."},
        {"\xFF\xFE"
         "S\0t\0",
         "Файл в кодировке UTF-16: сохраните список в UTF-8."},
        {"\"\"", "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина (м);Количество;Сечение;Зазор "
                 "(мм);Сталь;Элемент»."},
        {"A;B;1;1\n", "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина "
                      "(м);Количество;Сечение;Зазор (мм);Сталь;Элемент»."},
        {"Стандарт;Профиль;Длина (м)\nA;B;1\n", "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина "
                                                "(м);Количество;Сечение;Зазор (мм);Сталь;Элемент»."},
        {head, "В файле нет ни одной позиции."},
        {head + "\r\n\r\n", "В файле нет ни одной позиции."},
        {many, "В файле больше 1000 позиций."},
        {std::string(largestListFile + 1, 'a'), "Файл слишком велик для списка профилей (больше 1 МБ)."},
        {head + "A;B;1;1\nA;B;1\n", "Строка 3: полей 3, а нужно 4: стандарт, профиль, длина, количество."},
        {head + "A;B;1;1;\n", "Строка 2: полей 5, а нужно 4: стандарт, профиль, длина, количество."},
        {head + "\"A;B;1;1\n", "Строка 2: кавычка не закрыта."},
        {head + "\"A\"x;B;1;1\n", "Строка 2: после закрывающей кавычки лишние знаки."},
        {head + "A\"x;B;1;1\n", "Строка 2: кавычка внутри поля без кавычек."},
        {head + " ;B;1;1\n", "Строка 2: не указан стандарт."},
        {head + "A;;1;1\n", "Строка 2: не указан профиль."},
        {head + "A;B;шесть;1\n", "Строка 2: «шесть»: длина — число метров, например 6 или 5,85."},
        {head + "A;B;0;1\n", "Строка 2: «0»: длина должна быть не меньше 0,001 м."},
        {head + "A;B;-2;1\n", "Строка 2: «-2»: длина должна быть больше нуля."},
        {head + "A;B;1e400;1\n", "Строка 2: «1e400»: длина — число метров, например 6 или 5,85."},
        {head + "A;B;6;0\n", "Строка 2: «0»: количество — целое число от 1 до 1000000."},
        {head + "A;B;6;1.5\n", "Строка 2: «1.5»: количество — целое число от 1 до 1000000."},
        {head + "A;B;6;\n", "Строка 2: «»: количество — целое число от 1 до 1000000."},
        {head + "A;B;" + std::string(50, '7') + "Ж;1\n",
         "Строка 2: «7777777777777777777777777777777777777777…»: длина — число метров, например 6 или 5,85."},
    };
    for (const auto &c : cases) {
        // substr(0, 200) keeps the trace short for the large inputs, many and the over-size file.
        SCOPED_TRACE(c.bytes.substr(0, 200));
        const ListFile read = readListFile(c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_TRUE(read.entries.empty());
    }
}

} // namespace
} // namespace profilelist
