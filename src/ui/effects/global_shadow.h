#pragma once
// GlobalShadow: makes the shadow effect on its object fall in one world direction, however the element is
// turned or mirrored: each frame the shadow's offset becomes `globalDirection` seen from the object's local
// space, and its colour `globalColour`. A row of rotated badges thus all cast their shadow the same way.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/graphics/shadow.h"

namespace engine {
class FieldReader;
}

namespace sy {

class GlobalShadow : public engine::Behaviour {
  public:
    engine::Vector2 globalDirection{2.0f, -2.0f};
    engine::Color globalColour{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Ref<engine::ui::Shadow> shadow;

    void Start() override;
    void Update() override;
    void Read(const engine::FieldReader& r);
};

}  // namespace sy
