#pragma once
// GameRewardCyclingStarCount: the round's stars in one place, alternating between the share collected
// ("80%") and the count ("4/5"), on the rhythm of its label cycle. The cycle waits for the stars: a round
// without them (a special event's) never shows either.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy {

class CyclingLabels;

class GameRewardCyclingStarCount : public engine::Behaviour {
  public:
    engine::Ref<CyclingLabels> labelCycle;
    engine::Ref<engine::ui::Text> percentLabel;
    engine::Ref<engine::ui::Text> starCountLabel;
    /// {0} stars collected, {1} placed.
    std::string starCountFormat = "{0}/{1}";

    /// Writes both labels for `stars` of `total` (0 % when none were placed) and starts them alternating.
    void InitialiseWithStars(int stars, int total);
};

}  // namespace sy
