/*
 * Builds a row of token slots and passes pickups, losses and salvages on to them. Pickups come
 * from the round found in Start, losses and salvages from the stats given to Bind. tokensLost
 * joins the last two: a loss sets it, a salvage uses it to walk the slots again and puts it back
 * to -1.
 */
#include "roundscreens/hud/tokens/round_tokens_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "round/assembly/round_context.h"
#include "round/pickups/pickup.h"
#include "round/pickups/pickup_kinds.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/hud/tokens/round_token_element.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundTokensPanel);

void RoundTokensPanel::Start() {
    engine::Transform* parent = parentPanel.Get();
    // A missing parent or prefab leaves the row empty, which Slot answers with null.
    for (int i = 0; i < maximumTokensToDisplay && parent && roundTokenPrefab; ++i) {
        engine::GameObject& made = engine::Instantiate(*roundTokenPrefab, parent);
        RoundTokenElement* slot = made.GetComponent<RoundTokenElement>();
        // Further copies of the same prefab would lack the element too, so the loop ends here.
        if (!slot) {
            engine::Destroy(&made);
            break;
        }
        slot->Setup();
        slot->Hide();
        made.SetActive(false);
        tokenElements.emplace_back(slot);
    }
    if (RoundContext* round = RoundContext::Of(*this)) {
        subscriptions_ += round->pickups().OnPickedUpToken.Subscribe([this](Train&, Pickup& pickup) {
            if (dynamic_cast<RoundCurrencyPickup*>(&pickup)) OnTokenPickedUp();
        });
    }
}

void RoundTokensPanel::Bind(LevelStats& stats) {
    // Binding again replaces the earlier stats; the separate set keeps the pickup subscription
    // alive.
    statsSubscriptions_.Clear();
    statsSubscriptions_ +=
        stats.OnLostCollectedCargo.Subscribe([this](LevelStats& s) { OnLostCollectedCargo(s); });
    statsSubscriptions_ += stats.OnReclaimLostCargo.Subscribe([this](LevelStats&) { OnReclaimLostCargo(); });
}

void RoundTokensPanel::OnDestroy() {
    subscriptions_.Clear();
    statsSubscriptions_.Clear();
}

// With 5 slots, an index of 5 or more gives the last slot and a negative one the first. The empty
// check must come first, since std::clamp needs an upper bound no lower than 0 here.
RoundTokenElement* RoundTokensPanel::Slot(int index) const {
    if (tokenElements.empty()) return nullptr;
    const int at = std::clamp(index, 0, static_cast<int>(tokenElements.size()) - 1);
    return tokenElements[static_cast<std::size_t>(at)].Get();
}

void RoundTokensPanel::OnTokenPickedUp() {
    if (RoundTokenElement* slot = Slot(tokensCollected)) {
        slot->gameObject().SetActive(true);
        slot->Collected();
    }
    // Counts on past the last slot, because the lost share is taken from the full number of
    // tokens.
    ++tokensCollected;
}

void RoundTokensPanel::OnLostCollectedCargo(const LevelStats& stats) {
    // A second loss before a salvage is ignored, which keeps the count that the salvage needs.
    if (tokensLost >= 0 || tokenElements.empty()) return;
    // Rounds up: 3 tokens at a multiplier of 0.5 lose 2, so slots 2 and 1 fall. tokensCollected
    // itself is not reduced.
    tokensLost =
        static_cast<int>(std::ceil(stats.TokenLossMultiplier() * static_cast<float>(tokensCollected)));
    // With 8 tokens in 5 slots the walk starts at slot 4. Losing 6 asks for 4 down to -1; the -1
    // clamps to slot 0, which is already falling and ignores the repeat.
    const int top = std::clamp(tokensCollected - 1, 0, static_cast<int>(tokenElements.size()) - 1);
    for (int i = 0; i < tokensLost; ++i)
        if (RoundTokenElement* slot = Slot(top - i)) slot->LostToken();
}

void RoundTokensPanel::OnReclaimLostCargo() {
    if (tokensLost < 0) return;
    // Gives the same starting slot as the loss while tokensCollected is unchanged; the inner max
    // keeps the clamp valid for an empty row.
    const int top =
        std::clamp(tokensCollected - 1, 0, std::max(0, static_cast<int>(tokenElements.size()) - 1));
    for (int i = 0; i < tokensLost; ++i)
        if (RoundTokenElement* slot = Slot(top - i)) slot->Recollected();
    tokensLost = -1;
}

}  // namespace sy
