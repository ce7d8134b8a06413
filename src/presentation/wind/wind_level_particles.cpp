/*
 * Keeps two particle emitters, dust and streaks, on the upwind side of the world origin and tunes
 * them to the wind. Awake finds the emitters by name and records how high and how far out they
 * were placed. Update then reads the manager's direction and strength, turns the strength into an
 * effect value through the WindSettings curve, and hands both to Apply, which rewrites pose and
 * tuning from the stored ranges.
 */
#include "presentation/wind/wind_level_particles.h"

#include <algorithm>
#include <cmath>

#include "core/utils/game_object_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "presentation/wind/wind_gameplay_manager.h"
#include "presentation/wind/wind_settings.h"

namespace sy {

SY_REGISTER_COMPONENT(WindLevelParticles);

namespace wind_level_particles_detail {

/// The range between two ranges, end by end, at `e` (0 slow, 1 fast).
FloatRange Between(const FloatRange& slow, const FloatRange& fast, float e) {
    // Slow 1 to 3 and fast 5 to 9 at e = 0.5 give 3 to 6. The ends are not limited here; Apply
    // clamps e first.
    return {slow.from + (fast.from - slow.from) * e, slow.to + (fast.to - slow.to) * e};
}

float Middle(const FloatRange& r) {
    return (r.from + r.to) * 0.5f;
}

/// Upwind of the centre at `distance`, at `height`, looking downwind and turned a quarter left.
void PlaceUpwind(engine::Transform& t, const engine::Vector3& direction, float distance, float height) {
    // Expects a level direction of length 1, otherwise distance and height would be off. Wind
    // along +x with distance 30 and height 5 puts the emitter at (-30, 5, 0).
    t.SetPosition(-direction * distance + engine::Vector3(0.0f, height, 0.0f));
    // The quarter turn is the right-hand factor, so it acts in the emitter's own frame. Where the
    // look rotation aims z downwind, this lays the emitter's x axis along the wind, the axis on
    // which Apply sets the streak speed.
    t.SetRotation(engine::LookRotation(direction, engine::vec3::up) *
                  engine::AngleAxis(-90.0f, engine::vec3::up));
}

}  // namespace wind_level_particles_detail

void WindLevelParticles::Read(const engine::FieldReader& r) {
    // Only the names are kept here; Awake looks up the children.
    r.Read("windDust", dustName_);
    r.Read("windStreak", streakName_);
    r.Read("windDustStartSizeSlow", WindDustStartSizeSlow);
    r.Read("windDustStartSizeFast", WindDustStartSizeFast);
    r.Read("windDustEmissionRateSlow", WindDustEmissionRateSlow);
    r.Read("windDustEmissionRateFast", WindDustEmissionRateFast);
    r.Read("windDustVelocityLimitSlow", WindDustVelocityLimitSlow);
    r.Read("windDustVelocityLimitFast", WindDustVelocityLimitFast);
    r.Read("windStreakStartLifetimeSlow", WindStreakStartLifetimeSlow);
    r.Read("windStreakStartLifetimeFast", WindStreakStartLifetimeFast);
    r.Read("windStreakEmissionRateSlow", WindStreakEmissionRateSlow);
    r.Read("windStreakEmissionRateFast", WindStreakEmissionRateFast);
    r.Read("windStreakVelocitySlow", WindStreakVelocitySlow);
    r.Read("windStreakVelocityFast", WindStreakVelocityFast);
}

void WindLevelParticles::Awake() {
    settings_ = WindSettings::Load();
    wind_ = gameObject().GetComponentInParent<WindGameplayManager>();
    const auto find = [this](const std::string& name, const char* field) -> engine::ParticleSystem* {
        // An empty name means the emitter is left out on purpose, so nothing is logged. A name
        // that leads to no particle system is logged and gives null, and the other emitter still
        // works.
        if (name.empty()) return nullptr;
        engine::Transform* child = GameObjectUtils::FindChildRecursively(transform(), name);
        engine::ParticleSystem* ps =
            child ? child->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
        if (!ps)
            engine::Log::Error(this,
                               "WindLevelParticles: no particle system on a child named '{0}' (field '{1}')",
                               name, field);
        return ps;
    };
    WindDust = find(dustName_, "windDust");
    WindStreak = find(streakName_, "windStreak");
    // Must run before the first Apply, which overwrites the authored position. An emitter placed
    // at (30, 5, 40) records height 5 and distance 50; its compass bearing is dropped, since the
    // wind decides that.
    const auto record = [](const engine::ParticleSystem* ps, float& height, float& distance) {
        if (!ps) return;
        const engine::Vector3 p = ps->transform().position();
        height = p.y;
        distance = std::sqrt(p.x * p.x + p.z * p.z);
    };
    record(WindDust.Get(), dustHeight, dustDistanceFromCentre);
    record(WindStreak.Get(), streakHeight, streakDistanceFromCentre);
}

void WindLevelParticles::Update() {
    const WindGameplayManager* wind = wind_.Get();
    // The manager is held by reference and checked each frame, so the emitters keep their last
    // state once it is gone.
    if (!wind || !settings_) return;
    Apply(wind->WindDirection(), settings_->WindStrengthToEffectStrength(wind->windStrength()));
}

void WindLevelParticles::Apply(const engine::Vector3& direction, float effect) {
    using namespace wind_level_particles_detail;
    // The curve's result may lie outside 0 to 1; without the clamp, Between would run past the
    // slow or fast range.
    const float e = std::clamp(effect, 0.0f, 1.0f);
    if (engine::ParticleSystem* streak = WindStreak.Get()) {
        PlaceUpwind(streak->transform(), direction, streakDistanceFromCentre, streakHeight);
        streak->SetStartLifetimeMultiplier(
            Middle(Between(WindStreakStartLifetimeSlow, WindStreakStartLifetimeFast, e)));
        engine::ParticleSystemSettings& s = streak->settings;
        // For example, slow 10 to 10 and fast 30 to 50 at e = 0.5 blend to 20 to 30, which gives a
        // rate of 25.
        s.rateOverTime = Middle(Between(WindStreakEmissionRateSlow, WindStreakEmissionRateFast, e));
        const FloatRange velocity = Between(WindStreakVelocitySlow, WindStreakVelocityFast, e);
        // The speed keeps both ends of its range instead of the middle. That needs the module
        // switched on and the two-constant mode, whatever the emitter was authored with. Only x is
        // written, so y and z keep their authored values.
        s.velocityOverLifetimeEnabled = true;
        s.velocityMode = engine::ParticleCurveMode::TwoConstants;
        s.velocityMin.x = velocity.from;
        s.velocityMax.x = velocity.to;
    }
    if (engine::ParticleSystem* dust = WindDust.Get()) {
        PlaceUpwind(dust->transform(), direction, dustDistanceFromCentre, dustHeight);
        dust->SetStartSizeMultiplier(Middle(Between(WindDustStartSizeSlow, WindDustStartSizeFast, e)));
        engine::ParticleSystemSettings& s = dust->settings;
        s.rateOverTime = Middle(Between(WindDustEmissionRateSlow, WindDustEmissionRateFast, e));
        // The limit is switched on here so that the value below takes effect even if the emitter
        // was authored without one.
        s.limitVelocityEnabled = true;
        s.limitVelocity = Middle(Between(WindDustVelocityLimitSlow, WindDustVelocityLimitFast, e));
    }
}

}  // namespace sy
