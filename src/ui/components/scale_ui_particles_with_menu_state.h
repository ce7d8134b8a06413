#pragma once
// ScaleUIParticlesWithMenuState: keeps a UI particle effect in proportion with the menu it sits in: after
// each frame the particle system's start size and speed follow the scale of the menu's top object (as a
// window grows in or shrinks away, its sparkles grow and shrink with it). Entering or leaving the map's
// edit mode clears the effect, so no sparkle is left hanging over a map that changed under it.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace sy {

class ScaleUIParticlesWithMenuState : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> parentScalarObject;  // by default the object's topmost ancestor
    engine::Ref<engine::ParticleSystem> particleSys;    // by default the object's own
    engine::Vector3 parentScalarDefault{1.0f, 1.0f, 1.0f};
    float defaultParticleSize = 1.0f;
    float defaultParticleSpeed = 1.0f;

    /// Raised by the map's edit mode when it is entered (true) or left (false). The edit mode lives above
    /// the UI kit, so it raises this event of ours.
    static engine::Event<bool>& OnMapEditModeChanged();

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { editMode_.Reset(); }

  private:
    void ClearParticles();
    engine::Subscription editMode_;
};

}  // namespace sy
