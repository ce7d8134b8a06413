/*
 * Splits decoded text into lines and writes a quad for each glyph that has an area. MeasureText
 * finds the box around the whole text; BuildTextMesh places that box by the anchor and aligns each
 * line inside it. The layout runs in font pixels and is scaled to local units as the vertices are
 * written.
 */
#include "engine/text/text_mesh_builder.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Starts with one line, so even empty text gives a line and the count minus one below cannot wrap
// around. A trailing '\n' adds an empty last line, and dropping '\r' makes CRLF text split like LF
// text.
std::vector<std::u32string> SplitLines(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
        } else if (c != U'\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

}  // namespace

Vector2 MeasureText(const Font& font, std::string_view utf8, const TextLayout& layout) {
    const auto lines = SplitLines(DecodeUtf8(utf8));
    float width = 0.0f;
    for (const auto& l : lines)
        width = std::max(width, font.MeasureLine(l));
    const float unit = layout.characterSize / font.pixelHeight();
    // Line spacing stretches the steps between baselines, not the height of the last line. Three
    // lines with line height 70, spacing 1, ascent 48 and descent -16 give 140 + 64 = 204 pixels.
    const float height = font.lineHeight() * layout.lineSpacing * static_cast<float>(lines.size() - 1) +
                         (font.ascent() - font.descent());
    return {width * unit, height * unit};
}

MeshData BuildTextMesh(const Font& font, std::string_view utf8, const TextLayout& layout) {
    MeshData mesh;
    const auto lines = SplitLines(DecodeUtf8(utf8));
    const float unit = layout.characterSize / font.pixelHeight();
    // Takes the unit back out of the measured size. The floor avoids dividing by zero when
    // characterSize is 0, where the size then stays zero.
    const Vector2 size = MeasureText(font, utf8, layout) / std::max(unit, 1e-9f);  // in pixels

    // The anchor picks which point of the text's box sits at the origin.
    const int a = static_cast<int>(layout.anchor);
    // Relies on TextAnchor listing its values row by row from the upper left. MiddleRight is 5:
    // column 2 gives ax 1 and row 1 gives ay 0.5, so the box ends at x = 0 and is centred on y =
    // 0.
    const float ax = (a % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
    const float ay = 1.0f - (a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
    const float left = -ax * size.x;
    const float top = (1.0f - ay) * size.y;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        const float lineWidth = font.MeasureLine(line);
        float pen = left;
        if (layout.alignment == TextAlignment::Center) pen += (size.x - lineWidth) * 0.5f;
        if (layout.alignment == TextAlignment::Right) pen += size.x - lineWidth;
        // With y up, the first baseline lies one ascent below the top of the box, and each further
        // line lies lower.
        const float baseline =
            top - font.ascent() - font.lineHeight() * layout.lineSpacing * static_cast<float>(li);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Font::Glyph& g = font.Find(line[i]);
            if (g.size.x > 0.0f && g.size.y > 0.0f) {
                const float x0 = (pen + g.offset.x) * unit, y0 = (baseline + g.offset.y) * unit;
                const float x1 = x0 + g.size.x * unit, y1 = y0 + g.size.y * unit;
                const auto base = static_cast<std::uint32_t>(mesh.positions.size());
                // Corners run bottom-left, bottom-right, top-right, top-left. The uvs below must
                // keep this order, and the two triangles share the diagonal from the first corner
                // to the third.
                mesh.positions.insert(mesh.positions.end(),
                                      {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
                mesh.normals.insert(mesh.normals.end(), 4, Vector3(0, 0, -1));
                mesh.colors.insert(mesh.colors.end(), 4, layout.color);
                const Rect& uv = g.uv;
                mesh.uv0.insert(mesh.uv0.end(), {{uv.xMin(), uv.yMin()},
                                                 {uv.xMax(), uv.yMin()},
                                                 {uv.xMax(), uv.yMax()},
                                                 {uv.xMin(), uv.yMax()}});
                mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            // The pen moves for glyphs without a quad as well, which is how spaces take up width.
            pen += g.advance;
            if (i + 1 < line.size()) pen += font.Kerning(line[i], line[i + 1]);
        }
    }
    return mesh;
}

}  // namespace engine
