/*
 * Runs the pulses as routines: PulseAll starts one Pulse per location, staggered, then waits for a
 * shared counter to return to zero. The handle doubles as the running flag that HasEffectFinished
 * reads, so PulseAll clears it as its last step. Locations are held as Refs because they may be
 * destroyed while the routines wait between frames.
 */
#include "tiles/editmode/edit_mode_new_location_effect_pulse_locations.h"

#include <algorithm>

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_DATA_ASSET(EditModeNewLocationEffectPulseLocations);

namespace {

// The location's base as the map draws it; the location's own object when it has none.
engine::Transform& BaseOf(MapTileLocation& location) {
    if (auto* base = location.GetComponent<MapLocationBase>()) return base->transform();
    return location.transform();
}

}  // namespace

void EditModeNewLocationEffectPulseLocations::Read(const engine::FieldReader& r) {
    EditModeNewLocationEffect::Read(r);
    r.Read("pulseDuration", pulseDuration);
    r.Read("delayBetweenLocations", delayBetweenLocations);
    if (pulseDuration <= 0.0f) r.Fail("pulseDuration", "must be above 0");
    if (delayBetweenLocations < 0.0f) r.Fail("delayBetweenLocations", "must not be below 0");
    // Without the key the default curve stays; a malformed curve is reported as a failure of this
    // field.
    if (r.Has("pulseScaleCurve")) {
        try {
            pulseScaleCurve = r.json().at("pulseScaleCurve").get<engine::AnimationCurve>();
        } catch (const nlohmann::json::exception& e) {
            r.Fail("pulseScaleCurve", e.what());
        }
    }
}

bool EditModeNewLocationEffectPulseLocations::HasEffectFinished() const {
    return !pulseAllCoroutine_.IsSet();
}

void EditModeNewLocationEffectPulseLocations::StartEffect(const std::vector<MapTileLocation*>& locations) {
    locations_.clear();
    for (MapTileLocation* l : locations)
        if (l) locations_.emplace_back(*l);
    CoroutineRunner* runner = CoroutineRunner::instance();
    engine::RoutineScheduler* scheduler = engine::RoutineScheduler::Current();
    // With no runner or scheduler the handle is left as it was, so an effect that never ran reads
    // as finished and its caller does not wait.
    if (!runner || !scheduler) return;
    pulseAllCoroutine_ = {1};  // running from here; the sequence clears it when done
    const engine::RoutineHandle h = scheduler->Start(*runner, PulseAll());
    // Should PulseAll reach its end inside Start, it has already cleared the marker; storing the
    // handle then would leave the effect running forever.
    if (pulseAllCoroutine_.IsSet()) pulseAllCoroutine_ = h;
}

engine::Routine EditModeNewLocationEffectPulseLocations::PulseAll() {
    pulsesStillRunning_ = 0;
    CoroutineRunner* runner = CoroutineRunner::instance();
    for (std::size_t i = 0; i < locations_.size(); ++i) {
        if (runner) engine::RoutineScheduler::Current()->Start(*runner, Pulse(locations_[i]));
        // There is no wait after the last location. With the default times, three locations start
        // at about 0, 0.25 and 0.5 seconds and the last pulse ends near 1.1.
        if (i + 1 < locations_.size()) co_await engine::WaitSeconds{delayBetweenLocations};
    }
    co_await engine::WaitUntil{[this] { return pulsesStillRunning_ <= 0; }};
    pulseAllCoroutine_ = {};
}

engine::Routine EditModeNewLocationEffectPulseLocations::Pulse(engine::Ref<MapTileLocation> location) {
    ++pulsesStillRunning_;
    for (float t = 0.0f; t < pulseDuration; t += engine::Time::deltaTime()) {
        // A destroyed location only skips the scaling; the loop still runs out its time, so the
        // counter comes down and PulseAll can finish.
        if (MapTileLocation* l = location.Get())
            BaseOf(*l).localScale =
                engine::Vector3(pulseScaleCurve.Evaluate(std::clamp(t / pulseDuration, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
    // The loop stops without sampling the curve's end, so the scale is set back to exactly 1 here.
    if (MapTileLocation* l = location.Get()) BaseOf(*l).localScale = engine::Vector3(1.0f);
    --pulsesStillRunning_;
}

}  // namespace sy
