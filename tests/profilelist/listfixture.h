#pragma once

#include <cstddef>
#include <vector>

#include "smallcatalogue.h"

// A small catalogue for the profile list's tests.
namespace listfixture {

using Row = testsupport::CatalogueRow; // fields not named hold "0.0000"

// Stored rows, in this order:
//   0  "Двутавры с уклоном полок по ГОСТ 8239-89" "20"     P 21.00, A  26.80, Ix 1840, Wx 184.0, s 0.52
//   1  "Двутавры с уклоном полок по ГОСТ 8239-89" "24"     P 27.30, A  34.80, Ix 3460, Wx 289.0
//   2  "Трубы электросварные по ГОСТ 10704-91"     "57x3"   P 3.990, A  5.090, Ix 18.61, Wx 6.530
//   3  "Швеллеры; \"особые\", по ТУ 1"             "5 П"    P empty, A  6.160, Ix 22.80, Wx 9.100
//   4  "Двутавры с уклоном полок по ГОСТ 8239-89" "20"     a second row of the same size
//   5  "Уголки равнополочные по ГОСТ 8509-93" "100x100x8"  P 12.25, A 15.60, Ix 147.19
//   6  "Швеллеры с параллельными гранями полок по ГОСТ 8240-97" "20П"  P 18.40, A 23.40
// The last two are delivered profiles, whose geometry builds pairs.
const std::vector<Row> &rows();

// The block of rows(), kept for the life of the program.
const std::vector<std::byte> &standardBlock();

} // namespace listfixture
