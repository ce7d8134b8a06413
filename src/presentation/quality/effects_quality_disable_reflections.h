#pragma once
// EffectsQualityDisableReflections: switches the water's mirror (a WaterReflection on its object) with the
// graphics quality. While its effect is on (or before there is a quality controller) the mirror runs with
// the full layer mask; when the effect is off the mask is cut down to the still scenery and, one frame
// later, the mirror stops, so it shows one last reduced picture rather than vanishing mid-frame. On resuming
// the application with the effect off the mirror runs reduced for a frame or two and stops again. A change
// of the effect by the player (a new graphics level on the settings screen) applies at once.
//
// Authored fields: "effects" (an effect name, "ReflectionMaterials" by default), "normalCullingMask",
// "disabledCullingMask".
#include <cstdint>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "trains/environment/game_effects.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace sy {

class DeviceEffectsQuality;
class WaterReflection;

class EffectsQualityDisableReflections : public engine::Behaviour {
  public:
    /// The default, sharp mask: layers DEFAULT 0, STATIC 9, TRAINS 12, CONNX 25 and REFLECT 26.
    static constexpr std::uint32_t NORMAL_CULLING_MASK = 100667905u;
    /// The reduced mask: STATIC 9 and REFLECT 26.
    static constexpr std::uint32_t DISABLED_CULLING_MASK = 67109376u;

    GameEffects effects = GameEffects::ReflectionMaterials;
    engine::Ref<WaterReflection> reflections;
    std::uint32_t normalCullingMask = NORMAL_CULLING_MASK;
    std::uint32_t disabledCullingMask = DISABLED_CULLING_MASK;
    /// The device's effects quality; the map's when unset at start (none: the mirror always runs).
    DeviceEffectsQuality* effectsQuality = nullptr;

    void Read(const engine::FieldReader& r);
    /// Whether the reflections are to run now.
    bool ReflectionsActive() const;
    /// Applies the quality controller's choice (its post-enabled notice).
    void OnQualityControllerEnabled();
    /// Frames left before the mirror stops; 0 when none is due.
    int framesUntilOff() const;
    /// Resuming with the reflections off runs the mirror reduced for two frames, then stops it again.
    void OnApplicationPause(bool paused) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetMirror(bool on, std::uint32_t mask);
    void StopAfterFrames(int frames);

    engine::Subscription enabled_;
    engine::Subscription changed_;
    bool listening_ = false;        // to the controller's effect changes
    std::int64_t offAtFrame_ = -1;  // the frame at which the mirror stops; -1 none
};

}  // namespace sy
