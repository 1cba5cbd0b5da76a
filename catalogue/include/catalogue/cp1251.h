#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace catalogue {

// Windows-1251 to UTF-8 by our own table. The one byte the code page leaves undefined,
// 0x98, becomes U+FFFD.
std::string cp1251ToUtf8(std::string_view cp1251);

// UTF-8 to Windows-1251. Characters the code page lacks, and malformed UTF-8, become '?'.
// Exact for every character the code page has, so cp1251ToUtf8 and back is the identity
// for every byte but 0x98.
std::string utf8ToCp1251(std::string_view utf8);

// Byte offset within utf8 of the first character that utf8ToCp1251 cannot convert exactly
// (malformed UTF-8, or a character the code page lacks); std::string_view::npos when
// every character converts.
std::size_t firstUnconvertible(std::string_view utf8);

} // namespace catalogue
