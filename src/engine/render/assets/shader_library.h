#pragma once
// The engine's own shaders, by name: the properties each declares (with defaults) and its render queue.
// The GLSL lives with the OpenGL device; this is what materials need to know without a GPU.
//
// - "Custom/VertexColour": unlit, vertex colour x "_Color", with fog.
// - "Standard": lit by the directional light and ambient, "_Color" x "_MainTex" x vertex colour, with fog.
//   Vertices whose uv1.x is above 0 mirror "_ReflectionColor" (rgb the sky, alpha the strength, 0 none),
//   more toward grazing views: the sheen of open water.
// - "Sprites/Default": unlit, blended, "_MainTex" x "_Color" x vertex colour.
// - "Sprites/TiledSprite": as Sprites/Default, the texture repeated along x by "_Tiling".x.
// - "Particles/Billboard": blended quads facing the camera; each vertex sits at its particle's centre and
//   uv1 holds its corner offset in view space; "_MainTex" x "_Color" x vertex colour.
// - "UI/Default" (the UI canvas): blended, "_MainTex" x vertex colour x "_Color"; a vertex whose uv1.y is 1
//   samples "_FontTex" as a signed distance field instead (uv1.x widens the glyph for bold); with "_UseClip"
//   on, fragments whose mesh-space xy lies outside "_ClipRect" (xMin, yMin, xMax, yMax) are dropped.
#include <span>
#include <string>
#include <string_view>

#include "engine/render/assets/material_properties.h"

namespace engine {

enum class ShaderKind { VertexColour, Standard, Sprite, TiledSprite, ParticleBillboard, UI };

namespace render_queue {
inline constexpr int BACKGROUND = 1000;
inline constexpr int GEOMETRY = 2000;
inline constexpr int ALPHA_TEST = 2450;
/// From here on, draws are blended and sorted back to front.
inline constexpr int TRANSPARENT = 3000;
inline constexpr int TRANSPARENT_FROM = 2501;
/// From here on, draws are blended and drawn only where something nearer hides them (see-through).
inline constexpr int OVERLAY = 4000;
}  // namespace render_queue

struct ShaderInfo {
    std::string_view name;
    ShaderKind kind;
    int renderQueue;
    MaterialProperties defaults;
};

/// The shader of that name, or nullptr.
const ShaderInfo* FindShader(std::string_view name);
/// What a material with an unknown shader name falls back to ("Standard").
const ShaderInfo& DefaultShader();
std::span<const ShaderInfo> AllShaders();

}  // namespace engine
