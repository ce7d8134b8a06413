/*
 * Picks the tab as the reward state begins: SelectTab gets true only when stats exist,
 * DidAchieveAllStars(true) holds and the played level is below cityMaxLevel; without a view
 * nothing happens.
 */
#include "roundscreens/scorescreen/post_game_open_star_medals.h"

#include "engine/assets/type_registry.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/scorescreen/game_reward_view.h"

namespace sy {

SY_REGISTER_COMPONENT(PostGameOpenStarMedals);

void PostGameOpenStarMedals::OnGameRewardStateBegan(const ScoreScreenRound& round) {
    GameRewardView* screen = view.Get();
    if (!screen) return;
    const LevelStats* stats = round.stats.Get();
    const bool open = stats && stats->DidAchieveAllStars(true) && round.PlayedLevel() < cityMaxLevel;
    screen->SelectTab(open);
}

}  // namespace sy
