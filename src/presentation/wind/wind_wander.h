#pragma once
// WindWander: one wandering quantity of the wind (its direction in degrees, or its strength). It stays put
// for a while, then changes towards a new random target for a while, and so on; a change ends when its
// time runs out, reached or not. Time left over from the last frame (a negative overshoot) carries into
// the next state. Plain, so the rules run on any clock.
#include <functional>

#include "presentation/wind/wind_settings.h"

namespace sy {

class WindWander {
  public:
    enum class WindWanderState { Staying = 0, Changing = 1 };

    /// `angular`: the value is an angle and moves along the shortest arc. `pickTarget` draws a new target.
    WindWander(bool angular, WindChangeParameters parameters, std::function<float()> pickTarget);

    float value = 0.0f;
    WindWanderState state = WindWanderState::Staying;
    float timeRemaining = 0.0f;
    float target = 0.0f;
    float rateOfChange = 0.0f;
    float velocity = 0.0f;
    float smoothDuration = 0.0f;

    void Enter(WindWanderState next);
    /// One step of `dt` seconds.
    void Update(float dt);

  private:
    bool angular_;
    WindChangeParameters parameters_;
    std::function<float()> pickTarget_;
};

}  // namespace sy
