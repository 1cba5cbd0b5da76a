// Writes the fuzz target's seed corpus: small valid blocks.  fuzz-seed DIR

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "catalogue/packet.h"
#include "catalogue/record.h"

namespace {

// Opens the file binary and truncated, so rerunning the tool replaces a seed of the same name
// instead of appending to it, and the bytes go out exactly as given, with no line-end translation.
void write(const std::filesystem::path &file, const std::vector<std::byte> &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // Exactly one argument, the target directory, is accepted; a wrong count exits with 2 so it is
    // told apart from a normal run.
    if (argc != 2) {
        std::cerr << "usage: fuzz-seed DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // Makes any missing parent directories and does nothing when the directory already exists.
    std::filesystem::create_directories(dir);

    // Two catalogue rows of every field.
    std::vector<catalogue::ProfileRow> rows(2);
    // Both rows get the same type, marka and the same padded text in every value, so the catalogue
    // seed holds two equal rows.
    for (catalogue::ProfileRow &row : rows) {
        row.type = "\xD3\xE3\xEE\xEB\xEA\xE8";
        row.marka = "20x20x3";
        row.values.fill(" 1.130");
    }
    write(dir / "seed-catalogue", catalogue::writeCatalogue(rows));

    // Every encoding the reader knows, one row.
    const std::vector<catalogue::FieldDescriptor> fields = {
        {"N", 8, catalogue::TypeCode::Double, 0, {}},
        {"A", 1, catalogue::TypeCode::Text, 0, {{"WIDTH", catalogue::TypeCode::Int16, 10}}},
        {"B", 2, catalogue::TypeCode::Text, 0, {}},
        {"C", 4, catalogue::TypeCode::Text, 0, {}},
    };
    // The single row's values follow the field list in order: a double for N, then texts for A, B
    // and C, the last one empty.
    write(dir / "seed-encodings",
          catalogue::writePacket(fields, {{"LCID", catalogue::TypeCode::Int32, 1033}},
                                 {{1.5, std::string_view("ab"), std::string_view("cde"), std::string_view("")}}));
    // The filter seed is the expression's characters copied byte for byte by a lambda called in
    // place; the doubled quote stays as written.
    write(dir / "seed-filter", [] {
        const std::string f = "Type = 'ab''c*'";
        std::vector<std::byte> b;
        for (char c : f)
            b.push_back(static_cast<std::byte>(c));
        return b;
    }());
    return 0;
}
