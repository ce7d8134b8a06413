#pragma once
// ReturnToMapAfterScore: the way from a finished round back to the world map. Until the round screens
// exist it stands in for the cargo count screen (the round's results are written into the save at once);
// the score screen stays up for a moment, then the save is written and the World scene is loaded with
// the round's city to be focused there.
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace sy {

class ReturnToMapAfterScore : public engine::Behaviour {
  public:
    /// Real seconds the finished round stays on screen.
    static constexpr float SECONDS_ON_SCORE_SCREEN = 3.0f;

    void Start() override;
    void OnDestroy() override;

  private:
    void OnCargoCountUpdate();
    void OnScoreScreenEnter();
    engine::Routine ReturnToMap();

    bool leaving_ = false;
};

}  // namespace sy
