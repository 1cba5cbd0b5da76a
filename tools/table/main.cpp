// balkosbor-table: prints the delivered catalogue, or one section of it, as CSV.
// Exit status: 0 done, 1 the output could not be written, 2 a bad command line (or a
// --designation the section does not have).

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

#include "catalogue/delivered.h"
#include "programversion.h"
#include "specificationoption.h"
#include "table.h"

namespace {

// The arguments after the program's name, in UTF-8. On Windows argv is in the ANSI code page,
// which cannot hold every text ("--find 20Б1" on a Western system), so the wide command line
// is read instead.
std::vector<std::string> utf8Arguments(int argc, char **argv)
{
#ifdef _WIN32
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> out;
        for (int i = 1; i < count; ++i) {
            const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string text(bytes > 0 ? std::size_t(bytes) : 1, '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), bytes, nullptr, nullptr);
            text.resize(text.size() - 1); // the terminating zero
            out.push_back(std::move(text));
        }
        LocalFree(wide);
        return out;
    }
#endif
    return {argv + 1, argv + argc};
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> texts = utf8Arguments(argc, argv);
    const std::vector<std::string_view> args(texts.begin(), texts.end());
    try {
        const auto store = [] { return std::make_shared<const catalogue::Catalogue>(catalogue::deliveredBlock()); };
        if (const std::optional<int> status = table::runSpecification(args, store, std::cout, std::cerr))
            return *status;
    } catch (const std::exception &e) {
        std::cerr << "balkosbor-table: " << e.what() << "\n";
        return 1;
    }
    table::Options options;
    try {
        options = table::parseOptions(args);
    } catch (const table::UsageError &e) {
        std::cerr << "balkosbor-table: " << e.what() << "\n" << table::usage() << table::specificationUsage();
        return 2;
    }
    for (const std::string &warning : options.warnings)
        std::cerr << "balkosbor-table: " << warning << "\n";
    if (options.help) {
        std::cout << table::usage() << table::specificationUsage()
                  << "\nVersion " BALKOSBOR_VERSION ", from the catalogue of Балкосбор.\n";
        return std::cout.flush() ? 0 : 1;
    }
    try {
        const catalogue::Catalogue store(catalogue::deliveredBlock());
        if (options.pair.arrangement) {
            const auto rows = table::pairRows(store, options, table::selectRows(store, options));
            if (options.check.sheet)
                table::writePairSheet(std::cout, store, options, rows);
            else
                table::writePairCsv(std::cout, store, options, rows);
        } else if (options.check.sheet) {
            table::writeCheckSheet(std::cout, store, options, table::selectRows(store, options));
        } else if (options.check.kind) {
            table::writeCheckCsv(std::cout, store, options, table::selectRows(store, options));
        } else {
            std::vector<table::Column> columns = table::defaultColumns(store);
            for (table::Column &column : table::extendedColumns())
                columns.push_back(std::move(column));
            table::writeCsv(std::cout, store, columns, table::selectRows(store, options));
        }
    } catch (const table::UsageError &e) { // a selection the options cannot take, or an unknown designation
        std::cerr << "balkosbor-table: " << e.what() << "\n";
        return 2;
    } catch (const std::exception &e) {
        std::cerr << "balkosbor-table: " << e.what() << "\n";
        return 1;
    }
    if (!std::cout.flush()) {
        std::cerr << "balkosbor-table: the output could not be written\n";
        return 1;
    }
    return 0;
}
