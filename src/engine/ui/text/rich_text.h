#pragma once
// The rich-text tags the game writes: <b>…</b>, <i>…</i>, <color=#RRGGBB>…</color> (also #RRGGBBAA),
// <size=N>…</size>.
// Tags nest; a tag that is not one of these, or is malformed, stays in the text as written.
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine::ui {

struct StyledChar {
    char32_t codePoint = 0;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color = Color::White();
    float size = 0.0f;    // 0: the text's own size
    int sourceIndex = 0;  // index of the code point in the text without tags
};

/// The code points of `utf8` with their styles; with `richText` off every character is plain.
std::vector<StyledChar> ParseRichText(std::string_view utf8, bool richText, bool bold);
/// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine::ui
