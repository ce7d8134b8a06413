/*
 * Plays one shake tween at a time on a target transform, with its settings picked from the shakes
 * list by strength. Start finds the target and subscribes to emptied cargo stacks, whose strengths
 * go to Shake. Shake caps the strength, weighs it against the running shake, finishes that one if
 * it gives way, and starts the next. The active handle, last strength, start time and duration
 * together describe the current shake, so they have to change together.
 */
#include "presentation/camera/motion/camera_shake_on_map.h"

#include <algorithm>
#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "presentation/camera/motion/camera_shaker.h"
#include "presentation/reactors/shake_tween_property.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "trains/environment/device_effects_quality.h"
#include "trains/environment/game_effects.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraShakeOnMap);

void CameraShakeOnMap::Read(const engine::FieldReader& r) {
    // Reading again replaces the list instead of adding to it. The order of the entries matters,
    // since Shake uses the strength as the index.
    shakes.clear();
    for (const engine::FieldReader& e : r.Array("shakes")) {
        ShakeData d;
        e.Read("duration", d.duration);
        e.Read("magnitude", d.magnitude);
        e.Read("shakeType", d.shakeType);
        shakes.push_back(d);
    }
    if (r.Has("maxShakeWithReducedMotion"))
        maxShakeWithReducedMotion = static_cast<ShakeType>(r.Get<int>("maxShakeWithReducedMotion"));
    r.Read("shakeTarget", shakeTargetPath);
}

void CameraShakeOnMap::Start() {
    if (!shakeTarget && !shakeTargetPath.empty()) {
        // "MapCameraPivot/MapCamera" splits into the root "MapCameraPivot" and the child path
        // "MapCamera"; a path without a slash names the root object itself.
        const std::size_t slash = shakeTargetPath.find('/');
        const std::string root = shakeTargetPath.substr(0, slash);
        if (engine::GameObject* top = engine::World::Current()->Find(root))
            shakeTarget = slash == std::string::npos
                              ? &top->transform()
                              : top->transform().Find(shakeTargetPath.substr(slash + 1));
        if (!shakeTarget)
            engine::Log::Error(this,
                               "CameraShakeOnMap: field 'shakeTarget' names '{0}', which the scene lacks; "
                               "this object shakes instead",
                               shakeTargetPath);
    }
    if (!shakeTarget) shakeTarget = transform();
    // A quality source assigned before Start is kept; the map's is only the fallback.
    if (!effectsQuality)
        if (const MapContext* map = MapContext::Of(*this)) effectsQuality = map->effectsQuality();
    ApplyEffectSetting();
    if (effectsQuality) subscriptions_ += effectsQuality->SubscribeKnown([this] { ApplyEffectSetting(); });
    subscriptions_ += WaitingCargoStacks::OnStackEmptied().Subscribe(
        [this](WaitingCargoStacks::ShakeType type) { Shake(static_cast<ShakeType>(type)); });
}

void CameraShakeOnMap::ApplyEffectSetting() {
    // Without a quality object or its source, maxShake stays as it was.
    if (effectsQuality && effectsQuality->source())
        UpdateMaxShake(effectsQuality->IsSwitchedOff(GameEffects::GyroscopeCamera));
}

void CameraShakeOnMap::Shake(ShakeType type) {
    if (type == ShakeType::NONE) return;
    // The player's choice may have changed since the last shake.
    ApplyEffectSetting();
    // The cap comes before the comparison, so capped values are compared. With a cap of LIGHT, a
    // HEAVY request becomes LIGHT and restarts a running LIGHT shake, while a TINY one is dropped.
    const ShakeType strength = std::min(type, maxShake);
    if (activeTween.IsAlive()) {
        if (strength < lastShake) return;
        // The running shake must put the target back first, or the new one would take a displaced
        // pose as its starting point.
        CompleteShakeNow(activeTween);
    }
    lastShake = strength;
    engine::Transform* target = shakeTarget.Get();
    if (!target || shakes.empty()) return;
    // A list shorter than the strengths uses its last entry: with two entries, HEAVY plays index
    // 1.
    const auto index = static_cast<std::size_t>(
        std::clamp(static_cast<int>(strength), 0, static_cast<int>(shakes.size()) - 1));
    const ShakeData& data = shakes[index];
    engine::TweenConfig config;
    config.AddProperty(std::make_shared<ShakeTweenProperty>(data.magnitude, data.shakeType));
    const engine::Ref<CameraShakeOnMap> self(this);
    // The callback is built before the tween exists, so it shares a handle that is filled in after
    // To returns. Comparing it with activeTween keeps the end of an earlier shake from clearing a
    // later one, and the Ref covers a component that is gone by then.
    auto handle = std::make_shared<engine::TweenHandle>();
    config.OnComplete([self, handle] {
        if (CameraShakeOnMap* me = self.Get(); me && me->activeTween == *handle) me->activeTween = {};
    });
    activeTween = engine::Tween::To(*target, data.duration, std::move(config));
    *handle = activeTween;
    startedAt_ = engine::Time::time();
    runningFor_ = data.duration;
}

void CameraShakeOnMap::CancelTween() {
    CompleteShakeNow(activeTween);
}

float CameraShakeOnMap::TimeLeftForTween() const {
    if (!activeTween.IsAlive()) return 0.2f;
    // A shake of 0.3 seconds started at time 10.0 has 0.1 left at 10.2.
    return std::max(0.0f, runningFor_ - (engine::Time::time() - startedAt_));
}

void CameraShakeOnMap::OnDestroy() {
    // Unsubscribing comes first so that no event can start another shake; finishing the tween then
    // leaves the target, which may be another object, in its rest pose.
    subscriptions_.Clear();
    CompleteShakeNow(activeTween);
}

}  // namespace sy
