#pragma once
// TiledSprite: a sprite stretched between two points whose texture repeats along the length instead of
// stretching, through the "_Tiling" of its own "Sprites/TiledSprite" material.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
}  // namespace engine

namespace sy {

class TiledSprite : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> renderer;
    float defaultWidth = 1.0f;   // the y scale
    float defaultLength = 1.0f;  // the length that shows the texture once
    float invLength = 1.0f;
    float invSpriteLength = 1.0f;

    /// Authored: "defaultWidth", "defaultLength".
    void Read(const engine::FieldReader& r);

    engine::Color color() const;
    void SetColor(const engine::Color& c);
    void UpdateMaterialTiling(float tiling);
    /// Places, turns and scales the object so that the sprite lies flat from `start` to `end`.
    void UpdateQuad(const engine::Vector3& start, const engine::Vector3& end);

    void Awake() override;
};

}  // namespace sy
