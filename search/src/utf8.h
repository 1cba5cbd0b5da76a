/*
 * Decodes and encodes UTF-8 for the search code. forEachCodePoint walks a string and reports each
 * code point with its byte offset and length, and appendUtf8 writes a code point back as UTF-8
 * bytes.
 */
#pragma once

#include <string>
#include <string_view>

namespace search::detail {

inline constexpr char32_t malformed = 0xFFFD;

// Calls f(code point, offset, length) for each UTF-8 sequence of text; a malformed byte is
// passed on its own as U+FFFD.
template <typename F> void forEachCodePoint(std::string_view text, F &&f)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            f(char32_t(lead), i, std::size_t(1));
            ++i;
            continue;
        }
        // Leads 0x80–0xC1 get length 0: these are continuation bytes and the leads of overlong
        // two-byte forms.
        std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
        // The chain above gives 0xF5–0xFF length 3, so they are reset here.
        if (lead >= 0xF5)
            length = 0;
        char32_t c = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // A sequence cut short by the end of the text is malformed.
        bool good = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; good && k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                good = false;
            else
                c = (c << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (good
            && ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))
                || (c >= 0xD800 && c <= 0xDFFF)))
            good = false;
        // Only the lead byte is skipped, so decoding resynchronises on the next byte and every
        // byte is reported exactly once.
        if (!good) {
            f(malformed, i, std::size_t(1));
            ++i;
            continue;
        }
        f(c, i, length);
        i += length;
    }
}

// Picks the byte count from the value's range: U+0451 is written as 0xD1 0x91.
inline void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace search::detail
