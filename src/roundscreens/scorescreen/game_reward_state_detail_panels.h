#pragma once
// GameRewardStateDetailPanels: a panel of the score screen that the screen tells, in its list's order, that
// it has begun.
#include "engine/object/component.h"

namespace sy {

struct ScoreScreenRound;

class GameRewardStateDetailPanels : public engine::Behaviour {
  public:
    virtual void OnGameRewardStateBegan(const ScoreScreenRound&) {}
};

}  // namespace sy
