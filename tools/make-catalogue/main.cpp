// make-catalogue: computes the delivered catalogue from its sources and writes the block,
// and on request the C++ sources of the section table and of every row's dimensions.
//
//   make-catalogue [--contents DIR] [--section-table FILE] [--dimensions FILE] OUT
//
// DIR defaults to the source tree's catalogue/contents. Each output is replaced only when
// it has been made whole.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include "contents.h"
#include "tables.h"

#ifndef BALKOSBOR_CONTENTS_DIR
#error "BALKOSBOR_CONTENTS_DIR must name the catalogue's sources"
#endif

namespace {

// Prints the usage to standard error and returns 2, the status for a bad command line; the help
// option discards that value and exits with 0 instead.
int usage()
{
    std::cerr << "usage: make-catalogue [--contents DIR] [--section-table FILE] [--dimensions FILE] OUT\n"
                 "  Computes the catalogue from DIR (default " BALKOSBOR_CONTENTS_DIR ")\n"
                 "  and writes the stored block to OUT; --section-table and --dimensions\n"
                 "  also write the C++ sources of the section table and of every row's\n"
                 "  dimensions.\n";
    return 2;
}

// Writes the bytes to OUT.tmp and only then renames that over out, so an existing output is
// replaced only once the new one is complete.
void writeFile(const std::filesystem::path &out, std::span<const char> bytes)
{
    std::filesystem::path temporary = out;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            throw std::runtime_error(temporary.string() + ": cannot be created");
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close(); // flushes: a failure to write the tail shows only here
        if (!file)
            throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    // std::filesystem::rename replaces an existing out; its failure throws, and main reports it
    // and exits with 1.
    std::filesystem::rename(temporary, out);
}

} // namespace

int main(int argc, char **argv)
{
    std::filesystem::path dir = BALKOSBOR_CONTENTS_DIR;
    std::filesystem::path out;
    std::filesystem::path sectionTable;
    std::filesystem::path dimensions;
    // An option that takes a value is accepted only when another argument follows it; otherwise it
    // falls through to usage. A second positional argument, or any unknown dash argument, also
    // ends in usage.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--contents" && i + 1 < argc)
            dir = argv[++i];
        else if (arg == "--section-table" && i + 1 < argc)
            sectionTable = argv[++i];
        else if (arg == "--dimensions" && i + 1 < argc)
            dimensions = argv[++i];
        else if (arg == "-h" || arg == "--help")
            return usage(), 0;
        else if (!arg.empty() && arg[0] != '-' && out.empty())
            out = arg;
        else
            return usage();
    }
    if (out.empty())
        return usage();

    // Everything is read and computed before the first write, so a ContentsError in any source
    // leaves every output as it was.
    try {
        const auto sections = contents::readContents(dir);
        const auto block = contents::buildBlock(sections);
        std::string tableSource;
        if (!sectionTable.empty())
            tableSource = contents::sectionTableSource(sections, contents::readCategories(dir));
        const std::string dimensionsSource = dimensions.empty() ? "" : contents::dimensionsSource(sections);
        // Outputs are written in turn, so a failure after the block is written leaves the block
        // new and the later files unchanged.
        writeFile(out, {reinterpret_cast<const char *>(block.data()), block.size()});
        if (!sectionTable.empty())
            writeFile(sectionTable, tableSource);
        if (!dimensions.empty())
            writeFile(dimensions, dimensionsSource);
        // Sums the rows of all sections for the summary line; a section without a dimension table
        // adds 0.
        std::size_t rows = 0;
        for (const auto &s : sections)
            rows += s.rows.size();
        std::cout << "make-catalogue: " << rows << " rows in " << sections.size() << " sections, " << block.size()
                  << " bytes, written to " << out.string() << "\n";
    } catch (const std::exception &e) {
        std::cerr << "make-catalogue: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
