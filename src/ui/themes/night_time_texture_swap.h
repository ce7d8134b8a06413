#pragma once
// NightTimeTextureSwap: gives a material its day or its night look: by day the day texture and colour go
// into the material's properties named `materialTextureName` and `materialColorName`, otherwise the night
// ones. An empty property name leaves that property alone. When the component goes, the material is left
// in its day state (materials are shared, and the next scene expects the day look).
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "ui/themes/theme_toggle_behaviour.h"

namespace engine {
class FieldReader;
}

namespace sy {

class NightTimeTextureSwap : public ThemeToggleBehaviour {
  public:
    std::string materialTextureName;
    std::shared_ptr<engine::Texture> dayTexture, nightTexture;
    std::string materialColorName;
    engine::Color dayColour{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color nightColour{0.5f, 0.5f, 0.5f, 1.0f};
    // Authored beside the others but not applied to the material.
    std::string valueName;
    float dayValue = 0.0f;
    float nightValue = 0.0f;
    /// Never looked up: a swap without a material does nothing.
    std::shared_ptr<engine::Material> targetMaterial;

    void UpdateColours() override;
    void Apply(const std::shared_ptr<engine::Texture>& texture, engine::Color colour);
    void OnDestroy() override;
    /// Authored: the property names, colours and values; "dayTexture" and "nightTexture" name kit sprites
    /// whose textures are used.
    void Read(const engine::FieldReader& r);
};

}  // namespace sy
