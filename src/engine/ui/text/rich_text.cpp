/*
 * Turns marked-up text into a flat list of code points, each carrying its own style. The text is
 * decoded first and then scanned once; ReadTag classifies what stands between angle brackets, and
 * ParseHexColor reads colour values. A running style is stamped on each character, and a stack
 * keeps the style from before each open tag so that a closing tag can bring it back.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>
#include <string>

#include "engine/text/font.h"

namespace engine::ui {

// Reads two hex digits per channel after the '#'. Seven characters run the loop three times and
// leave alpha at its preset 255; nine run it a fourth time for alpha. "#FF8000" gives about 1,
// 0.502, 0, 1. On failure out is left untouched.
bool ParseHexColor(std::string_view t, Color& out) {
    if (t.size() != 7 && t.size() != 9) return false;
    if (t[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < t.size(); ++i) {
        const char* b = t.data() + 1 + i * 2;
        const auto r = std::from_chars(b, b + 2, v[i], 16);
        // from_chars stops without an error at the first character that is no digit, so the end
        // pointer is checked too: "1G" would otherwise pass as 1.
        if (r.ec != std::errc() || r.ptr != b + 2) return false;
    }
    out = Color(static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f,
                static_cast<float>(v[2]) / 255.0f, static_cast<float>(v[3]) / 255.0f);
    return true;
}

namespace {

struct Style {
    bool bold;
    bool italic;
    bool hasColor;
    Color color;
    float size;
};

enum class TagKind { None, Bold, Italic, Color, Size };

/// Reads the tag in `tag` (the text between '<' and '>'); false when it is not one of ours.
bool ReadTag(std::u32string_view tag, bool& closing, TagKind& kind, std::string& value) {
    closing = !tag.empty() && tag[0] == U'/';
    if (closing) tag.remove_prefix(1);
    std::string ascii;
    for (char32_t c : tag) {
        if (c > 127) return false;
        ascii.push_back(static_cast<char>(c));
    }
    const auto eq = ascii.find('=');
    const std::string name = ascii.substr(0, eq);
    value = eq == std::string::npos ? std::string() : ascii.substr(eq + 1);
    if (name == "b")
        kind = TagKind::Bold;
    else if (name == "i")
        kind = TagKind::Italic;
    else if (name == "color")
        kind = TagKind::Color;
    else if (name == "size")
        kind = TagKind::Size;
    else
        return false;
    if (closing) return value.empty();
    if (kind == TagKind::Bold || kind == TagKind::Italic) return value.empty();
    return !value.empty();
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, bool richText, bool bold) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    std::vector<std::pair<TagKind, Style>> stack;
    Style style{bold, false, false, Color::White(), 0.0f};
    int index = 0;
    auto push = [&](char32_t cp) {
        out.push_back(
            StyledChar{cp, style.bold, style.italic, style.hasColor, style.color, style.size, index++});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == U'<') {
            const auto end = text.find(U'>', i + 1);
            if (end != std::u32string::npos) {
                bool closing = false;
                TagKind kind = TagKind::None;
                std::string value;
                if (ReadTag(std::u32string_view(text).substr(i + 1, end - i - 1), closing, kind, value)) {
                    bool understood = true;
                    if (closing) {
                        // Close the innermost open tag of this kind, and restore the style before it.
                        understood = false;
                        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                            if (it->first != kind) continue;
                            style = it->second;
                            // Tags opened inside the closed one are dropped with it: with bold and
                            // then italic open, closing bold brings back the style from before
                            // bold, and a later italic closing tag finds no match and is kept as
                            // text.
                            stack.erase(std::next(it).base(), stack.end());
                            understood = true;
                            break;
                        }
                    } else {
                        Style next = style;
                        if (kind == TagKind::Bold) {
                            next.bold = true;
                        } else if (kind == TagKind::Italic) {
                            next.italic = true;
                        } else if (kind == TagKind::Color) {
                            understood = ParseHexColor(value, next.color);
                            next.hasColor = understood;
                        } else {
                            float size = 0.0f;
                            const auto r = std::from_chars(value.data(), value.data() + value.size(), size);
                            // The whole value must be a number, so "12px" is refused, and it must
                            // be above zero because a size of 0 stands for the text's own size.
                            understood =
                                r.ec == std::errc() && r.ptr == value.data() + value.size() && size > 0;
                            next.size = size;
                        }
                        if (understood) {
                            stack.emplace_back(kind, style);
                            style = next;
                        }
                    }
                    if (understood) {
                        i = end;
                        continue;
                    }
                }
            }
        }
        // A refused tag gives up only its '<' here and the scan goes on at the next character, so
        // a real tag further inside the same stretch is still found.
        push(text[i]);
    }
    return out;
}

}  // namespace engine::ui
