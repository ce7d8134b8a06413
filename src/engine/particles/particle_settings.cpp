/*
 * Turns authored JSON into particle settings and draws the random start values a new particle
 * needs. Reading lays the JSON over what the settings already hold: a range or enum name that is
 * absent keeps its present value, and a bad value goes to the reader's Fail with the key it
 * belongs to. Sampling takes the caller's generator and keeps no state here, so the same generator
 * state and settings give the same particle.
 */
#include "engine/particles/particle_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/math/json.h"
#include "engine/math/random.h"

namespace engine {

// Stores the larger end and the proportion instead of both ends: [2, 4] becomes multiplier 4 and
// ratio 0.5, so SetMultiplier(10) later yields [5, 10]. The swap accepts the ends in either order.
// [0, 0] takes ratio 1 instead of dividing by zero, and so stays a constant when it is rescaled.
ScaledRange::ScaledRange(float min, float max) {
    if (min > max) std::swap(min, max);
    multiplier_ = max;
    ratio_ = max != 0.0f ? min / max : 1.0f;
}

// A single number has ratio 1, so both ends compare exactly equal and no random number is drawn.
// Turning a constant into a range therefore shifts every later draw made from the same seed.
float ScaledRange::Sample(Xorshift128& rng) const {
    const float lo = min();
    const float hi = max();
    return lo == hi ? hi : rng.Range(lo, hi);
}

// Replaces the whole range, including a multiplier set earlier by code; an absent key leaves it
// untouched.
void ScaledRange::Read(const FieldReader& r, const char* key) {
    if (!r.Has(key)) return;
    const nlohmann::json& v = r.json().at(key);
    if (v.is_number()) {
        const float n = v.get<float>();
        *this = ScaledRange(n, n);
    } else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        *this = ScaledRange(v[0].get<float>(), v[1].get<float>());
    } else {
        r.Fail(key, "expected a number or [min, max], got " + v.dump());
    }
}

void ParticleShape::Sample(Xorshift128& rng, Vector3& position, Vector3& direction) const {
    switch (type) {
        case ParticleShapeType::Sphere: {
            // The direction points from the centre through the start position. Near the centre, or
            // with radius 0, there is no usable direction to normalise, so a random one is drawn
            // instead.
            position = rng.InsideUnitSphere() * radius;
            const float len = glm::length(position);
            direction = len > 1e-6f ? position / len : rng.OnUnitSphere();
            return;
        }
        case ParticleShapeType::Cone: {
            // Start on the base disc; lean outward in proportion to the distance from the axis.
            const Vector2 disc = rng.InsideUnitCircle();
            position = Vector3(disc.x, disc.y, 0.0f) * radius;
            // The clamp keeps the tangent finite, as it grows without bound towards 90 degrees. At
            // 45 degrees the spread is 1, so a particle at the disc's edge (1, 0) heads along
            // (0.71, 0, 0.71) and one at the centre goes straight along +Z. The unscaled disc
            // point is used, so a radius of 0 still gives a full cone.
            const float spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.9f)));
            direction = glm::normalize(Vector3(disc.x * spread, disc.y * spread, 1.0f));
            return;
        }
        case ParticleShapeType::Box:
            // `box` holds full edge lengths: an edge of 2 gives positions from -1 to 1.
            position = Vector3(rng.Range(-0.5f, 0.5f) * box.x, rng.Range(-0.5f, 0.5f) * box.y,
                               rng.Range(-0.5f, 0.5f) * box.z);
            direction = vec3::forward;
            return;
    }
}

namespace {

// Matches exactly, case included. The list of expected names grows as candidates fail, so it is
// complete when Fail is reached. Nothing is returned after that call, so it relies on Fail not
// returning.
template <typename E>
E ReadEnum(const FieldReader& r, const char* key, std::initializer_list<std::pair<const char*, E>> names,
           E fallback) {
    if (!r.Has(key)) return fallback;
    const std::string s = r.Get<std::string>(key);
    std::string expected;
    for (const auto& [n, e] : names) {
        if (s == n) return e;
        expected += expected.empty() ? "" : ", ";
        expected += std::string("\"") + n + "\"";
    }
    r.Fail(key, "expected one of " + expected + ", got \"" + s + "\"");
}

}  // namespace

void ParticleSystemSettings::Read(const FieldReader& r) {
    r.Read("duration", duration);
    if (duration <= 0.0f) r.Fail("duration", "must be greater than 0");
    r.Read("looping", looping);
    r.Read("playOnAwake", playOnAwake);
    startLifetime.Read(r, "startLifetime");
    startSpeed.Read(r, "startSpeed");
    startSize.Read(r, "startSize");
    r.Read("startColor", startColor);
    r.Read("gravityModifier", gravityModifier);
    simulationSpace = ReadEnum<ParticleSimulationSpace>(
        r, "simulationSpace",
        {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}},
        simulationSpace);
    r.Read("simulationSpeed", simulationSpeed);
    r.Read("useUnscaledTime", useUnscaledTime);
    r.Read("maxParticles", maxParticles);
    if (maxParticles < 0) r.Fail("maxParticles", "must not be negative");
    r.Read("randomSeed", randomSeed);
    r.Read("material", material);

    if (r.Has("emission")) {
        const FieldReader e = r.Child("emission");
        e.Read("enabled", emissionEnabled);
        e.Read("rateOverTime", rateOverTime);
        if (rateOverTime < 0.0f) e.Fail("rateOverTime", "must not be negative");
        // An emission block replaces the burst list instead of adding to it.
        bursts.clear();
        for (const FieldReader& b : e.Array("bursts")) {
            ParticleBurst burst;
            b.Read("time", burst.time);
            b.Read("count", burst.count);
            b.Read("cycles", burst.cycles);
            b.Read("interval", burst.interval);
            if (burst.count < 0) b.Fail("count", "must not be negative");
            if (burst.cycles < 0) b.Fail("cycles", "must not be negative");
            // A single cycle fires at `time` alone, so its interval does not matter. Repeating or
            // endless (0) cycles need a positive interval to move on to the next firing time.
            if (burst.interval <= 0.0f && burst.cycles != 1) b.Fail("interval", "must be greater than 0");
            bursts.push_back(burst);
        }
    }
    if (r.Has("shape")) {
        const FieldReader s = r.Child("shape");
        shape.type = ReadEnum<ParticleShapeType>(s, "type",
                                                 {{"Sphere", ParticleShapeType::Sphere},
                                                  {"Cone", ParticleShapeType::Cone},
                                                  {"Box", ParticleShapeType::Box}},
                                                 shape.type);
        s.Read("radius", shape.radius);
        s.Read("angle", shape.angle);
        s.Read("box", shape.box);
    }
    if (r.Has("velocityOverLifetime")) {
        const FieldReader v = r.Child("velocityOverLifetime");
        // Writing the block is enough to switch the feature on, since `enabled` defaults to true
        // here whatever the setting held before. The speed limit and the colour gradient below
        // work the same way.
        velocityOverLifetimeEnabled = v.Get<bool>("enabled", true);
        velocityMode = ReadEnum<ParticleCurveMode>(
            v, "mode",
            {{"Constant", ParticleCurveMode::Constant}, {"TwoConstants", ParticleCurveMode::TwoConstants}},
            velocityMode);
        v.Read("min", velocityMin);
        v.Read("max", velocityMax);
    }
    if (r.Has("limitVelocityOverLifetime")) {
        const FieldReader l = r.Child("limitVelocityOverLifetime");
        limitVelocityEnabled = l.Get<bool>("enabled", true);
        l.Read("limit", limitVelocity);
        // A limit of 0 is valid and holds the particles still.
        if (limitVelocity < 0.0f) l.Fail("limit", "must be 0 or more");
    }
    if (r.Has("colorOverLifetime")) {
        const FieldReader c = r.Child("colorOverLifetime");
        colorOverLifetimeEnabled = c.Get<bool>("enabled", true);
        c.Read("gradient", colorOverLifetime);
    }
}

}  // namespace engine
