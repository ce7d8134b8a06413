#include "roundscreens/scorescreen/game_reward_cycling_star_count.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/ui/text/text.h"
#include "roundscreens/scorescreen/star_medal_city.h"
#include "ui/labels/cycling_labels.h"
#include "ui/localisation/language/localised_format.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardCyclingStarCount);

void GameRewardCyclingStarCount::InitialiseWithStars(int stars, int total) {
    const int percent = total > 0 ? std::clamp(StarPercentage(stars, total), 0, 100) : 0;
    if (engine::ui::Text* label = percentLabel.Get()) label->SetText(std::to_string(percent) + "%");
    if (engine::ui::Text* label = starCountLabel.Get())
        label->SetText(LocalisedFormat::Format(starCountFormat, {stars, total}));
    if (CyclingLabels* cycle = labelCycle.Get()) {
        // One of the two at once from here on: they share their place.
        cycle->ShowLabelGroupA(CycleWantsGroupA(cycle->cycleTime));
        cycle->SetAllowCycle(true);
    }
}

}  // namespace sy
