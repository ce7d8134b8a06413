#pragma once
// A save text checked and cut into a flat list of tokens in one pass (RapidJSON's SAX reader, in place on
// a copy of the text), so that the save's records can be read straight from it without a JSON tree.
//
// The tape takes only texts it can read exactly as the tree reader (nlohmann) would: anything it is not
// sure of (a byte-order mark, a NUL byte, an escaped lone low surrogate, a syntax error) makes Parse give
// none, and the caller reads the text the slow way, which also gives the exact error.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sy {

class SaveTextTape {
  public:
    enum class Kind : std::uint8_t { Null, True, False, Number, String, Key, Object, Array };

    struct Token {
        const char* text;    // the unescaped text of a string, key or number (not for containers)
        std::uint32_t size;  // its length; a container's member or element count
        std::uint32_t next;  // the index of the token after this value (after its last child)
        Kind kind;
        std::string_view view() const { return {text, size}; }
    };

    /// The tokens of `text`; none when it is not JSON or not certain to read as the tree reader reads it.
    static std::optional<SaveTextTape> Parse(std::string_view text);

    const Token& operator[](std::uint32_t i) const { return tokens_[i]; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(tokens_.size()); }

  private:
    friend struct SaveTextTapeBuilder;
    std::unique_ptr<char[]> buffer_;  // the text, unescaped in place: tokens point into it (kept on moves)
    std::vector<Token> tokens_;
};

}  // namespace sy
