// balkosbor-table: prints the delivered catalogue, or one section of it, as CSV.
// Exit status: 0 done, 1 the output could not be written, 2 a bad command line.

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "catalogue/delivered.h"
#include "table.h"

int main(int argc, char **argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    table::Options options;
    try {
        options = table::parseOptions(args);
    } catch (const table::UsageError &e) {
        std::cerr << "balkosbor-table: " << e.what() << "\n" << table::usage();
        return 2;
    }
    if (options.help) {
        std::cout << table::usage();
        return std::cout.flush() ? 0 : 1;
    }
    try {
        const catalogue::Catalogue store(catalogue::deliveredBlock());
        std::vector<table::Column> columns = table::defaultColumns(store);
        for (table::Column &column : table::extendedColumns())
            columns.push_back(std::move(column));
        table::writeCsv(std::cout, store, columns, table::selectRows(store, options));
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
