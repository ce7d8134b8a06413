#pragma once
// LocalisedFormat: composite formatting of localised texts: "{0}" is the first argument, "{1:00}" the second
// padded with zeros to two digits ("{1:D2}" the same), "{{" and "}}" are literal braces.
//
// Texts come from translators, so a malformed one must never take the game down: a stray brace, a
// placeholder without an argument or a padding wider than MAX_WIDTH leaves the text as it was, with a
// logged error naming the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sy {

struct FormatArg {
    FormatArg(int v) : integer(v), text(std::to_string(v)) {}           // NOLINT: implicit on purpose
    FormatArg(std::int64_t v) : integer(v), text(std::to_string(v)) {}  // NOLINT
    FormatArg(std::string v) : text(std::move(v)) {}                    // NOLINT
    FormatArg(const char* v) : text(v) {}                               // NOLINT
    std::optional<std::int64_t> integer;
    std::string text;
};

class LocalisedFormat {
  public:
    /// The widest zero padding a placeholder may ask for.
    static constexpr int MAX_WIDTH = 32;

    /// The text with its placeholders filled; the raw text (and a logged error) when it is malformed or
    /// names an argument past the end of `args`.
    static std::string Format(std::string_view text, const std::vector<FormatArg>& args);
    /// Why the text cannot be formatted with `argCount` arguments; none when it can. With a negative count
    /// only the braces are checked.
    static std::optional<std::string> Check(std::string_view text, int argCount = -1);
};

}  // namespace sy
