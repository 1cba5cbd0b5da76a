#pragma once

// Limiting slenderness λu by the element's purpose (п. 10.4.1, table 32, compressed members;
// п. 10.4.2, table 33, tensioned members under static load). Standard C++ only.
//
// The rows come from one transcription of the tables: check them against the official text.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace design {

enum class Purpose {
    // table 32, compressed
    TrussChord,      // пояса, опорные раскосы и стойки ферм
    TrussWeb,        // прочие элементы ферм
    Column,          // основные колонны
    SecondaryColumn, // второстепенные колонны, элементы решётки колонн
    Bracing,         // связи
    // table 33, tensioned, static load
    TensionTruss,         // элементы ферм
    TensionColumnBracing, // вертикальные связи между колоннами
    TensionBracing,       // прочие связи
};

// One row of table 32 or 33: λu = base − alphaFactor·α (alphaFactor 0: a fixed λu).
struct PurposeRow {
    Purpose purpose;
    std::string_view key;     // the table tool's --member: "column", "truss-chord", …
    std::string_view table;   // "32" or "33"
    bool compressed;          // table 32
    std::string_view caption; // Russian, as the table names the elements
    std::string_view formula; // "180 − 60α", "200"
    double base;
    double alphaFactor;
};

// Every row: table 32 in its order, then table 33.
std::span<const PurposeRow> purposeRows();

// The row of a purpose.
const PurposeRow &purposeRow(Purpose purpose);

// The row whose key is key; nullptr when there is none.
const PurposeRow *purposeByKey(std::string_view key);

// The keys of one table's rows joined by "|", for a usage text: "truss-chord|truss-web|…".
std::string purposeKeys(bool compressed);

// α of table 32: N/(φ·A·Ry·γc), taken no lower than 0.5. N in kN, A in cm², Ry in MPa; φ is
// φ of п. 7.1.3, or φe for a member compressed with bending. NaN when φ, A, Ry or γc is not
// positive.
double slendernessAlpha(double N, double phi, double A, double Ry, double gammaC);

// λu of a row at α (held at 0.5 from below; a row without α ignores it).
double lambdaU(const PurposeRow &row, double alpha);

// The note a sheet and the docs show with these limits.
inline constexpr std::string_view purposeNote = "λu по одной выписке таблиц 32 и 33: сверить с официальным текстом";

} // namespace design
