/*
 * Counts a wait down frame by frame, and when it has run out draws the next wait and pushes the
 * body. Wait, direction and strength come from one generator seeded in Awake, so equal seeds,
 * ranges and frame times give the same series of kicks.
 */
#include "presentation/props/soccerball.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(Soccerball);

void Soccerball::Read(const engine::FieldReader& r) {
    r.Read("forceAmount", forceAmount);
    r.Read("timeBetweenKicks", timeBetweenKicks);
    r.Read("seed", seed);
    for (auto [key, range] :
         {std::pair{"forceAmount", &forceAmount}, {"timeBetweenKicks", &timeBetweenKicks}}) {
        // A range that passes is left as authored; 3 to -1 is reported and becomes 0 to 3.
        if (range->to >= range->from && range->from >= 0.0f) continue;
        engine::Log::Error(
            "{0}: field '{1}' of Soccerball must run upwards from 0 or more, got {2} to {3}; "
            "using its ends in order, 0 at least",
            r.file(), key, range->from, range->to);
        *range = FloatRange(std::max(range->Min(), 0.0f), std::max(range->Max(), 0.0f));
    }
}

void Soccerball::Awake() {
    random_ = engine::Xorshift128(seed);
}

void Soccerball::Update() {
    Tick(engine::Time::deltaTime());
}

void Soccerball::Tick(float deltaTime) {
    if (kickTimeRemaining > 0.0f) {
        // The frame that takes the timer to zero or below still returns, so the kick falls on the
        // frame after it.
        kickTimeRemaining -= deltaTime;
        return;
    }
    kickTimeRemaining = random_.Range(timeBetweenKicks.from, timeBetweenKicks.to);
    Kick();
}

void Soccerball::Kick() {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // The next wait is already drawn by now, so without a body the timer simply runs on.
    if (!body) return;
    const float angle = random_.Range(0.0f, 360.0f);
    const engine::Vector3 direction = engine::AngleAxis(angle, engine::vec3::up) * engine::vec3::forward;
    body->AddForce(direction * random_.Range(forceAmount.from, forceAmount.to), engine::ForceMode::Impulse);
}

}  // namespace sy
