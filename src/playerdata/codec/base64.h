#pragma once
// Base64 (standard alphabet, padded) of texts' UTF-8 bytes: the save stores device and player names so.
#include <optional>
#include <string>
#include <string_view>

namespace sy::base64 {

std::string Encode(std::string_view bytes);
/// The bytes of a Base64 text; none when it is not valid Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace sy::base64
