#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace search {

// Canonical forms of typed text and of catalogue texts, so that the two compare byte for
// byte. Input is UTF-8; malformed bytes are skipped. Letters come out in upper case: a
// Cyrillic letter as its Windows-1251 byte (Ё as Е), a Latin letter that looks like a
// Cyrillic one (A B C E H K M O P T X Y) as that Cyrillic letter, any other Latin letter in
// ASCII. Other letters are dropped.

// A word of a standard's text or of a query: letters folded, digits, '.' and '-' kept, ','
// read as '.'; every other character dropped.
std::string foldWord(std::string_view utf8);

// A designation's key: letters folded; x, X, х, Х, × and * all one separator 'x'; ',' read
// as '.'; numbers written canonically ("04.50" is "4.5", "4.0" is "4"), so that numbers
// compare as numbers; a point not between digits, spaces and every other character dropped.
std::string designationKey(std::string_view utf8);

// The key without the separators at its end: "35ДБ1*" and "35ДБ1" are the same size.
std::string_view withoutTrailingSeparators(std::string_view key);

// The same keys pressed in the other keyboard layout (ЙЦУКЕН and QWERTY), UTF-8 in and out.
// Text with a Cyrillic letter goes to QWERTY, in lower case (letters only: a point stays a
// point; "20Б" is "20,"); any other text goes to ЙЦУКЕН, punctuation keys included ("20,1"
// is "20б1", "40r1" "40к1").
std::string layoutTwin(std::string_view utf8);

// The white-space separated words of a UTF-8 text, as views into it.
std::vector<std::string_view> splitWords(std::string_view utf8);

} // namespace search
