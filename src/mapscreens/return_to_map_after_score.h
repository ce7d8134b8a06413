#pragma once
// ReturnToMapAfterScore: the way from a finished round back to the world map. Without a cargo count screen
// it stands in for it (the round's results are written into the save at once). Whenever the finished round
// leaves for the map, the save is written and the round's city is left in the run's round-to-map hand-over,
// for the map to focus. A scene with a score
// screen (an object named "ScoreScreen") leaves when the player presses its button; without one, or in a
// run without a window, the finished round stays up for a moment and then leaves by itself.
#include "core/boot/scenes.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace sy {

class RoundToMapHandover;

class ReturnToMapAfterScore : public engine::Behaviour {
  public:
    /// Where the round's city is left for the map (the round's part sets it as it adds this); null: the map
    /// focuses nothing. It outlives the round.
    void SetRoundToMap(RoundToMapHandover* handover) { handover_ = handover; }

    /// Real seconds the finished round stays on screen.
    static constexpr float SECONDS_ON_SCORE_SCREEN = 3.0f;

    void Start() override;
    void OnDestroy() override;

  private:
    void OnCargoCountUpdate();
    void OnScoreScreenEnter();
    void OnLeavingRound(Scenes scene);
    engine::Routine ReturnToMap();

    engine::Subscription preLoad_;
    bool leaving_ = false;
    RoundToMapHandover* handover_ = nullptr;
};

}  // namespace sy
