/*
 * Sends a press through the shared network gate and then to the store review hook.
 */
#include "roundscreens/settings/settings_leave_review_button.h"

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "roundscreens/settings/settings_network_gate.h"

namespace sy {

void Settings_LeaveReviewButton::HandlePressed() {
    // When the network is missing the gate has already shown its alert, so a refusal needs no
    // further message.
    if (!settings_network_gate::MayUseNetworkNow()) return;
    if (const auto& review = UIPlatformHooks::Get().openStoreReview) review();
}

void Settings_LeaveReviewButton::Start() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) pressed_ = b->onClick.Subscribe([this] { HandlePressed(); });
}

}  // namespace sy
