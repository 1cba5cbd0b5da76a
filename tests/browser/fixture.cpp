#include "fixture.h"

#include <deque>

#include "catalogue/cp1251.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"

namespace fixture {

const std::vector<std::string> &standardTexts()
{
    static const std::vector<std::string> texts = {
        "Уголки равнополочные по ГОСТ 8509-93",
        "Уголки неравнополчные по ГОСТ 8510-86",
        "Швеллеры с уклоном полок по ГОСТ 8240-97",
        "Швеллеры с параллельными гранями полок по ГОСТ 8240-97",
        "Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76",
        "Швеллеры гнутые из стали С235-С245 по ГОСТ 8278-83",
        "Швеллеры гнутые из стали С255-С375 по ГОСТ 8278-83",
        "Двутавры с уклоном полок по ГОСТ 8239-89",
        "Двутавры нормальные (Б) по ГОСТ 26020-83",
        "Двутавры широкополочные по ГОСТ 26020-83",
        "Двутавры колонные по ГОСТ 26020-83",
        "Двутавры дополнительной серии по ГОСТ 26020-83",
        "Двутавры тонкостенные с узкими полками по ТУ 14-2-205-76",
        "Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*",
        "Двутавры нормальные (Б) по СТО АСЧМ 20-93",
        "Двутавры широкополочные по СТО АСЧМ 20-93",
        "Двутавры колонные по СТО АСЧМ 20-93",
        "Тавры с параллельными гранями полок по ТУ 14-2-685-86",
        "Тавры широкополочные по ТУ 14-2-685-86",
        "Тавры колонные по ТУ 14-2-685-86",
        "Трубы электросварные по ГОСТ 10704-91",
        "Т\x70убы стальные бесшовные горячедеформированные по ГОСТ 8732-78", // Latin p
        "Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>",
        "Трубчатые балки квадратной формы сечения по EN 10219 <РАУТАРУУККИ>",
        "Гнутые замкнутые сварные профили квадратного сечения по ТУ 36-2287-80",
        "Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003",
        "Трубчатые балки прямоугольной формы сечения по EN 10219 <РАУТАРУУККИ>",
        "Гнутые замкнутые сварные профили прямоугольного сечения по ТУ 36-2287-80",
        "Гнутые замкнутые сварные профили прямоугольного сечения по ГОСТ 30245-2003",
        "Гнутые равнополочные С-образные профили по ГОСТ 8282-83* и ТУ 67-559-83",
        "Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С235-С245",
        "Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С255-С375",
    };
    return texts;
}

std::vector<Row> rowsOfEveryStandard(int rowsPerSection)
{
    std::vector<Row> rows;
    int number = 0;
    for (const std::string &type : standardTexts()) {
        ++number;
        for (int i = 1; i <= rowsPerSection; ++i)
            rows.push_back({type, std::to_string(number) + "-" + std::to_string(i)});
    }
    return rows;
}

std::vector<std::byte> block(const std::vector<Row> &rows)
{
    const std::vector<catalogue::FieldDescriptor> fields = catalogue::profileFieldDescriptors();

    std::deque<std::string> texts; // the writer takes views; these keep them alive
    std::vector<std::vector<catalogue::Value>> values;
    double num = 0;
    for (const Row &row : rows) {
        ++num;
        std::vector<catalogue::Value> line;
        for (const catalogue::RecordField &field : catalogue::profileFields) {
            if (field.type == catalogue::TypeCode::Double) {
                line.emplace_back(num);
                continue;
            }
            if (field.name == "Type")
                texts.push_back(catalogue::utf8ToCp1251(row.type));
            else if (field.name == "Marka")
                texts.push_back(catalogue::utf8ToCp1251(row.marka));
            else
                texts.push_back((field.name == "A" ? " " : "") + std::string(field.name) + ":"
                                + std::to_string(int(num)));
            line.emplace_back(std::string_view(texts.back()));
        }
        values.push_back(std::move(line));
    }
    return catalogue::writePacket(fields, catalogue::catalogueProperties(), values);
}

} // namespace fixture
