#pragma once

// The calculation sheet of one member check: for each check its name and clause, the
// formula in symbols, the same with the numbers in their units, the result and the
// intermediate values, as a hand calculation writes them. Built from a Result only: the
// sheet formats, it never computes a check. Standard C++ only; the card renders the same
// structure as HTML, the table tool as text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/check.h"

namespace design {

// A line of text with numbers kept as numbers, so that each rendering chooses the decimal
// separator. A piece is either text or a number.
class SheetText {
public:
    struct Piece {
        std::string text; // UTF-8; empty for a number
        double value = 0.0;
        int decimals = -1; // ≥ 0: fixed decimals; -1: four significant figures
        bool number = false;
    };

    SheetText() = default;
    SheetText(std::string_view text) { add(text); }
    SheetText(const char *text) { add(text); }
    SheetText(const std::string &text) { add(text); }

    SheetText &add(std::string_view text);
    // Four significant figures, trailing zeros dropped, so that a value typed or taken from
    // a table reads as written (0.8, 0.04, 40, 206 000) and a worked-out one as a hand
    // calculation rounds it (79.97, 0.6973, 2.73).
    SheetText &add(double value);
    // A fixed number of decimals: utilisations as 0.830.
    SheetText &fixed(double value, int decimals);
    // Another line's pieces appended.
    SheetText &append(const SheetText &more);

    SheetText &operator<<(std::string_view text) { return add(text); }
    SheetText &operator<<(const char *text) { return add(text); }
    SheetText &operator<<(double value) { return add(value); }

    const std::vector<Piece> &pieces() const { return pieces_; }
    bool empty() const { return pieces_.empty(); }
    // The line with the given decimal separator ("." or ",").
    std::string render(std::string_view decimalSeparator) const;

private:
    std::vector<Piece> pieces_;
};

// A number as the sheet writes it; decimals as in SheetText::Piece. An integer part of five
// digits or more is grouped by threes with a no-break space (206 000). Infinite or NaN: "—".
std::string sheetNumber(double value, std::string_view decimalSeparator, int decimals = -1);

// One head line: "Сталь" and its text.
struct SheetField {
    std::string label;
    SheetText value;
};

// One check.
struct SheetBlock {
    CheckId id = CheckId::CompressionStrength;
    std::string title;            // the name with its clause
    std::string formula;          // in symbols: "N / (φ·A·Ry·γc) ≤ 1"
    SheetText substituted;        // the same with numbers and units, ending in "= 0.830"
    double utilisation = 0.0;     // from the Result
    bool passes = false;          // utilisation ≤ 1
    std::vector<SheetText> steps; // intermediate values, in the order a hand calculation finds them
};

// A built-up section of two profiles, as the sheet states it (the packing plates' spacing
// is the Result's).
struct SheetPair {
    sections::Arrangement arrangement = sections::Arrangement::Tee;
    bool trussWebGammaC = false; // γc = trussWebGammaC taken for a compressed truss web member (a T of angles)
};

// What the sheet says about the profile it was made for.
struct SheetProfile {
    std::string designation;                      // UTF-8, "30К1", "2 ∟ 100x8, a = 10"
    std::string standard;                         // UTF-8, the standard's name
    std::optional<SheetPair> pair = std::nullopt; // set for a built-up section of two profiles
};

// The reference the sheet gives for γc = trussWebGammaC (coefficients.h).
inline constexpr std::string_view trussWebGammaCSource =
    "сжатый элемент решётки фермы из двух уголков, табл. 1 СП 16.13330.2017";

// The sheet's profile for the pair of base's profile: the pair's designation, the base's
// standard.
SheetProfile builtUpSheetProfile(const SheetProfile &base, const sections::BuiltUp &pair);

struct Sheet {
    std::string title; // "Проверка элемента по СП 16.13330.2017"
    SheetProfile profile;
    std::vector<SheetField> head;   // element, steel, γc, E, loads, lengths
    std::vector<std::string> notes; // how the checks were made (Result::notes)
    std::string notChecked;         // non-empty when the profile could not be checked
    std::vector<SheetBlock> blocks; // one per check made, in the Result's order
    SheetText conclusion;           // the governing check and the verdict; empty when not checked
    bool passes = false;
    std::vector<std::string> notCheckedItems; // "Не проверяется: …"
};

// A stored row's designation (trimmed) and standard ("ГОСТ 26020-83 «…», редакция …"), as
// the card heads it; empty texts for a row outside the store or its section table.
SheetProfile rowSheetProfile(const catalogue::Catalogue &store, std::size_t row);

// "выполнено" / "не выполнено".
std::string_view verdict(bool passes);

// The sheet of result, which check(profile, member) returned. For a pair (about.pair) the
// head also says that It is the two profiles' sum and, from the Result, how they are joined
// (packing plates at most 40·i₁ or 80·i₁ apart, the distance worked out).
Sheet makeSheet(const SheetProfile &about, const Profile &profile, const Member &member, const Result &result);

// The sheet as plain UTF-8 text with Unicode symbols, lines ending in '\n'.
std::string sheetText(const Sheet &sheet, std::string_view decimalSeparator = ".");

} // namespace design
