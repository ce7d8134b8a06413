#pragma once
// NextRoundAfterScore: until the round screens exist, a round that reaches its score screen stays on it
// for a moment and then starts the next round (the city's next level). It also stands in for the cargo
// count screen: the round's results are written into the save and the round moves on.
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace sy {

class NextRoundAfterScore : public engine::Behaviour {
  public:
    /// Real seconds the finished round stays on screen.
    static constexpr float SECONDS_ON_SCORE_SCREEN = 3.0f;

    void Start() override;
    void OnDestroy() override;

  private:
    void OnCargoCountUpdate();
    void OnScoreScreenEnter();
    engine::Routine StartNextRound();

    bool leaving_ = false;
};

}  // namespace sy
