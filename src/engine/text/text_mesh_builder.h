#pragma once
// Lays out text as quads: one per visible glyph, uv into the font's atlas, in local units.
#include <string_view>

#include "engine/math/types.h"
#include "engine/render/assets/mesh_data.h"
#include "engine/text/font.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

struct TextLayout {
    float characterSize = 1.0f;  // local units per em (the font's pixel height)
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::White();
};

/// The quads of `utf8` (lines split at '\n') in the XY plane, facing -Z like a sprite.
MeshData BuildTextMesh(const Font& font, std::string_view utf8, const TextLayout& layout);
/// Width and height of the laid-out text in local units.
Vector2 MeasureText(const Font& font, std::string_view utf8, const TextLayout& layout);

}  // namespace engine
