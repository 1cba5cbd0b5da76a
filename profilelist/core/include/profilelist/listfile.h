#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sections/builtup.h"

// The profile list's file: a small CSV a user chooses where to keep. Standard C++ only.
//
// UTF-8, a byte order mark at the start allowed (and written), records separated by LF or
// CRLF. A file without the mark that is not valid UTF-8 is read as Windows-1251, which a
// spreadsheet on a Russian Windows writes; one with the mark must be valid UTF-8. The first record is the header
//     Стандарт;Профиль;Длина (м);Количество;Сечение;Зазор (мм);Сталь;Элемент
// and each further record one position: the section's text, the designation, the length
// in metres, the count, for a built-up pair of that profile the arrangement (by
// sections::arrangementName) and the gap in mm (the box's overall width), both empty for a
// single profile, then the steel grade and the construction group (parseSteel(),
// parseGroup()). A file of the first four columns only (as lists were first written)
// holds single profiles, one of six columns (as lists were written before grades) no grade
// or group: those positions, and a field left empty, take defaultSteel and defaultGroup. A
// record may leave out trailing fields down to the count (four fields) or the gap (six). The separator is ";" or "," as the header uses it; fields are quoted as RFC 4180
// says ("" for a quote inside); a length and a gap may use a dot or a comma. Blank lines
// are skipped.
namespace profilelist {

// How a position's profile is doubled into a built-up section.
struct Pair {
    sections::Arrangement arrangement = sections::Arrangement::Tee;
    double gap = sections::defaultGap; // mm, to 0.1 mm: the gap, or the box's overall width

    friend auto operator<=>(const Pair &, const Pair &) = default;
};

// What a position takes when no grade or construction group is given.
inline constexpr std::string_view defaultSteel = "С255";
inline constexpr std::string_view defaultGroup = "Прочие";
// The longest grade and group, in characters: a grade still fits its 30 mm cell of a printed
// steel schedule on one line, a group its column's vertical caption.
inline constexpr std::size_t longestSteel = 20;
inline constexpr std::size_t longestGroup = 40;

// A typed grade or group (UTF-8): trimmed, or why it is refused (Russian, one sentence, no
// full stop): empty, longer than its longest, or holding a control character. A grade of
// the steel table (design::steelGrades) comes back under the table's name, whatever the
// case and whether its С, К, Б are Latin or Cyrillic ("c255" gives "С255"); any other
// grade as typed.
struct Text {
    std::string value;
    std::string error;
};
Text parseSteel(std::string_view text);
Text parseGroup(std::string_view text);

struct ListEntry {
    std::string section;     // UTF-8
    std::string designation; // UTF-8
    double length = 0.0;     // m, within the take-off's bounds
    long count = 0;
    std::size_t line = 0;                    // where it was read; 0 for an entry not read from a file
    std::optional<Pair> pair = std::nullopt; // none: the single profile
    std::string steel = std::string(defaultSteel);
    std::string group = std::string(defaultGroup);

    friend bool operator==(const ListEntry &, const ListEntry &) = default;
};

// The most a list file may hold: positions (the open list holds fewer), and bytes.
inline constexpr std::size_t maxFilePositions = 1000;
inline constexpr std::size_t largestListFile = 1 << 20;

struct ListFile {
    std::vector<ListEntry> entries; // at least one when error is empty
    std::string error;              // Russian, a full sentence; empty when the file was read
};

// Reads a whole file. Either every position is read, or none and error says why: an empty
// file, binary data, text in neither encoding (UTF-16 included), no header, a record with too few or too many
// fields, an open quote, an empty section or designation, a bad length or count, an
// arrangement no pair has, a gap without an arrangement or the other way round, a gap that
// is no number of mm to 0.1 mm or lies outside 0 to sections::largestGap (for the box, above
// 0 up to sections::largestDimension), a grade or group parseSteel() or parseGroup() refuses, more than maxFilePositions positions, no position at
// all. Whether the profile fits the arrangement is the catalogue's to say (resolve()).
// Never throws for any input.
ListFile readListFile(std::string_view bytes);

// The file of these entries: the BOM, the eight-column header with ";", one record per entry,
// CRLF line ends, lengths and gaps with a dot. readListFile gives the same entries back (line numbers aside).
std::string writeListFile(const std::vector<ListEntry> &entries);

} // namespace profilelist
