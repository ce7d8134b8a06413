#pragma once
// GameRewardScorePanel: the score screen's score: counted up from 0 over `fillDuration` with a tick per
// change, the level's high score beside it (flashing when the round beat it), the cargo delivered and the
// name of the level played.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "roundscreens/scorescreen/score_screen_round.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class GameRewardScorePanel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> scoreLabel;
    engine::Ref<engine::ui::Text> highscoreLabel;
    engine::Ref<engine::ui::Text> numCargoLabel;
    engine::Ref<engine::ui::Text> activeDifficulty;
    float fillDuration = 0.0f;
    engine::EaseType fillEase = engine::EaseType::Linear;
    /// Shown on a new high score.
    engine::Ref<engine::GameObject> enableForHighscores;
    /// One name per city level.
    std::vector<std::string> difficultyLevelStrings;
    std::string scoreTickSound = STAR_TICK_SOUND;

    float fillTime = 0.0f;
    int targetScore = 0;
    int scoreLastUpdate = 0;

    /// The round it shows; set before the panel is first enabled.
    void Bind(ScoreScreenRound round) { round_ = std::move(round); }
    void ShowHighscore(bool show);

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    ScoreScreenRound round_;
};

}  // namespace sy
