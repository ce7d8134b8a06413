/*
 * Turns the state of one graphics effect into a target frame rate and a matching physics step.
 * Start hooks onto the device's effects quality; once that has a source, the
 * EffectsQualityController found in the world is read and then listened to. Both the first
 * application and each later effect change go through UpdateTargetRefreshRate, so the frame rate
 * and the step are set together.
 */
#include "presentation/quality/resolution_controller.h"

#include <algorithm>

#include "core/device/device_utils.h"
#include "core/time/time_scale_controller.h"
#include "engine/app/frame_rate.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "presentation/quality/effects_quality_controller.h"
#include "trains/environment/device_effects_quality.h"

namespace sy {

SY_REGISTER_COMPONENT(ResolutionController);

void ResolutionController::Read(const engine::FieldReader& r) {
    // Without the field the effect set in code stays. A given name is matched against each
    // effect's own name, and one that matches none is reported as a failure on this field.
    if (r.Has("highFPSRateEffect")) {
        const std::string name = r.Get<std::string>("highFPSRateEffect");
        bool found = false;
        for (int i = 0; i < EffectsQualityController::EFFECT_COUNT; ++i) {
            if (name == EffectsQualityController::EffectName(static_cast<GameEffects>(i))) {
                highFPSRateEffect = static_cast<GameEffects>(i);
                found = true;
            }
        }
        if (!found) r.Fail("highFPSRateEffect", "unknown effect '" + name + "'");
    }
    r.Read("lowHighFPS", lowHighFPS);
    r.Read("lowHighFPS_proMotion", lowHighFPS_proMotion);
}

// The `to` end of a range is the high rate and `from` the normal one: with the default ranges 120
// and 60 on a ProMotion display, 60 and 30 elsewhere.
int ResolutionController::GetHighFPS() const {
    return DeviceUtils::SupportsProMotion() ? lowHighFPS_proMotion.to : lowHighFPS.to;
}

int ResolutionController::GetNormalFPS() const {
    return DeviceUtils::SupportsProMotion() ? lowHighFPS_proMotion.from : lowHighFPS.from;
}

// The comparison relies on the numeric order of DeviceCapability. At 30 fps a device up to Medium
// gets 1/31, about 0.032 s, so it runs fewer physics steps; at 60 fps 1/61 is about 0.016 s and
// the floor lifts it to 0.02.
float ResolutionController::PhysicsStepFor(int detectedCapability, int fps) {
    if (detectedCapability <= static_cast<int>(DeviceCapability::Medium))
        return std::max(0.02f, 1.0f / static_cast<float>(fps + 1));
    return 0.02f;
}

void ResolutionController::UpdateTargetRefreshRate(EffectsQualityController& controller) {
    const int fps = controller.IsEnabled(highFPSRateEffect) ? GetHighFPS() : GetNormalFPS();
    engine::FrameRate::SetTargetFrameRate(fps);
    const float step = PhysicsStepFor(static_cast<int>(controller.GetDeviceCapability()), fps);
    TimeScaleController::PhysicsDefaultTimeStep = step;
    engine::Time::SetFixedDeltaTime(step);
}

void ResolutionController::Start() {
    auto apply = [this] {
        if (auto* controller = engine::FindObjectOfType<EffectsQualityController>()) {
            UpdateTargetRefreshRate(*controller);
            // `apply` can run more than once, by the direct call below and by later notices, and
            // the flag keeps it to one subscription. If no controller is found the flag stays
            // false, so a later notice tries again.
            if (!listening_) {
                listening_ = true;
                changed_ = controller->OnEffectsQualityChanged.Subscribe(
                    [this](EffectsQualityController& c, GameEffects, bool) { UpdateTargetRefreshRate(c); });
            }
        }
    };
    if (effectsQuality) {
        enabled_ = effectsQuality->SubscribeKnown(apply);
        // A source that is already there is applied now rather than at its next notice.
        if (effectsQuality->source()) apply();
    }
    // Scaling the device's resolution is a phone's step, tried once a run; the desktop's window keeps
    // its own size, so there is nothing to try and nothing to warn about.
    hasTriedToScaledResolution = true;
}

}  // namespace sy
