/*
 * Builds one constant table of shaders on first use and answers lookups from it. The table lives
 * until the program ends, so callers may keep the pointers, references and spans they are given.
 */
#include "engine/render/assets/shader_library.h"

#include <memory>
#include <vector>

#include "engine/render/assets/texture.h"

namespace engine {

namespace {

// Adds the entries through Set, so a name listed twice would end up once, with its last value.
MaterialProperties Props(std::initializer_list<MaterialProperties::Entry> list) {
    MaterialProperties p;
    for (const auto& e : list)
        p.Set(e.name, e.value);
    return p;
}

const std::vector<ShaderInfo>& ShaderTable() {
    // The static local is filled by the first call, and the language makes other threads wait
    // until it is complete.
    static const std::vector<ShaderInfo> table = [] {
        // A null pointer still picks the texture kind in the variant, so the property counts as
        // declared: Has finds it while GetTexture returns null.
        const std::shared_ptr<Texture> none;
        std::vector<ShaderInfo> t;
        t.push_back({"Custom/VertexColour", ShaderKind::VertexColour, render_queue::GEOMETRY,
                     Props({{"_Color", Color::White()}})});
        t.push_back({"Standard", ShaderKind::Standard, render_queue::GEOMETRY,
                     Props({{"_Color", Color::White()},
                            {"_MainTex", none},
                            {"_ReflectionColor", Color(0.0f, 0.0f, 0.0f, 0.0f)}})});
        t.push_back({"Sprites/Default", ShaderKind::Sprite, render_queue::TRANSPARENT,
                     Props({{"_Color", Color::White()}, {"_MainTex", none}})});
        t.push_back({"Sprites/TiledSprite", ShaderKind::TiledSprite, render_queue::TRANSPARENT,
                     Props({{"_Color", Color::White()}, {"_MainTex", none}, {"_Tiling", Vector4(1.0f)}})});
        t.push_back({"Particles/Billboard", ShaderKind::ParticleBillboard, render_queue::TRANSPARENT,
                     Props({{"_Color", Color::White()}, {"_MainTex", none}})});
        // MaterialValue has no bool kind, so the "_UseClip" switch is a float that starts at 0.
        t.push_back({"UI/Default", ShaderKind::UI, render_queue::TRANSPARENT,
                     Props({{"_Color", Color::White()},
                            {"_MainTex", none},
                            {"_FontTex", none},
                            {"_ClipRect", Vector4(0.0f)},
                            {"_UseClip", 0.0f}})});
        return t;
    }();
    return table;
}

}  // namespace

const ShaderInfo* FindShader(std::string_view name) {
    // Names must match exactly, case included: "standard" finds nothing.
    for (const ShaderInfo& s : ShaderTable()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const ShaderInfo& DefaultShader() {
    // Dereferenced without a check, so the table must keep a row named "Standard".
    return *FindShader("Standard");
}

std::span<const ShaderInfo> AllShaders() {
    return ShaderTable();
}

}  // namespace engine
