#pragma once
// UTF-8 text and code points, by utfcpp: the one codec of the game's texts. A byte that does not start a
// well-formed sequence (overlong forms and surrogates included) reads as U+FFFD and is passed over alone.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Code points to UTF-8; a surrogate or a value past U+10FFFF is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);
/// The code point that starts at byte `i` of `text` (i < size), moving `i` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace engine
