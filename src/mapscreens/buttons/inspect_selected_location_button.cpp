/*
 * Passes a tap through a chain of refusals, then activates the tile drawer's state and leaves the
 * camera move to the coroutine runner. Reward box events set and clear a bit in flags that refuses
 * taps, and each newly focused location decides again whether the button's object is active.
 */
#include "mapscreens/buttons/inspect_selected_location_button.h"

#include "core/routines/coroutine_runner.h"
#include "economy/purchase/purchase_price.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "mapscreens/states/state_location_detail.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

void InspectSelectedLocationButton::Start() {
    if (!button.Get()) button = gameObject().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get())
        subscriptions_ += b->onClick.Subscribe([this] { HandleClick(); });
    // The subscription is dropped only in OnDestroy, so a button hidden here still hears the next
    // focus and can come back.
    subscriptions_ += State_LocationDetail::OnLocationFocused.Subscribe(
        [this](MapTileLocation&) { gameObject().SetActive(enableFlags.CheckCondition()); });
    // Reasons are bits, not a count: flags goes from 0 to 1 here, stays 1 if another box starts,
    // and one finished hiding brings it back to 0.
    subscriptions_ += objectives::RewardBoxOpener::OnRewardBoxStartOpening.Subscribe(
        [this](objectives::RewardBoxOpener&) { BlockInteraction(BlockedReason::ContainerUI); });
    subscriptions_ += objectives::ObjectiveRewardSelector::OnContainerRewardWindowFinishedHiding.Subscribe(
        [this] { AllowInteraction(BlockedReason::ContainerUI); });
}

void InspectSelectedLocationButton::OnDestroy() {
    subscriptions_.Clear();
}

bool InspectSelectedLocationButton::HandleClick() {
    if (!IsInteractionAvailable()) return false;
    if (purchaseBarIdle && !purchaseBarIdle()) return false;
    if (economy::PurchasePrice::IsProcessingPurchases()) return false;
    State_LocationDetail* state = detail ? detail() : nullptr;
    if (!state || !state->IsFocused()) return false;
    // Taken before the drawer's state is activated, as the focus need not survive that change. The
    // Ref lets the later callback notice a location that has gone.
    engine::Ref<MapTileLocation> remembered = state->focusedLocation();
    tileDrawerState.ActivateState();
    CoroutineRunner::CallbackThisFrame([remembered] {
        if (MapTileLocation* l = remembered.Get()) l->GoToLocation();
    });
    return true;
}

}  // namespace sy
