#pragma once
// Small particle components of the UI: stop emitting outside a scroll view's viewport, stop and remove a
// finished effect, and play a focus or click effect on request.
#include <vector>

#include "core/containers/ranges.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls/scroll_rect.h"

namespace sy {

class HideUIParticlesOutsideScrollRange : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    bool clipVertical = true;
    FloatRange marginTopBottom{0.0f, 0.0f};
    bool clipHorizontal = false;
    FloatRange marginLeftRight{0.0f, 0.0f};

    void Update() override;
};

class DestroyParticleSystem : public engine::Behaviour {
  public:
    float stopEmittingAfterTime = 1.0f;

    void Awake() override;
    void Update() override;
    float timeRemaining() const { return timeRemaining_; }
    /// Stops emitting from the next frame on, whatever time was left.
    void StopNow() { timeRemaining_ = 0.0f; }

  private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems_;
    float timeRemaining_ = 0.0f;
};

class FakeClickParticles : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> focusParticles, clickParticles;
    void PlayFocusParticles() {
        if (auto* p = focusParticles.Get()) p->Play(true);
    }
    void PlayClickParticles() {
        if (auto* p = clickParticles.Get()) p->Play(true);
    }
};

}  // namespace sy
