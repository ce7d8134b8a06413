#pragma once
// ResolutionController: the frame rate and the physics step for the device. The target frame rate is the
// high one (60) while the high-frame-rate effect is on, else the normal one (30); the physics step is
// max(0.02, 1 / (fps + 1)) s on a device detected as Low or Medium, else 0.02 s. Applied once the quality
// controller has its settings and again at every effect change.
//
// Authored fields: "highFPSRateEffect" (effect name, "SixtyFPS" by default), "lowHighFPS" [normal, high],
// "lowHighFPS_proMotion" [normal, high].
#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "trains/environment/game_effects.h"

namespace engine {
class FieldReader;
}

namespace sy {

class DeviceEffectsQuality;
class EffectsQualityController;

class ResolutionController : public engine::Behaviour {
  public:
    GameEffects highFPSRateEffect = GameEffects::SixtyFPS;
    IntRange lowHighFPS{30, 60};
    IntRange lowHighFPS_proMotion{60, 120};
    static inline bool hasTriedToScaledResolution = false;
    /// The device's effects quality, handed over by whoever makes this controller (the game's assembly);
    /// none: the frame rate stays as it is.
    DeviceEffectsQuality* effectsQuality = nullptr;

    int GetHighFPS() const;
    int GetNormalFPS() const;
    void UpdateTargetRefreshRate(EffectsQualityController& controller);
    /// The physics step for a detected capability and a frame rate.
    static float PhysicsStepFor(int detectedCapability, int fps);

    void Read(const engine::FieldReader& r);
    void Start() override;

  private:
    engine::Subscription enabled_, changed_;
    bool listening_ = false;
};

}  // namespace sy
