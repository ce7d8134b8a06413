/*
 * Counts the round's token pickups itself, one per event, and writes the new number straight to
 * the label.
 */
#include "roundscreens/hud/counters/pickups_collected_view.h"

#include <string>

#include "engine/assets/type_registry.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/pickups/pickup.h"

namespace sy {

SY_REGISTER_COMPONENT(PickupsCollectedView);

void PickupsCollectedView::Start() {
    if (engine::ui::Text* label = valueLabel.Get()) label->SetText("0");
}

void PickupsCollectedView::OnEnable() {
    RoundContext* round = RoundContext::Of(*this);
    if (!round) return;
    picked_ = round->pickups().OnPickedUpToken.Subscribe([this](Train&, Pickup&) {
        // Counted before the label is looked up, so the number stays right even without a label.
        // Disabling the view ends the subscription but keeps the count, which goes on from there
        // when the view is enabled again.
        ++numCollected;
        if (engine::ui::Text* label = valueLabel.Get()) label->SetText(std::to_string(numCollected));
    });
}

void PickupsCollectedView::OnDisable() {
    picked_ = {};
}

}  // namespace sy
