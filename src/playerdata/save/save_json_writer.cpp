/*
 * Turns a JSON tree into text by appending to one output buffer. The recursive Write picks a form
 * by value type, calls itself for array items and object members, and sends keys and string values
 * alike through WriteString, so both are escaped the same way. Floats go through WriteFloat. The
 * overload that returns a string merely supplies an empty buffer.
 */
#include "playerdata/save/save_json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/text/utf8.h"

namespace sy {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

void WriteUnit(std::uint32_t unit, std::string& out) {
    out += "\\u";
    out.push_back(HEX[(unit >> 12) & 0xf]);
    out.push_back(HEX[(unit >> 8) & 0xf]);
    out.push_back(HEX[(unit >> 4) & 0xf]);
    out.push_back(HEX[unit & 0xf]);
}

}  // namespace

void SaveJsonWriter::WriteString(std::string_view text, std::string& out) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of plain characters are copied at once: most of a save is plain ASCII.
        std::size_t run = i;
        while (run < text.size()) {
            const auto c = static_cast<unsigned char>(text[run]);
            if (c < 0x20 || c > 0x7E || c == '"' || c == '\\' || c == '<') break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        // A text that ends in plain characters leaves here, so the decoder below is called with at
        // least one byte left. It moves i past what it read, which keeps the outer loop advancing.
        if (i >= text.size()) break;
        const std::uint32_t cp = engine::NextCodePoint(text, i);
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (cp > 0xFFFF) {
                    // For U+1F600, v is 0xF600: the upper ten bits give 0xD83D and the lower ten
                    // give 0xDE00.
                    const std::uint32_t v = cp - 0x10000;
                    WriteUnit(0xD800 + (v >> 10), out);
                    WriteUnit(0xDC00 + (v & 0x3FF), out);
                } else {
                    WriteUnit(cp, out);
                }
        }
    }
    out.push_back('"');
}

void SaveJsonWriter::WriteFloat(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out and
    // the error code is not tested.
    char buf[40];
    std::to_chars_result r;
    const auto single = static_cast<float>(value);
    // A float 0.1 widened to double would print as 0.10000000149011612; converting it as a float
    // gives 0.1. A double that does not survive the round trip keeps its full precision.
    if (static_cast<double>(single) == value) {
        r = std::to_chars(buf, buf + sizeof(buf), single);
    } else {
        r = std::to_chars(buf, buf + sizeof(buf), value);
    }
    bool hasPointOrExponent = false;
    for (char* p = buf; p != r.ptr; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p == '.' || *p == 'E') hasPointOrExponent = true;
    }
    out.append(buf, r.ptr);
    if (!hasPointOrExponent) out += ".0";
}

void SaveJsonWriter::Write(const SaveJson& value, std::string& out) {
    using T = SaveJson::value_t;
    switch (value.type()) {
        case T::null:
        case T::discarded:
            out += "null";
            break;
        case T::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case T::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            break;
        // Read as unsigned, because values above the signed 64-bit maximum would come out negative
        // through the case above.
        case T::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            break;
        case T::number_float:
            WriteFloat(value.get<double>(), out);
            break;
        case T::string:
            WriteString(value.get_ref<const std::string&>(), out);
            break;
        // Binary data has no JSON form; null keeps the surrounding array or object well formed.
        case T::binary:
            out += "null";
            break;
        case T::array: {
            out.push_back('[');
            bool first = true;
            for (const SaveJson& item : value) {
                if (!first) out.push_back(',');
                first = false;
                Write(item, out);
            }
            out.push_back(']');
            break;
        }
        case T::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out.push_back(',');
                first = false;
                WriteString(key, out);
                out.push_back(':');
                Write(item, out);
            }
            out.push_back('}');
            break;
        }
    }
}

std::string SaveJsonWriter::Write(const SaveJson& value) {
    std::string out;
    Write(value, out);
    return out;
}

}  // namespace sy
