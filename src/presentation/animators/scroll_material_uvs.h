#pragma once
// ScrollMaterialUVs: scrolls a texture of a shared material with game time (flowing water, a conveyor):
// the offset is written to the material itself, so every user of it scrolls together. The offset goes in
// the texture's "<name>_ST" vector (scale in x and y, offset in z and w).
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class Material;
}

namespace sy {

class ScrollMaterialUVs : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Material> material;
    std::string textureName = "_MainTex";
    float scrollSpeedX = 0.0f;
    float scrollSpeedY = 0.0f;

    /// The offset at game time `time`: each product of time and speed modulo 1, keeping its sign.
    engine::Vector2 OffsetAt(float time) const;
    void Update() override;
};

}  // namespace sy
