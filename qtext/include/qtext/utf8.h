#pragma once

#include <string_view>

#include <QString>

namespace qtext {

// UTF-8 text of the core (a standard's name, a designation, a reason) as a window shows it.
// The catalogue's own Windows-1251 texts go through catalogue/cp1251.h first.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace qtext
