#pragma once

// The expression language of the data set's filter and of a requirement typed as text.
// One parser reads both:
//
//   expression := (nothing) | comparison (joiner comparison)*
//   joiner     := 'AND'                            in a filter
//               | 'AND' (any case)                 in a filter with units
//               | 'AND' (any case) | (nothing)     in a requirement text
//   comparison := field operator value
//   operator   := '=' | '<>' | '<' | '<=' | '>' | '>='
//               | '≥' | '≤'                        in a filter with units, for '>=' and '<='
//   value      := text | number
//   text       := "'" (any byte but "'" | "''")* "'"
//   number     := '-'? digits ('.' digits)?        a requirement text also takes ',' for '.'
//                 unit?                            not in a plain filter
//   unit       := mm | cm | m | mm2 | cm2 | ... | kg/m | m2/m, or the same in Cyrillic (мм, см,
//                 кг/м, Windows-1251): catalogue/units.h
//
// A filter or a requirement text is Windows-1251; a filter with units is UTF-8, as typed on
// a command line, and an error quotes its characters and counts its positions as typed.
//
// Spaces and tabs may stand between tokens. A field is named by one of the grid's symbols
// exactly as its caption prints it (case matters: Ix and ix differ), else by a field's
// name as it is written, else by a field's name in any case.
//
// A number with a unit is read in the field's stored unit ("h<=400mm" is h<=40); a unit of
// another measure than the field's ("h<=40cm2") is an error.
//
// A text is compared with '=' only, under the data set's text rules. A number is compared
// with a field that holds numbers: a number field, or a text field whose stored texts are
// numbers (every profile field but Type and Marka); it reads them as the store does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/packet.h"

namespace catalogue {

class Catalogue;

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

enum class Syntax {
    Filter,          // comparisons joined by AND
    Requirement,     // joined by AND in any case or by spaces alone; decimal comma and units allowed
    FilterWithUnits, // UTF-8: a filter whose numbers may carry units (the table tool's --where)
};

struct Comparison {
    std::size_t field = 0; // index into the fields the expression was parsed against
    Compare op = Compare::Equal;
    bool numeric = false;     // compares a number; else a text with '='
    double number = 0.0;      // finite, in the field's stored unit
    std::string unit;         // the unit the number was typed with (catalogue/units.h); empty: none
    std::string text;         // Windows-1251, the quotes undone
    std::size_t position = 1; // 1-based character position of the field name
};

// Parses an expression against the given fields: the comparisons, all of which must hold
// (none for an empty expression). Throws FilterError naming what is wrong and where.
std::vector<Comparison> parseExpression(std::string_view expression, const std::vector<FieldDescriptor> &fields,
                                        Syntax syntax = Syntax::Filter);

// The stored rows, ascending, for which a filter expression holds: what the data set
// shows for it, read from a store. Throws FilterError as parseExpression() does.
std::vector<std::uint32_t> filterRows(const Catalogue &store, std::string_view expression);
// The same for comparisons parsed against the store's fields.
std::vector<std::uint32_t> filterRows(const Catalogue &store, const std::vector<Comparison> &comparisons);

// Whether a value meets a numeric comparison, as the filter reads it: a value that is no
// number (NaN) meets none.
bool holds(const Comparison &comparison, double value);

// The field a name means: a grid symbol (case-sensitive) first, then a field's own name as
// written, then ignoring ASCII case; -1 when there is none.
int resolveField(const std::vector<FieldDescriptor> &fields, std::string_view name);

// Whether a comparison with a number may read this field.
bool holdsNumbers(const FieldDescriptor &field);

// The grid's symbol of a record field ("I0x" gives "ix", "B" gives "b"); the field's own
// name when it has no column.
std::string_view fieldSymbol(std::string_view fieldName);

} // namespace catalogue
