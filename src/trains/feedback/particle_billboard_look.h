#pragma once
// ParticleBillboardLook: draws the live particles of the particle systems on its object and below as
// camera-facing squares, rebuilt each frame into one mesh on a child that stays at the world origin. The
// feedback effects (sparks, entrance warnings, pressed puffs) carry one in their templates.
#include <memory>

#include "engine/object/component.h"

namespace engine {
class Mesh;
}

namespace sy {

class ParticleBillboardLook : public engine::Behaviour {
  public:
    static constexpr const char* LOOK = "ParticleLook";

    void Awake() override;
    void LateUpdate() override;
    /// The particles drawn in the last rebuild.
    int drawnCount() const { return drawn_; }

  private:
    std::shared_ptr<engine::Mesh> mesh_;
    int drawn_ = 0;
};

}  // namespace sy
