#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The profile list's file: a small CSV a user chooses where to keep. Standard C++ only.
//
// UTF-8, a byte order mark at the start allowed (and written), records separated by LF or
// CRLF. A file without the mark that is not valid UTF-8 is read as Windows-1251, which a
// spreadsheet on a Russian Windows writes; one with the mark must be valid UTF-8. The first record is the header
//     Стандарт;Профиль;Длина (м);Количество
// and each further record one position: the section's text, the designation, the length
// in metres and the count. The separator is ";" or "," as the header uses it; fields are
// quoted as RFC 4180 says ("" for a quote inside); a length may use a dot or a comma.
// Blank lines are skipped.
namespace profilelist {

struct ListEntry {
    std::string section;     // UTF-8
    std::string designation; // UTF-8
    double length = 0.0;     // m, within the take-off's bounds
    long count = 0;
    std::size_t line = 0; // where it was read; 0 for an entry not read from a file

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
// fields, an open quote, an empty section or designation, a bad length or count, more than
// maxFilePositions positions, no position at all. Never throws for any input.
ListFile readListFile(std::string_view bytes);

// The file of these entries: the BOM, the header with ";", one record per entry, CRLF line
// ends, lengths with a dot. readListFile gives the same entries back (line numbers aside).
std::string writeListFile(const std::vector<ListEntry> &entries);

} // namespace profilelist
