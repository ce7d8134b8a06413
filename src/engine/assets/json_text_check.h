#pragma once
// JsonTextCheck: what every reader of a JSON text from outside (files, stored settings, the back end's
// answers) checks before it parses, and how it words a parser's error.
//
// The JSON libraries and the code that walks their trees recurse once per level of nesting, so a text
// nested a few hundred thousand levels deep overflows the stack. No file or answer of this game comes
// near MAX_DEPTH; a text that goes beyond it is refused like any malformed one.
//
// Header-only and without dependencies: the back-end server includes it too.
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonTextCheck {
  public:
    static constexpr int MAX_DEPTH = 128;

    /// Why `text` may not be parsed ("nested deeper than 128 levels (at byte 4711)"), or none. Counts
    /// the brackets outside strings; a malformed text is left for the parser to refuse.
    static std::optional<std::string> NestingError(std::string_view text, int maxDepth = MAX_DEPTH) {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\') {
                    ++i;  // the escaped character cannot end the string
                } else if (c == '"') {
                    inString = false;
                }
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > maxDepth) {
                    return "nested deeper than " + std::to_string(maxDepth) + " levels (at byte " +
                           std::to_string(i) + ")";
                }
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
        }
        return std::nullopt;
    }

    /// The parser's message without the piece of the text it quotes ("last read: '...'"): the text may
    /// be a save, and a log says what went wrong, not what the save holds.
    static std::string ParseErrorText(const std::exception& e) {
        std::string what = e.what();
        if (const std::size_t at = what.find("; last read: "); at != std::string::npos) what.erase(at);
        return what;
    }
};

}  // namespace engine
