#pragma once
// GameRewardToggleManager: the score screen's tabs when the screen begins: a special-event round (a level
// without a leaderboard) locks the tabs it has nothing for, a new high score marks the score tab and a
// round that unlocks the city's next level marks the star tab.
#include <vector>

#include "engine/object/ref.h"
#include "roundscreens/scorescreen/game_reward_state_detail_panels.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace sy {

class GameRewardToggleManager : public GameRewardStateDetailPanels {
  public:
    std::vector<engine::Ref<engine::ui::Button>> togglesToDisableInSpecialEvents;
    engine::Ref<engine::GameObject> highScoreNotifyBadge;
    engine::Ref<engine::GameObject> allStarsLevelUnlockedNotifyBadge;
    /// The city's number of levels less one.
    int cityMaxLevel = 0;

    void OnGameRewardStateBegan(const ScoreScreenRound& round) override;
    /// All stars of a level below the city's last: the round opens the next level.
    static bool ShouldUnlockNewDifficulty(const ScoreScreenRound& round, int cityMaxLevel);
};

}  // namespace sy
