#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace search {

// Profile families as far as a query can name them; a bit set.
enum Family : unsigned {
    Angle = 1u << 0,
    Channel = 1u << 1,
    IBeam = 1u << 2,
    Tee = 1u << 3,
    Tube = 1u << 4, // round, square and rectangular, welded or seamless
    CSection = 1u << 5,
    ZSection = 1u << 6,
};

// One word of a query, read both as typed and as its keyboard-layout twin.
struct QueryToken {
    enum class Kind {
        Family,      // a family word or sign: "уголок", "L", "швеллер", "[", "двутавр", "I"...
        Designation, // holds a digit: "20Б1", "100x8", "8732"
        Word,        // any other word: "ГОСТ", "квадратного"
    };
    Kind kind = Kind::Word;
    unsigned families = 0;      // Family: the families named
    std::string word, twinWord; // foldWord() of the text and of its twin
    std::string key, twinKey;   // designationKey() of the text and of its twin
};

// Reads a query: words split at white space; a sign directly before a number ("I20", "[20",
// "L100x8") is a sign and a designation; a word of one or two letters beside a designation
// is part of it ("20 Б 1"). Never throws; any text gives some tokens or none.
std::vector<QueryToken> parseQuery(std::string_view utf8);

// The families a standard belongs to, from the folded words of its text ("Уголки" an angle,
// "Трубы" and "замкнутые" tubes...); 0 for none.
unsigned familiesOfWords(const std::vector<std::string> &foldedWords);

// The folded words of a standard's text, split at spaces and brackets.
std::vector<std::string> standardWords(std::string_view utf8);

// Whether a query word matches a standard's word: a prefix of it, or, for a word of letters
// only, the same word with another ending ("равнополочный" and "равнополочные").
bool wordMatches(std::string_view queryWord, std::string_view standardWord);

} // namespace search
