/*
 * Copies a finished round's numbers into the labels when enabled, then counts the score label up
 * to targetScore frame by frame. OnEnable sets the target that Update eases towards.
 */
#include "roundscreens/scorescreen/game_reward_score_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/hud/counters/hud_number_format.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardScorePanel);

void GameRewardScorePanel::Start() {
    if (engine::ui::Text* label = scoreLabel.Get()) label->SetText("0");
    scoreLastUpdate = 0;
}

void GameRewardScorePanel::ShowHighscore(bool show) {
    if (engine::GameObject* go = enableForHighscores.Get()) go->SetActive(show);
}

void GameRewardScorePanel::OnEnable() {
    const LevelStats* stats = round_.stats.Get();
    // An unfinished round leaves targetScore and the labels as they were.
    if (!stats || !stats->hasFinished) return;
    targetScore = stats->scoreInRound;
    if (engine::ui::Text* label = activeDifficulty.Get()) {
        if (!difficultyLevelStrings.empty()) {
            // The level is clamped to the names there are: with three names, level 5 takes index
            // 2.
            const int at =
                std::clamp(round_.PlayedLevel(), 0, static_cast<int>(difficultyLevelStrings.size()) - 1);
            label->SetText(difficultyLevelStrings[static_cast<std::size_t>(at)]);
        }
        label->gameObject().SetActive(!round_.SpecialEventRound() && !round_.levelDataOverridden &&
                                      round_.level != nullptr);
    }
    const int high = round_.HighScore();
    if (engine::ui::Text* label = highscoreLabel.Get()) label->SetText(hud::FormatN0(high));
    // The test is equality, so a round that only ties the high score shows it too; a score of 0
    // does not.
    ShowHighscore(high == targetScore && high > 0);
    if (engine::ui::Text* label = numCargoLabel.Get())
        label->SetText(hud::FormatN0(stats->cargoDeliveredThisRound()));
}

void GameRewardScorePanel::Update() {
    // The min below lands fillTime exactly on fillDuration, which ends the count. OnEnable does
    // not reset fillTime, so enabling again does not replay it.
    if (fillTime >= fillDuration) return;
    fillTime = std::min(fillTime + engine::Time::deltaTime(), fillDuration);
    const float e = engine::Ease(fillEase, fillTime, 0.0f, 1.0f, fillDuration);
    engine::ui::Text* label = scoreLabel.Get();
    if (!label) return;
    const int shown = static_cast<int>(std::nearbyint(e * static_cast<float>(targetScore)));
    // The tick follows changes of the rounded number, not frames: under a linear ease a target of
    // 3 ticks at most three times.
    if (shown == scoreLastUpdate) return;
    ScreenSoundCues::Play(scoreTickSound);
    scoreLastUpdate = shown;
    label->SetText(hud::FormatN0(shown));
}

}  // namespace sy
