#include "playerdata/codec/save_text_tape.h"

#include <rapidjson/reader.h>

#include <cstring>

#include "engine/assets/json_text_check.h"

namespace sy {

struct SaveTextTapeBuilder {
    using Ch = char;
    using SizeType = rapidjson::SizeType;
    using Kind = SaveTextTape::Kind;

    std::vector<SaveTextTape::Token>& tokens;
    std::vector<std::uint32_t> open;  // indices of the containers being filled

    bool Add(Kind kind, const char* text = nullptr, std::uint32_t size = 0) {
        const auto at = static_cast<std::uint32_t>(tokens.size());
        tokens.push_back({text, size, at + 1, kind});
        return true;
    }
    // An escaped lone low surrogate comes out of the reader as the bytes ED B0..BF; the tree reader
    // refuses it (and raw UTF-8 surrogates are refused by the encoding check), so such a text goes slow.
    static bool NoSurrogates(const char* s, SizeType n) {
        // A plain loop: most strings are a few bytes, too short for a library search to pay.
        for (SizeType k = 0; k + 1 < n; ++k) {
            if (static_cast<unsigned char>(s[k]) == 0xED && static_cast<unsigned char>(s[k + 1]) >= 0xA0)
                return false;
        }
        return true;
    }
    bool Null() { return Add(Kind::Null); }
    bool Bool(bool b) { return Add(b ? Kind::True : Kind::False); }
    // Numbers come as text (kParseNumbersAsStringsFlag): the readers convert them as the tree reader does.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const char* s, SizeType n, bool) { return Add(Kind::Number, s, n); }
    bool String(const char* s, SizeType n, bool) { return NoSurrogates(s, n) && Add(Kind::String, s, n); }
    bool Key(const char* s, SizeType n, bool) { return NoSurrogates(s, n) && Add(Kind::Key, s, n); }
    bool StartObject() { return Open(Kind::Object); }
    bool EndObject(SizeType count) { return Close(count); }
    bool StartArray() { return Open(Kind::Array); }
    bool EndArray(SizeType count) { return Close(count); }

    bool Open(Kind kind) {
        // The reader recurses per level: a text nested deeper than the tree reader takes stops here, and
        // the slow way refuses it with the exact error.
        if (open.size() >= static_cast<std::size_t>(engine::JsonTextCheck::MAX_DEPTH)) return false;
        open.push_back(static_cast<std::uint32_t>(tokens.size()));
        return Add(kind);
    }
    bool Close(SizeType count) {
        SaveTextTape::Token& container = tokens[open.back()];
        open.pop_back();
        container.size = count;
        container.next = static_cast<std::uint32_t>(tokens.size());
        return true;
    }
};

std::optional<SaveTextTape> SaveTextTape::Parse(std::string_view text) {
    // The SAX reader stops at a NUL byte, where the tree reader would refuse the text.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    SaveTextTape tape;
    // The reader stops at the first NUL, but its UTF-8 check takes a whole sequence's bytes before it
    // looks at them: a text that ends inside a sequence would read up to three bytes past a single
    // terminator. Four NULs keep every read inside the buffer; a NUL is no continuation byte, so such a
    // text is refused as badly encoded.
    constexpr std::size_t TERMINATORS = 4;
    tape.buffer_ = std::make_unique<char[]>(text.size() + TERMINATORS);
    std::memcpy(tape.buffer_.get(), text.data(), text.size());
    std::memset(tape.buffer_.get() + text.size(), 0, TERMINATORS);
    tape.tokens_.reserve(text.size() / 8 + 16);
    SaveTextTapeBuilder builder{tape.tokens_, {}};
    rapidjson::InsituStringStream stream(tape.buffer_.get());
    rapidjson::Reader reader;
    constexpr unsigned FLAGS = rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag |
                               rapidjson::kParseNumbersAsStringsFlag;
    if (reader.Parse<FLAGS>(stream, builder).IsError()) return std::nullopt;
    return tape;
}

}  // namespace sy
