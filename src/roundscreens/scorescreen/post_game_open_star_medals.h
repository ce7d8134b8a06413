#pragma once
// PostGameOpenStarMedals: after a round that collected every star of a level below the city's last, the
// score screen opens on its star medals tab, where the won medal and the level it opens are shown.
#include "engine/object/ref.h"
#include "roundscreens/scorescreen/game_reward_state_detail_panels.h"

namespace sy {

class GameRewardView;

class PostGameOpenStarMedals : public GameRewardStateDetailPanels {
  public:
    engine::Ref<GameRewardView> view;
    /// The city's number of levels less one.
    int cityMaxLevel = 0;

    void OnGameRewardStateBegan(const ScoreScreenRound& round) override;
};

}  // namespace sy
