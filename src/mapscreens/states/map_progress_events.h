#pragma once
// MapProgressEvents: moments of the map's progress screens that other map states follow. The reward-box
// runner raises OnRewardFinished when its state ends; the location level-up manager raises
// OnEndLevelUpAnimation after each level-up animation. The location detail clears its reward block and the
// map's tutorial runner runs its bridge-tutorial checks on them.
#include "engine/event/event.h"

namespace sy {

struct MapProgressEvents {
    static inline engine::Event<> OnRewardFinished;
    static inline engine::Event<> OnEndLevelUpAnimation;
};

}  // namespace sy
