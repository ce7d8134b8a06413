/*
 * Switches a water mirror on or off with one quality effect. Start subscribes to the source of
 * effect answers, and from then on each notice leads to OnQualityControllerEnabled, which sets the
 * culling mask. Switching off takes two steps: the mirror first runs with the reduced mask, and
 * Update disables it when the frame stored in offAtFrame_ is reached.
 */
#include "presentation/quality/effects_quality_disable_reflections.h"

#include <algorithm>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "presentation/lighting/water_reflection.h"
#include "tiles/map_context.h"
#include "trains/environment/device_effects_quality.h"

namespace sy {

SY_REGISTER_COMPONENT(EffectsQualityDisableReflections);

void EffectsQualityDisableReflections::Read(const engine::FieldReader& r) {
    if (r.Has("effects")) {
        const std::string name = r.Get<std::string>("effects");
        bool found = false;
        // Starts at -1, so the effect numbered below the counted ones can be named too.
        for (int i = -1; i < static_cast<int>(GameEffects::COUNT_MAX) && !found; ++i) {
            if (name == GameEffectName(static_cast<GameEffects>(i))) {
                effects = static_cast<GameEffects>(i);
                found = true;
            }
        }
        if (!found) r.Fail("effects", "unknown effect '" + name + "'");
    }
    r.Read("normalCullingMask", normalCullingMask);
    r.Read("disabledCullingMask", disabledCullingMask);
}

void EffectsQualityDisableReflections::Awake() {
    if (!reflections) reflections = GetComponent<WaterReflection>();
}

void EffectsQualityDisableReflections::Start() {
    if (!effectsQuality)
        if (const MapContext* map = MapContext::Of(*this)) effectsQuality = map->effectsQuality();
    if (!effectsQuality) return;
    enabled_ = effectsQuality->SubscribeKnown([this] { OnQualityControllerEnabled(); });
    // A controller that is there already has sent its notice: it is taken now.
    if (effectsQuality->source()) OnQualityControllerEnabled();
}

void EffectsQualityDisableReflections::OnDestroy() {
    // Both handlers capture this object, so the subscriptions must end with it.
    enabled_.Reset();
    changed_.Reset();
}

bool EffectsQualityDisableReflections::ReflectionsActive() const {
    const IEffectsQuality* quality = effectsQuality ? effectsQuality->source() : nullptr;
    // Until a source is known, reflections count as active.
    return !quality || quality->IsEnabled(effects);
}

void EffectsQualityDisableReflections::OnQualityControllerEnabled() {
    if (IEffectsQuality* quality = effectsQuality ? effectsQuality->source() : nullptr;
        quality && !listening_) {
        listening_ = true;
        changed_ = quality->SubscribeEffectChanged([this](GameEffects effect, bool) {
            if (effect == effects) OnQualityControllerEnabled();
        });
    }
    if (ReflectionsActive()) {
        // Cancels a switch-off still waiting, or Update would turn the mirror off again.
        offAtFrame_ = -1;
        SetMirror(true, normalCullingMask);
    } else {
        // The mirror stays on with the reduced mask for now: set in frame 100, it is disabled by
        // the first Update from frame 101 on.
        SetMirror(true, disabledCullingMask);
        StopAfterFrames(1);
    }
}

void EffectsQualityDisableReflections::OnApplicationPause(bool paused) {
    if (paused || ReflectionsActive()) return;
    // On resume a mirror that was off is turned on again for a short while, two frames here, and
    // Update then disables it.
    SetMirror(true, disabledCullingMask);
    StopAfterFrames(2);
}

void EffectsQualityDisableReflections::StopAfterFrames(int frames) {
    offAtFrame_ = engine::Time::frameCount() + frames;
}

int EffectsQualityDisableReflections::framesUntilOff() const {
    // A negative frame means that no switch-off is waiting.
    if (offAtFrame_ < 0) return 0;
    return static_cast<int>(std::max<std::int64_t>(offAtFrame_ - engine::Time::frameCount(), 0));
}

void EffectsQualityDisableReflections::Update() {
    if (offAtFrame_ < 0 || engine::Time::frameCount() < offAtFrame_) return;
    // Cleared first, so the mirror is disabled once and not in every later frame.
    offAtFrame_ = -1;
    SetMirror(false, disabledCullingMask);
}

void EffectsQualityDisableReflections::SetMirror(bool on, std::uint32_t mask) {
    WaterReflection* mirror = reflections.Get();
    if (!mirror) return;
    mirror->cullingMask = mask;
    mirror->SetEnabled(on);
}

}  // namespace sy
