/*
 * Converts between UTF-8 and code points with utfcpp, substituting U+FFFD for malformed input
 * instead of failing. Decoding repeats NextCodePoint, which moves at least one byte forward at
 * each call, so the loop ends.
 */
#include "engine/text/utf8.h"

#include <cstdint>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace engine {

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {  // most of every text
        ++i;
        return b;
    }
    const char* it = text.data() + i;
    const char* const end = text.data() + text.size();
    try {
        const char32_t cp = utf8::next(it, end);
        i = static_cast<std::size_t>(it - text.data());
        return cp;
    } catch (const utf8::exception&) {
        // Skipping a single byte keeps a valid character right behind it: the bytes C3 41 read as
        // U+FFFD and then 'A'.
        ++i;
        return U'\uFFFD';
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(NextCodePoint(text, i));
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // The unchecked append does not validate, so unencodable values are replaced first.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
        utf8::unchecked::append(static_cast<std::uint32_t>(cp), std::back_inserter(out));
    }
    return out;
}

}  // namespace engine
