#pragma once
// GameEffects: the visual effects that the device's effect-quality settings can switch off, and the seam
// through which the game asks whether one is on (IEffectsQuality, which the effects-quality controller
// answers; DeviceEffectsQuality holds it for the run).
#include <functional>

#include "engine/event/event.h"

namespace sy {

enum class GameEffects {
    AlwaysOn = -1,
    DestinationFlyingIndicators = 0,
    GroundScratches = 1,
    BounceTweens = 2,
    SparkBags = 3,
    GyroscopeCamera = 4,
    ReflectionMaterials = 5,
    TouchDust = 6,
    AnticipationSmokeEffects = 7,
    AnticipationAnimations = 8,
    MapCloudParticles = 9,
    MapWaterParticles = 10,
    SixtyFPS = 11,
    MapPathHighlights = 12,
    TrainSeeThroughMaterials = 13,
    TrainTintingEffects = 14,
    COUNT_MAX = 15,
};

/// The effect's name as authored data spells it ("AlwaysOn" for anything outside the effects).
const char* GameEffectName(GameEffects effect);

class IEffectsQuality {
  public:
    virtual ~IEffectsQuality() = default;
    /// Whether `effect` is switched on for this device.
    virtual bool IsEnabled(GameEffects effect) const = 0;
    /// The graphics level in force (0 lowest to 3 highest); -1 for a source without levels.
    virtual int GraphicsLevel() const { return -1; }
    /// The player's choice of graphics level (the settings screen), applied at once and stored.
    virtual void SetGraphicsLevel(int /*level*/) {}
    /// The player's switch of one effect, applied at once and stored.
    virtual void SetEnabled(GameEffects /*effect*/, bool /*enabled*/) {}
    /// Calls `handler` with every change of one effect (a level change reports each effect it resets)
    /// while the subscription lives; an empty subscription for a source without switches.
    virtual engine::Subscription SubscribeEffectChanged(std::function<void(GameEffects, bool)> /*handler*/) {
        return {};
    }
};

}  // namespace sy
