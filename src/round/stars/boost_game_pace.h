#pragma once
// BoostGamePace: star power quickens the round. Each time the star-power bar fills, the game pace's
// "GamePace" multiplier moves a share (lerpSpeed) of the way from where it is towards maxPace: with the
// defaults 1, 1.05, 1.0975, … towards 2. It never falls back during the round.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class BoostGamePace : public engine::Behaviour {
  public:
    static constexpr const char* PACE_KEY = "GamePace";

    BoostGamePace() = default;
    BoostGamePace(const BoostGamePace& other)
        : Behaviour(other), maxPace(other.maxPace), lerpSpeed(other.lerpSpeed) {}

    float currentPace = 1.0f;
    float maxPace = 2.0f;
    float lerpSpeed = 0.05f;

    void Read(const engine::FieldReader& r);
    void BoostPace();

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription filled_;
};

}  // namespace sy
