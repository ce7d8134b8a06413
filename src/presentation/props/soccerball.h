#pragma once
// Soccerball: kicks its ball (the rigid body on its object) in a random horizontal direction at random
// intervals, so that a ball rolls about a town's pitch. The first kick comes on the first frame.
//
// Authored: "forceAmount" and "timeBetweenKicks" ({"from", "to"}: the impulse and the seconds between
// kicks), "seed" (the ball's own random source, so that it does not move the game's).
#include "core/containers/ranges.h"
#include "engine/math/random.h"
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Soccerball : public engine::Behaviour {
  public:
    FloatRange forceAmount{1.0f, 2.0f};
    FloatRange timeBetweenKicks{2.0f, 4.0f};
    float kickTimeRemaining = 0.0f;
    int seed = 0;

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;
    /// One frame of `deltaTime` seconds.
    void Tick(float deltaTime);
    /// Pushes the ball along a random horizontal direction with a random impulse.
    void Kick();

  private:
    engine::Xorshift128 random_;
};

}  // namespace sy
