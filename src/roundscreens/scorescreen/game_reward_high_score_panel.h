#pragma once
// GameRewardHighScorePanel: marks a new high score on the score screen: once the screen shows it (when the
// panel starts), on a new high score its graphics start flashing and its objects show.
#include <functional>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace sy {

class TwoToneGraphic;

class GameRewardHighScorePanel : public engine::Behaviour {
  public:
    std::vector<engine::Ref<TwoToneGraphic>> flashForHighScore;
    std::vector<engine::Ref<engine::GameObject>> enableForHighScore;
    /// The round's answer (the score screen hands it in): the round set a new high score.
    std::function<bool()> didAchieveHighScore;

  protected:
    void Start() override;
};

}  // namespace sy
