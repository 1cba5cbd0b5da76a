#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/cp1251.h"
#include "profilelist/listfile.h"

namespace profilelist {
namespace {

const std::string head = "Стандарт;Профиль;Длина (м);Количество\n";
const std::string bom = "\xEF\xBB\xBF";

TEST(ListFile, RoundTrip)
{
    const std::vector<ListEntry> entries = {
        {"Двутавры с уклоном полок по ГОСТ 8239-89", "20", 6.0, 4, 0},
        {"Швеллеры; \"особые\", по ТУ 1", "5 П", 5.85, 1, 0},
        {"Двутавры с уклоном полок по ГОСТ 8239-89", "20", 0.001, 1000000, 0},
        {"Трубы электросварные по ГОСТ 10704-91", "57x3", 100000.0, 12, 0},
    };
    const std::string bytes = writeListFile(entries);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"
                                  "Стандарт;Профиль;Длина (м);Количество\r\n"
                                  "Двутавры с уклоном полок по ГОСТ 8239-89;20;6;4\r\n"
                                  "\"Швеллеры; \"\"особые\"\", по ТУ 1\";5 П;5.85;1\r\n"));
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
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const ListFile read = readListFile(c.bytes);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.entries, c.entries);
    }
}

TEST(ListFile, DamagedFilesSayWhy)
{
    std::string binary = head + "A;B;1;1\n";
    binary[20] = '\0';
    std::string many = head;
    for (std::size_t i = 0; i <= maxFilePositions; ++i)
        many += "A;B;1;1\n";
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
         "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина (м);Количество»."},
        {"\xFF\xFE"
         "S\0t\0",
         "Файл в кодировке UTF-16: сохраните список в UTF-8."},
        {"\"\"", "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина (м);Количество»."},
        {"A;B;1;1\n", "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина (м);Количество»."},
        {"Стандарт;Профиль;Длина (м)\nA;B;1\n",
         "Первая строка — не заголовок списка профилей «Стандарт;Профиль;Длина (м);Количество»."},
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
        SCOPED_TRACE(c.bytes.substr(0, 200));
        const ListFile read = readListFile(c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_TRUE(read.entries.empty());
    }
}

} // namespace
} // namespace profilelist
