#pragma once
// Base64 (standard alphabet, padded), by OpenSSL: the save stores device and player names so.
#include <optional>
#include <string>
#include <string_view>

namespace engine::base64 {

std::string Encode(std::string_view bytes);
/// The bytes of a Base64 text; none when it is not valid Base64 (a length that is not a multiple of
/// four, a character outside the alphabet, padding other than one or two '=' at the very end).
std::optional<std::string> Decode(std::string_view text);

}  // namespace engine::base64
