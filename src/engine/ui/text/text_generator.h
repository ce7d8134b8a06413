#pragma once
// TextGenerator: lays out (rich) text in a rectangle as glyph quads.
//
// Lines break at '\n' and, when wrapping, at the last space before the line would pass the rectangle's
// width (a word longer than the line breaks where it must). Each line is as tall as its largest character.
// Lines align horizontally within the width and the block vertically within the height; with truncation,
// lines that do not fit in the height whole are left out. Best fit picks the largest whole font size
// between the minimum and maximum at which the text fits.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/text/text_mesh_builder.h"
#include "engine/ui/graphics/vertex_helper.h"

namespace engine::ui {

class SdfFont;

/// How far italic glyphs lean: the horizontal shift per unit of height above the baseline (about 12°).
inline constexpr float ITALIC_SLANT = 0.21f;

struct TextSettings {
    std::shared_ptr<SdfFont> font;
    float fontSize = 14.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;       // horizontal overflow: wrap (true) or overflow
    bool truncate = false;  // vertical overflow: truncate (true) or overflow
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;
    Color color = Color::White();
};

struct CharacterInfo {
    Vector2 cursorPos{0.0f};  // the pen on the baseline, left of the character (local units)
    float width = 0.0f;       // advance
    int line = 0;
    bool visible = false;  // drawn (not cut by truncation, not a space)
};

struct LineInfo {
    int startChar = 0;
    float top = 0.0f;  // local y of the line's top
    float height = 0.0f;
    float width = 0.0f;
};

class TextGenerator {
  public:
    /// Lays out `text` in `rect` (local units) and appends its quads to `vh`.
    void Populate(std::string_view text, const TextSettings& settings, Rect rect, VertexHelper* vh);

    /// The widest line with no wrapping, and the height with wrapping at `width`.
    float PreferredWidth(std::string_view text, const TextSettings& settings);
    float PreferredHeight(std::string_view text, const TextSettings& settings, float width);

    /// Results of the last Populate: one entry per character of the text without its tags.
    const std::vector<CharacterInfo>& characters() const { return chars_; }
    const std::vector<LineInfo>& lines() const { return lines_; }
    float fontSizeUsed() const { return fontSizeUsed_; }
    /// Size of the laid-out block.
    Vector2 extents() const { return extents_; }

  private:
    void Layout(std::string_view text, const TextSettings& s, float size, float width, bool wrap);

    std::vector<CharacterInfo> chars_;
    std::vector<LineInfo> lines_;
    float fontSizeUsed_ = 0.0f;
    Vector2 extents_{0.0f};
    struct Placed {
        int ch;             // index into chars_
        const void* glyph;  // SdfFont::Glyph, owned by the font
        float size;
        Color color;
        bool hasColor;
        bool italic;
    };
    std::vector<Placed> placed_;
};

}  // namespace engine::ui
