#include "engine/ui/text/text_generator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/sdf_font.h"

namespace engine::ui {

namespace {

// The most text one label lays out: a longer one (a formatted text gone wrong) is cut, at a character's
// start, instead of taking memory per character.
constexpr std::size_t MAX_LAYOUT_BYTES = std::size_t{1} << 16;

std::string_view Capped(std::string_view text) {
    if (text.size() <= MAX_LAYOUT_BYTES) return text;
    std::size_t end = MAX_LAYOUT_BYTES;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

namespace text_line_breaks {

// Chinese, Japanese and Korean scripts write no spaces between words: a line may break between any two of
// their characters.
bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303F) ||  // CJK radicals, Kangxi, ideographic punctuation
           (c >= 0x3040 && c <= 0x30FF) ||  // Hiragana, Katakana
           (c >= 0x3100 && c <= 0x31FF) ||  // Bopomofo, Hangul compatibility Jamo, Katakana extension
           (c >= 0x3200 && c <= 0x9FFF) ||  // enclosed CJK, CJK ideographs (with extension A)
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // CJK ideograph extensions B onwards
}

// Closing marks and small kana that never start a line, and opening marks that never end one.
constexpr std::u32string_view kNeverStartsLine =
    U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\u300D\u300F\u3011\uFF09\u3009\u300B\u30FC\u30FB"
    U"\u3063\u30C3\u3083\u3085\u3087\u30E3\u30E5\u30E7!?,.):;";
constexpr std::u32string_view kNeverEndsLine = U"\u300C\u300E\u3010\uFF08\u3008\u300A(";

bool NeverStartsLine(char32_t c) {
    return kNeverStartsLine.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c) {
    return kNeverEndsLine.find(c) != std::u32string_view::npos;
}

// A line may break before character i without a space: between two characters of which one is CJK.
bool MayBreakBefore(char32_t before, char32_t at) {
    if (!IsCjk(before) && !IsCjk(at)) return false;
    if (IsSpace(before) || IsSpace(at)) return false;  // the space itself is the break
    return !NeverStartsLine(at) && !NeverEndsLine(before);
}

}  // namespace text_line_breaks
}  // namespace

// Lays the characters out in lines from y = 0 downwards, x from 0; Populate moves them into the rectangle.
// A wrapped line breaks at its last break before it would pass the width: a space, or the place between two
// characters of Chinese, Japanese or Korean, which need no space (a closing mark stays with the character
// before it, an opening one with the character after it).
void TextGenerator::Layout(std::string_view text, const TextSettings& s, float size, float width, bool wrap) {
    text = Capped(text);
    chars_.clear();
    lines_.clear();
    placed_.clear();
    extents_ = Vector2(0.0f);
    fontSizeUsed_ = size;
    if (!s.font) return;
    SdfFont& font = *s.font;
    const std::vector<StyledChar> styled = ParseRichText(text, s.richText, s.bold);
    const float scale = s.fontSize > 0.0f ? size / s.fontSize : 1.0f;  // best fit scales <size> too
    chars_.resize(styled.size());

    std::vector<const SdfFont::Glyph*> glyphs(styled.size(), nullptr);
    std::vector<float> sizes(styled.size()), advances(styled.size());
    for (std::size_t i = 0; i < styled.size(); ++i) {
        sizes[i] = styled[i].size > 0.0f ? styled[i].size * scale : size;
        if (styled[i].codePoint == U'\n') continue;
        glyphs[i] = &font.Get(styled[i].codePoint, styled[i].bold);
        advances[i] = glyphs[i]->advance * sizes[i];
        if (i > 0 && glyphs[i - 1])
            advances[i - 1] += font.Kerning(*glyphs[i - 1], *glyphs[i]) * sizes[i - 1];
    }

    // Break into lines: [start, end) of each.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t start = 0;
    float x = 0.0f;
    // The last place the line may break: the line ends at breakEnd and the next starts at breakStart (past a
    // space, which the break swallows; at the same character between two CJK characters, adding nothing).
    std::size_t breakEnd = SIZE_MAX, breakStart = SIZE_MAX;
    for (std::size_t i = 0; i < styled.size(); ++i) {
        const char32_t c = styled[i].codePoint;
        if (c == U'\n') {
            spans.emplace_back(start, i);
            start = i + 1;
            x = 0.0f;
            breakEnd = breakStart = SIZE_MAX;
            continue;
        }
        if (i > start && text_line_breaks::MayBreakBefore(styled[i - 1].codePoint, c))
            breakEnd = breakStart = i;
        if (wrap && !IsSpace(c) && x + advances[i] > width + 0.01f && i > start) {
            if (breakEnd != SIZE_MAX && breakEnd > start) {
                spans.emplace_back(start, breakEnd);
                start = breakStart;
            } else {
                spans.emplace_back(start, i);
                start = i;
            }
            x = 0.0f;
            for (std::size_t k = start; k < i; ++k)
                x += advances[k];
            breakEnd = breakStart = SIZE_MAX;
        }
        if (IsSpace(c)) {
            breakEnd = i;
            breakStart = i + 1;
        }
        x += advances[i];
    }
    spans.emplace_back(start, styled.size());

    float y = 0.0f;
    for (const auto& [a, b] : spans) {
        float lineSize = 0.0f;
        for (std::size_t i = a; i < b; ++i)
            lineSize = std::max(lineSize, sizes[i]);
        if (lineSize == 0.0f) lineSize = size;
        LineInfo line;
        line.startChar = static_cast<int>(a);
        line.top = y;
        line.height = font.lineHeight() * lineSize * s.lineSpacing;
        const float baseline = y - font.ascent() * lineSize;
        float pen = 0.0f, visibleWidth = 0.0f;
        for (std::size_t i = a; i < b; ++i) {
            CharacterInfo& ci = chars_[i];
            ci.cursorPos = Vector2(pen, baseline);
            ci.width = advances[i];
            ci.line = static_cast<int>(lines_.size());
            pen += advances[i];
            if (!IsSpace(styled[i].codePoint)) visibleWidth = pen;
            if (glyphs[i] && glyphs[i]->visible) {
                ci.visible = true;
                placed_.push_back(Placed{static_cast<int>(i), glyphs[i], sizes[i], styled[i].color,
                                         styled[i].hasColor, styled[i].italic});
            }
        }
        if (b < styled.size() && styled[b].codePoint == U'\n') {
            chars_[b].cursorPos = Vector2(pen, baseline);
            chars_[b].line = static_cast<int>(lines_.size());
        }
        line.width = visibleWidth;
        extents_.x = std::max(extents_.x, visibleWidth);
        y -= line.height;
        lines_.push_back(line);
    }
    extents_.y = -y;
}

void TextGenerator::Populate(std::string_view text, const TextSettings& s, Rect rect, VertexHelper* vh) {
    float size = s.fontSize;
    if (s.bestFit) {
        int lo = static_cast<int>(std::ceil(s.minSize)), hi = static_cast<int>(std::floor(s.maxSize));
        int best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            Layout(text, s, static_cast<float>(mid), rect.width, s.wrap);
            const bool fits =
                extents_.y <= rect.height + 0.01f && (s.wrap || extents_.x <= rect.width + 0.01f) &&
                (!s.wrap || std::all_of(lines_.begin(), lines_.end(),
                                        [&](const LineInfo& l) { return l.width <= rect.width + 0.01f; }));
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    Layout(text, s, size, rect.width, s.wrap);

    const int a = static_cast<int>(s.alignment);
    const float h = static_cast<float>(a % 3) * 0.5f, v = static_cast<float>(a / 3) * 0.5f;
    const float blockTop = rect.yMax() - (rect.height - extents_.y) * v;
    std::size_t keptLines = lines_.size();
    if (s.truncate) {
        keptLines = 0;
        for (const LineInfo& l : lines_) {
            if (-(l.top - l.height) > rect.height + 0.01f) break;
            ++keptLines;
        }
    }
    std::vector<float> dx(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        dx[i] = rect.xMin() + (rect.width - lines_[i].width) * h;
        lines_[i].top += blockTop;
    }
    for (CharacterInfo& c : chars_) {
        c.cursorPos += Vector2(dx[static_cast<std::size_t>(c.line)], blockTop);
        if (static_cast<std::size_t>(c.line) >= keptLines) c.visible = false;
    }
    if (!vh) return;
    for (const Placed& p : placed_) {
        const CharacterInfo& c = chars_[static_cast<std::size_t>(p.ch)];
        if (!c.visible) continue;
        const auto& g = *static_cast<const SdfFont::Glyph*>(p.glyph);
        const Vector2 mn = c.cursorPos + g.offset * p.size;
        const Vector2 mx = mn + g.size * p.size;
        const Color col =
            p.hasColor ? Color(p.color.r, p.color.g, p.color.b, p.color.a * s.color.a) : s.color;
        // Widening bold by a tenth of the distance range, where the family has no bold face.
        const Vector2 uv1(g.fauxBold ? 0.1f : 0.0f, 1.0f);
        if (!p.italic) {
            vh->AddRect(mn, mx, {g.uv.xMin(), g.uv.yMin()}, {g.uv.xMax(), g.uv.yMax()}, col, uv1);
            continue;
        }
        // Italic leans the glyph about its baseline: each corner moves right by its height above it.
        const float baseline = c.cursorPos.y;
        const auto lean = [&](float y) { return (y - baseline) * ITALIC_SLANT; };
        const UIVertex q[4] = {{Vector3(mn.x + lean(mn.y), mn.y, 0), col, {g.uv.xMin(), g.uv.yMin()}, uv1},
                               {Vector3(mn.x + lean(mx.y), mx.y, 0), col, {g.uv.xMin(), g.uv.yMax()}, uv1},
                               {Vector3(mx.x + lean(mx.y), mx.y, 0), col, {g.uv.xMax(), g.uv.yMax()}, uv1},
                               {Vector3(mx.x + lean(mn.y), mn.y, 0), col, {g.uv.xMax(), g.uv.yMin()}, uv1}};
        vh->AddQuad(q);
    }
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& s) {
    Layout(text, s, s.fontSize, 0.0f, false);
    return extents_.x;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& s, float width) {
    Layout(text, s, s.fontSize, width, s.wrap);
    return extents_.y;
}

}  // namespace engine::ui
