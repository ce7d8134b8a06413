#pragma once
// CameraShakeOnMap: the world map's one shake source. The factory's cargo clearing shakes the map once per
// cleared stack with that stack's strength; a weaker shake during a running one is dropped, a stronger or
// equal one restarts from the running one's end. With the player's reduced motion (the gyroscope camera
// effect off) no shake is stronger than `maxShakeWithReducedMotion`.
//
// Authored fields: "shakes" (four entries by strength, each "duration", "magnitude", "shakeType"),
// "maxShakeWithReducedMotion", "shakeTarget" (the path of the shaken object from the scene's root, e.g.
// "MapCameraPivot/MapCamera"; this object when empty). The map rig poses its camera's position every
// frame but never its local rotation, so the map's shakes are rotations.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class DeviceEffectsQuality;

class CameraShakeOnMap : public engine::Behaviour {
  public:
    enum class ShakeType : int { NONE = -1, TINY = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };
    struct ShakeData {
        float duration = 0.3f;
        engine::Vector3 magnitude{0.5f};
        int shakeType = 4;
    };

    CameraShakeOnMap() = default;
    CameraShakeOnMap(const CameraShakeOnMap&) = delete;

    void Read(const engine::FieldReader& r);

    std::vector<ShakeData> shakes;
    ShakeType maxShakeWithReducedMotion = ShakeType::LIGHT;
    ShakeType maxShake = ShakeType::HEAVY;
    engine::TweenHandle activeTween;
    ShakeType lastShake = ShakeType::NONE;
    std::string shakeTargetPath;
    engine::Ref<engine::Transform> shakeTarget;
    /// The device's effects quality (the player's reduced motion); the map's when unset at start.
    DeviceEffectsQuality* effectsQuality = nullptr;

    void Shake(ShakeType type);
    void CancelTween();
    void UpdateMaxShake(bool reduceMotion) {
        maxShake = reduceMotion ? maxShakeWithReducedMotion : ShakeType::HEAVY;
    }
    /// The remaining time of the running shake (not below 0), or 0.2 without one.
    float TimeLeftForTween() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void ApplyEffectSetting();

    float startedAt_ = 0.0f;
    float runningFor_ = 0.0f;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
