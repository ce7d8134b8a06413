/*
 * Turns tokens of a parsed save text into numbers, JSON trees or normalised text, for the cases
 * the header's templates do not handle inline. ToTree and WriteTokens walk the tape recursively by
 * index: children start right after their container, and a token's next leads past its whole
 * subtree. Both get their numbers from ReadNumber, so they agree on integer or double. Whatever
 * the fast route cannot settle ends in Miss, whose exception unwinds the whole walk.
 */
#include "playerdata/codec/save_fast_codec.h"

#include <algorithm>

namespace sy::save_fast {

void Miss() {
    throw SaveFastReadMiss{};
}

// The text must not be empty, since its first character is read unchecked. For example "-5"
// becomes Signed, "5" Unsigned and "5.0" Float, while 18446744073709551616, one above the 64-bit
// limit, fails the integer attempt and falls through to the double.
Number ReadNumber(std::string_view text) {
    Number n;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Like the tree reader: an integer unless there is a fraction or an exponent, and an integer too
    // large for 64 bits becomes a double.
    if (text.find_first_of(".eE") == std::string_view::npos) {
        if (text.front() == '-') {
            const auto r = std::from_chars(begin, end, n.i);
            if (r.ec == std::errc() && r.ptr == end) {
                n.kind = Number::Kind::Signed;
                return n;
            }
        } else {
            const auto r = std::from_chars(begin, end, n.u);
            if (r.ec == std::errc() && r.ptr == end) {
                n.kind = Number::Kind::Unsigned;
                return n;
            }
        }
    }
    // Out of double range is an error of the tree reader (overflow) or a value it rounds (underflow):
    // either way the slow path says what it is.
    const auto r = std::from_chars(begin, end, n.d);
    // The end check also refuses text that is only partly a number.
    if (r.ec != std::errc() || r.ptr != end) Miss();
    n.kind = Number::Kind::Float;
    return n;
}

SaveJson ToTree(const SaveTextTape& tape, std::uint32_t at) {
    using Kind = SaveTextTape::Kind;
    const SaveTextTape::Token& t = tape[at];
    switch (t.kind) {
        case Kind::Null:
            return nullptr;
        case Kind::True:
            return true;
        case Kind::False:
            return false;
        case Kind::Number: {
            // Each kind returns its own C++ type because the tree keeps integers and doubles
            // apart; passing all through double would lose digits above 2^53.
            const Number n = ReadNumber(t.view());
            if (n.kind == Number::Kind::Signed) return n.i;
            if (n.kind == Number::Kind::Unsigned) return n.u;
            return n.d;
        }
        case Kind::String:
        case Kind::Key:
            return std::string(t.view());
        case Kind::Array: {
            SaveJson j = SaveJson::array();
            // Stepping by next skips nested content: for [1,[2,3],4] at index 0, the inner array
            // at 2 leads straight to 5, not to its own children.
            for (std::uint32_t i = at + 1; i < t.next; i = tape[i].next)
                j.push_back(ToTree(tape, i));
            return j;
        }
        case Kind::Object: {
            SaveJson j = SaveJson::object();
            // operator[]: a repeated member keeps its first place and its last value, as when parsed.
            for (std::uint32_t i = at + 1; i < t.next; i = tape[i + 1].next)
                j[std::string(tape[i].view())] = ToTree(tape, i + 1);
            return j;
        }
    }
    return nullptr;
}

// Must be given an object, where keys and values alternate: a key at i has its value at i + 1, and
// that value's next is the following key.
bool UniqueKeys(const SaveTextTape& tape, std::uint32_t at) {
    const SaveTextTape::Token& t = tape[at];
    if (t.size < 2) return true;
    // Up to eight members are compared pairwise, at most 28 comparisons without allocating. Larger
    // objects sort views of their keys, which brings equal ones side by side.
    if (t.size <= 8) {
        for (std::uint32_t i = at + 1; i < t.next; i = tape[i + 1].next) {
            for (std::uint32_t k = tape[i + 1].next; k < t.next; k = tape[k + 1].next) {
                if (tape[i].view() == tape[k].view()) return false;
            }
        }
        return true;
    }
    std::vector<std::string_view> keys;
    keys.reserve(t.size);
    for (std::uint32_t i = at + 1; i < t.next; i = tape[i + 1].next)
        keys.push_back(tape[i].view());
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

// Text is appended as the walk goes, so when a Miss comes from deep inside, out already holds a
// partial value that the caller has to discard.
void WriteTokens(const SaveTextTape& tape, std::uint32_t at, std::string& out) {
    using Kind = SaveTextTape::Kind;
    const SaveTextTape::Token& t = tape[at];
    switch (t.kind) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::True:
            out += "true";
            return;
        case Kind::False:
            out += "false";
            return;
        case Kind::Number: {
            const Number n = ReadNumber(t.view());
            if (n.kind == Number::Kind::Signed) {
                WriteInteger(n.i, out);
            } else if (n.kind == Number::Kind::Unsigned) {
                // WriteInteger takes a signed value and cannot hold numbers from 2^63 up, so
                // unsigned ones are formatted here. The longest has 20 digits and fits the buffer.
                char buf[24];
                const auto r = std::to_chars(buf, buf + sizeof(buf), n.u);
                out.append(buf, r.ptr);
            } else {
                SaveJsonWriter::WriteFloat(n.d, out);
            }
            return;
        }
        case Kind::String:
        case Kind::Key:
            SaveJsonWriter::WriteString(t.view(), out);
            return;
        case Kind::Array: {
            out.push_back('[');
            for (std::uint32_t i = at + 1; i < t.next; i = tape[i].next) {
                if (i != at + 1) out.push_back(',');
                WriteTokens(tape, i, out);
            }
            out.push_back(']');
            return;
        }
        case Kind::Object: {
            // Checked before the brace because members are written one by one as they come, and a
            // repeated key would appear twice.
            if (!UniqueKeys(tape, at)) Miss();
            out.push_back('{');
            for (std::uint32_t i = at + 1; i < t.next; i = tape[i + 1].next) {
                if (i != at + 1) out.push_back(',');
                SaveJsonWriter::WriteString(tape[i].view(), out);
                out.push_back(':');
                WriteTokens(tape, i + 1, out);
            }
            out.push_back('}');
            return;
        }
    }
}

void WriteInteger(std::int64_t value, std::string& out) {
    // The longest value, the lowest 64-bit integer, takes 20 characters with its sign. to_chars
    // adds no terminator, so the end comes from r.ptr.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof(buf), value);
    out.append(buf, r.ptr);
}

}  // namespace sy::save_fast
