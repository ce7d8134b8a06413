#pragma once
// ScoreScreen: the Game scene's score screen as the scene places it (data/scenes/Game.json, object
// "ScoreScreen"): its timings, the names of the city levels and its sound cues. When a round is assembled
// it builds the screen on its own canvas (Build): the window with the score and earnings page and the star
// medals page, and the buttons to play again and to go back to the map, bound to the round it is handed.
//
// Fields: "scoreFillSeconds" (the score's count, 1.5), "scoreFillEase" (ease name, "QuadOut"),
// "cargoGroupSeconds" (one cargo kind's count, 0.6), "medalCountDelay" (1), "medalUnlockDelay" (2),
// "medalTickSeconds" (1), "levelNameKeys" (localisation keys of the level names, easiest first),
// "sounds" (an object of sound group names: "scoreTick", "percentageTick", "hit100Percent",
// "newDifficultyUnlocked", "viewAllUnlocked", "screenShown", "buttonPressed").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "roundscreens/scorescreen/score_screen_round.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "roundscreens/scorescreen/star_medal_city.h"

namespace sy {

class GameRewardEarningsPanel;
class GameRewardLeaderboardViewTable;
class GameRewardHighScorePanel;
class GameRewardQuitButton;
class GameRewardScorePanel;
class GameRewardStarMedalsPanel;
class GameRewardView;
class GameStateManager;

class ScoreScreen : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 30;
    static constexpr const char* OBJECT_NAME = "ScoreScreen";

    float scoreFillSeconds = 1.5f;
    engine::EaseType scoreFillEase = engine::EaseType::QuadOut;
    float cargoGroupSeconds = 0.6f;
    float medalCountDelay = 1.0f;
    float medalUnlockDelay = 2.0f;
    float medalTickSeconds = 1.0f;
    std::vector<std::string> levelNameKeys = {"UI_Difficulty_Normal", "UI_Difficulty_Hard",
                                              "UI_Difficulty_Chaos", "UI_Difficulty_ChaosPlus"};
    ScreenSoundCues sounds;

    void Read(const engine::FieldReader& r);

    /// The localised names of the city levels.
    std::vector<std::string> LevelNames() const;

    /// Builds the screen for `round` (once; a second call returns the screen made by the first).
    GameRewardView& Build(const ScoreScreenRound& round, GameStateManager& states,
                          std::shared_ptr<StarMedalCity> city, std::function<StarMedalRound()> stars);

    engine::Ref<GameRewardView> view;
    engine::Ref<GameRewardScorePanel> scorePanel;
    engine::Ref<GameRewardHighScorePanel> highScorePanel;
    engine::Ref<GameRewardQuitButton> quitLooks;
    engine::Ref<GameRewardEarningsPanel> earnings;
    engine::Ref<GameRewardStarMedalsPanel> medals;
    engine::Ref<GameRewardLeaderboardViewTable> leaderboard;

  private:
    void BuildScorePage(engine::Transform& page, const ScoreScreenRound& round);
    void BuildStarsPage(engine::Transform& page, std::shared_ptr<StarMedalCity> city,
                        std::function<StarMedalRound()> stars);
};

}  // namespace sy
