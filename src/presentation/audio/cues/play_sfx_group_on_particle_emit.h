#pragma once
// PlaySFXGroupOnParticleEmit: plays a sound group at a particle system each frame in which it has more
// particles than the frame before (a burst), while sound effects are on. While they are off the count is
// not followed, so a burst that happened meanwhile is heard once they are back.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class ParticleSystem;
}  // namespace engine

namespace sy {

class PlaySFXGroupOnParticleEmit : public engine::Behaviour {
  public:
    std::string sfx_OnEmit;
    /// Its own object's when not set.
    engine::Ref<engine::ParticleSystem> particleSystem;
    int particleCountLastUpdate = 0;

    /// Authored: the group name under sfx_OnEmit.
    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;
};

}  // namespace sy
