/*
 * Holds the GLSL text of the built-in shaders and pairs a vertex program with a fragment program
 * for a given ShaderKind. The shared parts are macros of string literals, joined with their
 * neighbours when this is built and undefined after their last user. Vertex programs take the mesh
 * attributes and the per-instance matrix and pass on varyings, which the fragment programs read by
 * the same names, so the two sides must be changed together. Where a fragment program has shadows
 * and fog, the shadow tint comes first and the fog last, so distance hides the shadow as well.
 */
#include "engine/render/gl/gl_shader_sources.h"

namespace engine::gl {

namespace {

// What every vertex program reads. The model matrix comes per instance, so single draws and instanced
// batches share one path.
#define SY_VERTEX_INPUTS                         \
    "#version 330 core\n"                        \
    "layout(location = 0) in vec3 a_Position;\n" \
    "layout(location = 1) in vec3 a_Normal;\n"   \
    "layout(location = 2) in vec4 a_Color;\n"    \
    "layout(location = 3) in vec2 a_Uv0;\n"      \
    "layout(location = 4) in vec2 a_Uv1;\n"      \
    "layout(location = 6) in mat4 a_Model;\n"    \
    "uniform mat4 u_View;\n"                     \
    "uniform mat4 u_Proj;\n"

// What the vertex programs of lit and fogged surfaces pass on.
#define SY_LIT_VERTEX_OUTPUTS \
    "out vec3 v_Normal;\n"    \
    "out vec4 v_Color;\n"     \
    "out vec2 v_Uv;\n"        \
    "out float v_Depth;\n"

// uv1.x marks the mirroring surfaces (open water's top): 1 mirrors the sky fully, 0 not at all.
constexpr const char* MESH_VERTEX = SY_VERTEX_INPUTS SY_LIT_VERTEX_OUTPUTS R"(out vec3 v_World;
out float v_Mirror;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Mirror = a_Uv1.x;
    vec4 view = u_View * world;
    v_Normal = transpose(inverse(mat3(a_Model))) * a_Normal;
    v_Color = a_Color;
    v_Uv = a_Uv0;
    v_Depth = -view.z;
    gl_Position = u_Proj * view;
}
)";

// Particles: the vertex sits at its particle's centre; uv1 pushes it to its corner in view space.
constexpr const char* BILLBOARD_VERTEX = SY_VERTEX_INPUTS SY_LIT_VERTEX_OUTPUTS R"(void main() {
    vec4 view = u_View * (a_Model * vec4(a_Position, 1.0));
    view.xy += a_Uv1;
    v_Normal = vec3(0.0, 0.0, 1.0);
    v_Color = a_Color;
    v_Uv = a_Uv0;
    v_Depth = -view.z;
    gl_Position = u_Proj * view;
}
)";

// ApplyFog blends from the fog colour (f = 0) to the surface colour (f = 1) by view depth. Mode 1
// is linear between u_FogParams.y and .z: with 10 and 50, depth 30 gives (50 - 30) / 40 = 0.5. A
// span of almost nothing would divide by zero, so it becomes a hard step at .z. Modes 2 and 3 use
// the density in .x: with 0.02 at depth 25 they give exp(-0.5) = 0.61 and exp(-0.25) = 0.78. Any
// other mode leaves f at 1, which means no fog. Alpha is left to the caller.
#define SY_FOG_GLSL                                                                             \
    "uniform int u_FogMode;\n"                                                                  \
    "uniform vec4 u_FogColor;\n"                                                                \
    "uniform vec3 u_FogParams;\n"                                                               \
    "vec3 ApplyFog(vec3 c, float d) {\n"                                                        \
    "    float f = 1.0;\n"                                                                      \
    "    d = max(d, 0.0);\n"                                                                    \
    "    if (u_FogMode == 1) {\n"                                                               \
    "        float span = u_FogParams.z - u_FogParams.y;\n"                                     \
    "        f = span > 1e-6 ? (u_FogParams.z - d) / span : (d < u_FogParams.z ? 1.0 : 0.0);\n" \
    "    } else if (u_FogMode == 2) {\n"                                                        \
    "        f = exp(-u_FogParams.x * d);\n"                                                    \
    "    } else if (u_FogMode == 3) {\n"                                                        \
    "        float x = u_FogParams.x * d;\n"                                                    \
    "        f = exp(-x * x);\n"                                                                \
    "    }\n"                                                                                   \
    "    return mix(u_FogColor.rgb, c, clamp(f, 0.0, 1.0));\n"                                  \
    "}\n"

// --- Shadows -------------------------------------------------------------------------------------------
// The sun's shadow map (see GlShadowPass): ShadowAmount is 0 where the sun reaches a point and 1 where a
// caster hides it, blended over four filtered taps; ShadowTint is what the sun's light is multiplied by
// there: the shadow colour "_ShadowColour", by its alpha.
#define SY_SHADOW_GLSL                                                                          \
    "in vec3 v_World;\n"                                                                        \
    "uniform int u_ShadowOn;\n"                                                                 \
    "uniform mat4 u_ShadowMatrix;\n"                                                            \
    "uniform sampler2DShadow u_ShadowMap;\n"                                                    \
    "uniform vec4 u_ShadowColour;\n"                                                            \
    "uniform vec2 u_ShadowTexel;\n"                                                             \
    "float ShadowAmount(vec3 n) {\n"                                                            \
    "    if (u_ShadowOn == 0) return 0.0;\n"                                                    \
    "    vec4 s = u_ShadowMatrix * vec4(v_World + n * (u_ShadowTexel.y * 1.5), 1.0);\n"         \
    "    vec3 c = s.xyz / s.w;\n"                                                               \
    "    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 0.0;\n" \
    "    float d = u_ShadowTexel.x * 0.75;\n"                                                   \
    "    c.z -= 0.001;\n" /* a surface does not shadow itself through the filtering */          \
    "    float lit = texture(u_ShadowMap, vec3(c.xy + vec2(-d, -d), c.z))\n"                    \
    "              + texture(u_ShadowMap, vec3(c.xy + vec2(d, -d), c.z))\n"                     \
    "              + texture(u_ShadowMap, vec3(c.xy + vec2(-d, d), c.z))\n"                     \
    "              + texture(u_ShadowMap, vec3(c.xy + vec2(d, d), c.z));\n"                     \
    "    return 1.0 - lit * 0.25;\n"                                                            \
    "}\n"                                                                                       \
    "vec3 ShadowTint(float s) {\n"                                                              \
    "    return mix(vec3(1.0), u_ShadowColour.rgb, s * u_ShadowColour.a);\n"                    \
    "}\n"
// --- End of shadows ------------------------------------------------------------------------------------

constexpr const char* VERTEX_COLOUR_FRAGMENT =
    "#version 330 core\n"
    "in vec3 v_Normal;\nin vec4 v_Color;\nin vec2 v_Uv;\nin float v_Depth;\n"
    "uniform vec4 _Color;\n" SY_FOG_GLSL SY_SHADOW_GLSL
    "out vec4 o_Color;\n"
    "void main() {\n"
    "    vec4 c = v_Color * _Color;\n"
    "    vec3 n = length(v_Normal) > 1e-6 ? normalize(v_Normal) : vec3(0.0);\n"
    "    c.rgb *= ShadowTint(ShadowAmount(n));\n"
    "    o_Color = vec4(ApplyFog(c.rgb, v_Depth), c.a);\n"
    "}\n";

// The shadow tint multiplies only the direct light, so a shadowed surface keeps its ambient; the
// map is not sampled on faces turned from the light, which get no direct light anyway. The
// trilight blends by n.y: 0.5 is halfway from equator to sky. The eye position is recovered as
// -R^T * t, which holds only while the view matrix is a rotation plus a translation. The mirror's
// factor is 0.25 when facing is 1, about 0.27 at 0.5, and 1 at 0. The mirror code reads v_World,
// which SY_SHADOW_GLSL declares, so that macro must stay above main.
constexpr const char* STANDARD_FRAGMENT =
    "#version 330 core\n"
    "in vec3 v_Normal;\nin vec4 v_Color;\nin vec2 v_Uv;\nin float v_Depth;\n"
    "uniform vec4 _Color;\n"
    "uniform sampler2D _MainTex;\n"
    "uniform vec3 u_LightDir;\n"    // the way the light travels
    "uniform vec3 u_LightColor;\n"  // colour x intensity, zero when off
    "uniform int u_AmbientMode;\n"  // 1 trilight, otherwise flat
    "uniform vec3 u_AmbientFlat;\n"
    "uniform vec3 u_AmbientSky;\n"
    "uniform vec3 u_AmbientEquator;\n"
    "uniform vec3 u_AmbientGround;\n"
    "uniform mat4 u_View;\n"
    "in float v_Mirror;\n"
    "uniform vec4 _ReflectionColor;\n"  // the sky the marked surfaces mirror; alpha its strength
    SY_FOG_GLSL SY_SHADOW_GLSL
    "out vec4 o_Color;\n"
    "void main() {\n"
    "    vec3 n = length(v_Normal) > 1e-6 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);\n"
    "    vec3 ambient = u_AmbientFlat;\n"
    "    if (u_AmbientMode == 1) {\n"
    "        ambient = n.y >= 0.0 ? mix(u_AmbientEquator, u_AmbientSky, n.y)\n"
    "                             : mix(u_AmbientEquator, u_AmbientGround, -n.y);\n"
    "    }\n"
    "    vec4 albedo = _Color * texture(_MainTex, v_Uv) * v_Color;\n"
    "    float facing = max(dot(n, -u_LightDir), 0.0);\n"
    "    vec3 direct = u_LightColor * facing * (facing > 0.0 ? ShadowTint(ShadowAmount(n)) : vec3(1.0));\n"
    "    vec3 lit = albedo.rgb * (ambient + direct);\n"
    // The mirror grows toward grazing views (Schlick's curve), from a quarter of its strength head-on.
    "    float mirror = v_Mirror * _ReflectionColor.a;\n"
    "    if (mirror > 0.0) {\n"
    "        vec3 eye = -transpose(mat3(u_View)) * u_View[3].xyz;\n"
    "        float facing = clamp(dot(n, normalize(eye - v_World)), 0.0, 1.0);\n"
    "        float fresnel = 0.25 + 0.75 * pow(1.0 - facing, 5.0);\n"
    "        lit = mix(lit, _ReflectionColor.rgb, clamp(mirror * fresnel, 0.0, 1.0));\n"
    "    }\n"
    "    o_Color = vec4(ApplyFog(lit, v_Depth), albedo.a);\n"
    "}\n";

// Sprites are the plain product of texture, vertex colour and _Color, so an alpha of 0.5 in two of
// them gives 0.25. There is no light, fog or shadow here, and with no u_ShadowOn uniform
// GlShadowPass::SetUniforms returns early for this program. MESH_VERTEX also writes v_World and
// v_Mirror; GLSL allows outputs that the fragment program does not declare, but not the reading of
// an input that no vertex program writes.
constexpr const char* SPRITE_FRAGMENT = R"(#version 330 core
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_Uv;
in float v_Depth;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color * _Color;
}
)";

// Only u is scaled: with _Tiling.x = 3, a quad whose u runs from 0 to 1 samples from 0 to 3 and
// shows the picture three times across, while v stays as authored. This relies on the texture's
// wrap mode being repeat; with clamping, the edge texels would be stretched over the rest. The
// other parts of _Tiling are not read.
constexpr const char* TILED_SPRITE_FRAGMENT = R"(#version 330 core
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_Uv;
in float v_Depth;
uniform vec4 _Color;
uniform vec4 _Tiling;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, vec2(v_Uv.x * _Tiling.x, v_Uv.y)) * v_Color * _Color;
}
)";

// Fog changes only the colour, so a distant particle still blends by its own alpha.
// BILLBOARD_VERTEX moves the corners in view x and y alone, so corners that share a centre share a
// depth and the particle is fogged evenly. It does not write v_World, which is why SY_SHADOW_GLSL
// cannot be added here without giving that vertex program the output first.
constexpr const char* PARTICLE_FRAGMENT =
    "#version 330 core\n"
    "in vec3 v_Normal;\nin vec4 v_Color;\nin vec2 v_Uv;\nin float v_Depth;\n"
    "uniform vec4 _Color;\n"
    "uniform sampler2D _MainTex;\n" SY_FOG_GLSL
    "out vec4 o_Color;\n"
    "void main() {\n"
    "    vec4 c = texture(_MainTex, v_Uv) * v_Color * _Color;\n"
    "    o_Color = vec4(ApplyFog(c.rgb, v_Depth), c.a);\n"
    "}\n";

#undef SY_FOG_GLSL
#undef SY_SHADOW_GLSL

// The UI canvas: vertices are in the canvas's own units, so clipping compares them with the clip rectangle
// directly.
constexpr const char* UI_VERTEX = SY_VERTEX_INPUTS R"(out vec4 v_Color;
out vec2 v_Uv;
out vec2 v_Uv1;
out vec2 v_Local;
void main() {
    v_Color = a_Color;
    v_Uv = a_Uv0;
    v_Uv1 = a_Uv1;
    v_Local = a_Position.xy;
    gl_Position = u_Proj * (u_View * (a_Model * vec4(a_Position, 1.0)));
}
)";

#undef SY_VERTEX_INPUTS
#undef SY_LIT_VERTEX_OUTPUTS

// Glyphs are distance fields (0.5 on the outline); the edge is smoothed over one screen pixel whatever the
// size, which keeps small and large text sharp from one atlas.
constexpr const char* UI_FRAGMENT = R"(#version 330 core
in vec4 v_Color;
in vec2 v_Uv;
in vec2 v_Uv1;
in vec2 v_Local;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _FontTex;
uniform vec4 _ClipRect;
uniform float _UseClip;
out vec4 o_Color;
void main() {
    vec4 c;
    if (v_Uv1.y > 0.5) {
        float d = texture(_FontTex, v_Uv).a;
        float w = max(fwidth(d) * 0.5, 1e-4);
        float edge = 0.5 - v_Uv1.x;
        c = vec4(v_Color.rgb, v_Color.a * smoothstep(edge - w, edge + w, d));
    } else {
        c = texture(_MainTex, v_Uv) * v_Color;
    }
    c *= _Color;
    if (_UseClip > 0.5) {
        vec2 inside = step(_ClipRect.xy, v_Local) * step(v_Local, _ClipRect.zw);
        c.a *= inside.x * inside.y;
    }
    if (c.a <= 0.001) discard;
    o_Color = c;
}
)";

}  // namespace

// Returns two pointers to string literals, which live as long as the program, so the caller
// neither copies nor frees them. Nothing is compiled here. A new pair must match in its varyings:
// each input the fragment program reads has to be an output of the vertex program beside it.
GlslSource SourceFor(ShaderKind kind) {
    // The second uv set means something different per vertex program: MESH_VERTEX takes the mirror
    // strength from its x, BILLBOARD_VERTEX takes both parts as a corner offset, and UI_VERTEX
    // passes both on. A mesh built for one kind therefore draws wrongly with another.
    switch (kind) {
        case ShaderKind::VertexColour:
            return {MESH_VERTEX, VERTEX_COLOUR_FRAGMENT};
        // The only fragment program that reads v_Mirror, which MESH_VERTEX alone writes.
        case ShaderKind::Standard:
            return {MESH_VERTEX, STANDARD_FRAGMENT};
        case ShaderKind::Sprite:
            return {MESH_VERTEX, SPRITE_FRAGMENT};
        case ShaderKind::TiledSprite:
            return {MESH_VERTEX, TILED_SPRITE_FRAGMENT};
        case ShaderKind::ParticleBillboard:
            return {BILLBOARD_VERTEX, PARTICLE_FRAGMENT};
        // uv1.y above 0.5 marks a glyph, read from _FontTex, and anything else is a picture from
        // _MainTex, so text and images can share one mesh. For glyphs uv1.x moves the outline: 0.1
        // puts the edge at 0.5 - 0.1 = 0.4 and makes the letter fatter. Clipping multiplies alpha
        // by 0 outside the rectangle, and the discard that follows drops those pixels.
        case ShaderKind::UI:
            return {UI_VERTEX, UI_FRAGMENT};
    }
    // Reached only by a value that no case names; it draws as Standard.
    return {MESH_VERTEX, STANDARD_FRAGMENT};
}

}  // namespace engine::gl
