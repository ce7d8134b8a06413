/*
 * Plays a time-scale curve once for each accepted event, either through the scene's time-scale
 * controller or through the game pace. OnInitialize builds the key under which the scale is
 * registered, OnEvent starts the routine, and the running flag keeps a second one from starting
 * beside it. One setting picks which time is changed and another picks which clock measures the
 * length.
 */
#include "presentation/camera/motion/time_impact.h"

#include "core/time/time_scale_controller.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_COMPONENT(TimeImpact);

namespace {

GamePace::TimeScaleType ReadTimeImpactType(const engine::FieldReader& r, const char* key,
                                           GamePace::TimeScaleType fallback) {
    if (!r.Has(key)) return fallback;
    const int v = r.Get<int>(key);
    // Checked before the cast, since an enum value outside these three would match no case in Run.
    // A field holding 3, for example, is logged and the fallback is kept.
    if (v < 0 || v > 2) {
        engine::Log::Error("{0}: field '{1}' is {2}, not 0, 1 or 2; {3} is used", r.FieldPath(key), key, v,
                           static_cast<int>(fallback));
        return fallback;
    }
    return static_cast<GamePace::TimeScaleType>(v);
}

}  // namespace

void TimeImpact::Read(const engine::FieldReader& r) {
    ReadEventName(r);
    r.Read("timeScale", timeScale);
    affectTime = ReadTimeImpactType(r, "affectTime", affectTime);
    durationTime = ReadTimeImpactType(r, "durationTime", durationTime);
    r.Read("duration", duration);
    r.Read("timeScalePriority", timeScalePriority);
}

// Looked up anew on each call and null when the scene has no controller, so every caller tests the
// result.
TimeScaleController* TimeImpact::Controller() const {
    return engine::FindObjectOfType<TimeScaleController>();
}

void TimeImpact::OnInitialize() {
    ++timeScalerCount;
    // Run adds, updates and removes its scale under this key, so it must not change while an
    // impact is running.
    timeKey = std::string(GLOBAL_TIME_KEY) + std::to_string(timeScalerCount);
}

void TimeImpact::OnDeinitialize() {
    // The routine may be cut off before its own clean-up, which would leave the controller holding
    // this scale, so it is removed here too.
    if (running && affectTime == GamePace::TimeScaleType::ScaledTime)
        if (TimeScaleController* c = Controller()) c->RemoveTimeScalar(timeKey);
    running = false;
}

void TimeImpact::OnEvent() {
    // An event during a running impact is dropped; it neither restarts nor lengthens the curve.
    if (running) return;
    engine::StartRoutine(*this, Run());
}

engine::Routine TimeImpact::Run() {
    running = true;
    // The loop divides by the duration, and with no length there is nothing to play, so this
    // leaves before any scale is registered.
    if (duration <= 0.0f) {
        running = false;
        co_return;
    }
    float t = 0.0f;
    if (affectTime == GamePace::TimeScaleType::ScaledTime) {
        // The round keeps no time-scale owner until an effect asks for one: the first impact makes it, in
        // this scene, so normal speed returns with the scene.
        TimeScaleController::FindOrCreate().AddTimeScalar(timeKey, timeScale.Evaluate(0.0f),
                                                          timeScalePriority);
    }
    while (t < duration) {
        const float s = timeScale.Evaluate(t / duration);
        if (affectTime == GamePace::TimeScaleType::ScaledTime) {
            if (TimeScaleController* c = Controller()) c->UpdateTimeScalar(timeKey, s, timeScalePriority);
        } else if (affectTime == GamePace::TimeScaleType::GamePace) {
            GamePace::Scale(timeKey, s);
        }
        co_await engine::NextFrame{};
        // Progress follows the clock chosen by durationTime, whatever affectTime changes. If that
        // clock runs at half speed, a duration of 1 takes about two real seconds.
        t += GamePace::GetDeltaTime(durationTime);
    }
    if (affectTime == GamePace::TimeScaleType::ScaledTime)
        if (TimeScaleController* c = Controller()) c->RemoveTimeScalar(timeKey);
    running = false;
}

}  // namespace sy
