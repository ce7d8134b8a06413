/*
 * Reads the wind tuning asset and hands out weighted picks from it. Read fills the curves, speeds
 * and wander setups and checks that weights are positive; GetRandomWindWanderSettings draws one
 * setup by weight. Load fetches the shared asset and falls back to defaults, so callers get usable
 * settings either way.
 */
#include "presentation/wind/wind_settings.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/random.h"

namespace sy {

SY_REGISTER_DATA_ASSET(WindSettings);

namespace {

WindChangeParameters ReadWindChange(const engine::FieldReader& r) {
    WindChangeParameters p;
    r.Read("rateOfChange", p.rateOfChange);
    r.Read("changeDuration", p.changeDuration);
    r.Read("stayDuration", p.stayDuration);
    return p;
}

}  // namespace

void WindSettings::Read(const engine::FieldReader& r) {
    r.Read("windParticlesSpeed", windParticlesSpeed);
    r.Read("windPickupSpeed", windPickupSpeed);
    r.Read("windPickupAcceleration", windPickupAcceleration);
    r.Read("windStrengthToEffectStrength", windStrengthToEffectStrength);
    r.Read("trainSpeedMultiplier", trainSpeedMultiplier);
    // Emptied first so that reading again replaces the setups instead of adding to them.
    windWanderSettings.clear();
    for (const engine::FieldReader& e : r.Array("windWanderSettings")) {
        WindWanderSettings s;
        // A setup without this block keeps the default ranges of 1 to 1.
        if (e.Has("directionParameters"))
            s.directionParameters = ReadWindChange(e.Child("directionParameters"));
        if (e.Has("strengthParameters")) s.strengthParameters = ReadWindChange(e.Child("strengthParameters"));
        for (const engine::FieldReader& w : e.Array("possibleWindStrengths")) {
            const float weight = w.Get<float>("weight", 1.0f);
            // Written as a negated comparison so that a NaN weight is refused along with zero and
            // negative ones.
            if (!(weight > 0.0f)) w.Fail("weight", "must be above 0");
            s.possibleWindStrengths.Add(w.Get<float>("value"), weight);
        }
        // Weights are relative and need not add up to 1: setups of weight 1 and 3 are picked a
        // quarter and three quarters of the time.
        const float weight = e.Get<float>("weight", 1.0f);
        if (!(weight > 0.0f)) e.Fail("weight", "must be above 0");
        windWanderSettings.emplace_back(weight, std::move(s));
    }
}

WindWanderSettings WindSettings::GetRandomWindWanderSettings() const {
    if (windWanderSettings.empty()) {
        WindWanderSettings fallback;
        // A single entry means each strength drawn from the fallback is 0.5; an empty list would
        // make the wind manager draw 0.
        fallback.possibleWindStrengths.Add(0.5f, 1.0f);
        return fallback;
    }
    float total = 0.0f;
    for (const auto& [w, s] : windWanderSettings)
        total += w;
    // Walks the weights as adjoining stretches. With weights 1 and 3 the total is 4; a pick of 2.5
    // is not below 1, becomes 1.5, and falls below 3, so the second setup is taken.
    float pick = engine::Random::Range(0.0f, total);
    for (const auto& [w, s] : windWanderSettings) {
        if (pick < w) return s;
        pick -= w;
    }
    // Reached when the pick equals the total or rounding leaves a remainder. The list is not empty
    // at this point, so back() is valid.
    return windWanderSettings.back().second;
}

std::shared_ptr<const WindSettings> WindSettings::Load() {
    std::shared_ptr<const WindSettings> s = engine::Resources::Load<WindSettings>(RESOURCE);
    // Users of this function dereference the result without a null check, so the fallback below
    // must stay.
    if (s) return s;
    engine::Log::Error("WindSettings: no settings at '{0}'; the defaults are used", RESOURCE);
    return std::make_shared<WindSettings>();
}

}  // namespace sy
