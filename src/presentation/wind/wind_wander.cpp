/*
 * Steps one value through alternating phases of rest and change. Enter draws a phase's random
 * length and, for a change, its target and pace. Update then eases the value along and calls Enter
 * once the time is spent.
 */
#include "presentation/wind/wind_wander.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace sy {

WindWander::WindWander(bool angular, WindChangeParameters parameters, std::function<float()> pickTarget)
    : angular_(angular), parameters_(parameters), pickTarget_(std::move(pickTarget)) {}

void WindWander::Enter(WindWanderState next) {
    if (next == WindWanderState::Staying) {
        // Added rather than assigned: with -0.02 seconds left over, a 5 second stay lasts 4.98.
        timeRemaining += parameters_.stayDuration.RandomValue();
    } else {
        timeRemaining += parameters_.changeDuration.RandomValue();
        target = pickTarget_();
        rateOfChange = parameters_.rateOfChange.RandomValue();
        const float difference = angular_ ? engine::Mathf::DeltaAngle(value, target) : value - target;
        // The gap and the drawn pace set the smoothing time: 90 degrees at 30 per second gives 3
        // seconds. Only the size of the difference counts here, not its sign.
        smoothDuration = rateOfChange > 0.0f ? std::abs(difference) / rateOfChange : 0.0f;
    }
    state = next;
    velocity = 0.0f;
}

void WindWander::Update(float dt) {
    if (state == WindWanderState::Changing) {
        const float difference = angular_ ? engine::Mathf::DeltaAngle(value, target) : target - value;
        if (dt * rateOfChange >= std::abs(difference)) {
            value = target;
        } else if (angular_) {
            // Along the shortest arc: smooth towards the target as seen from here.
            value = engine::Mathf::SmoothDamp(value, value + difference, velocity, smoothDuration, dt);
        } else {
            value = engine::Mathf::SmoothDamp(value, target, velocity, smoothDuration, dt);
        }
    }
    timeRemaining -= dt;
    if (timeRemaining <= 0.0f)
        Enter(state == WindWanderState::Staying ? WindWanderState::Changing : WindWanderState::Staying);
}

}  // namespace sy
