/*
 * Turns each filling of the star-power bar into a higher time multiplier, written to the shared
 * GamePace under one key.
 */
#include "round/stars/boost_game_pace.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/spawning/game_pace.h"
#include "round/stars/star_power_controller.h"

namespace sy {

SY_REGISTER_COMPONENT(BoostGamePace);

void BoostGamePace::Read(const engine::FieldReader& r) {
    r.Read("maxPace", maxPace);
    r.Read("lerpSpeed", lerpSpeed);
}

void BoostGamePace::Start() {
    currentPace = 1.0f;
    GamePace::instance().ScaleTime(PACE_KEY, currentPace);
    if (RoundContext* round = RoundContext::Of(*this))
        filled_ = round->stars().OnStarPowerFilled.Subscribe([this] { BoostPace(); });
}

void BoostGamePace::OnDestroy() {
    filled_.Reset();
}

void BoostGamePace::BoostPace() {
    // Each step covers a share of what is left, so with lerpSpeed between 0 and 1 the pace nears
    // maxPace without passing it.
    currentPace += (maxPace - currentPace) * lerpSpeed;
    GamePace::instance().ScaleTime(PACE_KEY, currentPace);
}

}  // namespace sy
