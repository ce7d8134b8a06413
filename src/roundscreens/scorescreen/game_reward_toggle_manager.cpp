/*
 * Sets the tab buttons and their two badges once, from the round's results, when the score screen
 * calls OnGameRewardStateBegan. Buttons are only ever disabled here, while each badge is switched
 * on or off.
 */
#include "roundscreens/scorescreen/game_reward_toggle_manager.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/scorescreen/score_screen_round.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardToggleManager);

bool GameRewardToggleManager::ShouldUnlockNewDifficulty(const ScoreScreenRound& round, int cityMaxLevel) {
    const LevelStats* stats = round.stats.Get();
    // Without stats nothing unlocks. With a cityMaxLevel of 3, levels 0 to 2 can open a next level
    // and level 3 cannot.
    return stats && stats->DidAchieveAllStars(true) && round.PlayedLevel() < cityMaxLevel;
}

void GameRewardToggleManager::OnGameRewardStateBegan(const ScoreScreenRound& round) {
    if (round.SpecialEventRound())
        for (const auto& ref : togglesToDisableInSpecialEvents)
            if (engine::ui::Button* toggle = ref.Get()) toggle->SetInteractable(false);
    if (engine::GameObject* badge = highScoreNotifyBadge.Get()) badge->SetActive(round.DidAchieveHighScore());
    if (engine::GameObject* badge = allStarsLevelUnlockedNotifyBadge.Get())
        badge->SetActive(ShouldUnlockNewDifficulty(round, cityMaxLevel));
}

}  // namespace sy
