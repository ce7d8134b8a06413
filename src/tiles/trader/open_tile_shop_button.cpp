/*
 * Opens the tile shop from two buttons that differ in how they are held back. The edit mode's
 * button switches its interactable state on map events and checks the same conditions again when
 * pressed. The map's other button listens to no gates and checks for a tutorial only at the press.
 * Both read their gates through the context given to JoinMap, and the first can also find one
 * itself in Start.
 */
#include "tiles/trader/open_tile_shop_button.h"

#include "economy/screens/tiles/open_tile_shop_to_item.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/windows/simple_state.h"

namespace sy {

namespace {

// A reference without a state counts as unfocused, which blocks the button.
bool HasFocus(const SimpleStateRef& ref) {
    const SimpleState* s = ref.state();
    return s && s->focused();
}

}  // namespace

void OpenTileShopButton::Start() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) subscriptions_ += b->onClick.Subscribe([this] { OnClicked(); });
    // A context handed over by JoinMap takes precedence over the lookup. The edit session is
    // subscribed here alone, from the context known at this point.
    if (!map_.Get()) map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get())
        subscriptions_ +=
            map->editSession.OnEnterEditLayoutMode.Subscribe([this] { UpdateInteractability(true); });
}

// Dropping the earlier gate subscriptions first lets the button join again without answering twice
// or listening to the old map.
void OpenTileShopButton::JoinMap(MapContext& context) {
    map_ = &context;
    mapSubscriptions_.Clear();
    // The validity passed with the cost is ignored: an invalid layout does not close the shop.
    mapSubscriptions_ +=
        context.screenGates.OnLayoutCostUpdated.Subscribe([this](bool) { UpdateInteractability(true); });
    mapSubscriptions_ +=
        context.screenGates.OnTutorialStepStarted.Subscribe([this] { UpdateInteractability(true); });
}

// The second argument of each question is the harmless answer, so a gate nobody has set does not
// block. The edit mode's focus is required regardless.
bool OpenTileShopButton::IsBlockedByTutorialOrBridge() const {
    const MapScreenGates& gates = MapContext::GatesOf(map_.Get());
    if (alsoDisableDuringTutorials && gates.IsMapTutorialRunning()) return true;
    if (MapScreenGates::Ask(gates.bridgeWaitingToCommit, false)) return true;
    if (!MapScreenGates::Ask(gates.allBridgesCommitted, true)) return true;
    return !HasFocus(editMode);
}

void OpenTileShopButton::UpdateInteractability(bool isGood) {
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(isGood && !IsBlockedByTutorialOrBridge());
}

// Conditions are checked again because a drag may have begun since the last update. A refused
// press also switches the button off until a later update finds it free.
void OpenTileShopButton::OnClicked() {
    if (IsBlockedByTutorialOrBridge() || TileDropArea::AreAnyTilesBeingDragged()) {
        if (engine::ui::Button* b = button.Get()) b->SetInteractable(false);
        return;
    }
    state.ActivateState();
    if (snapToItemWhenPressed) OnSnapToShopItem.Invoke(*snapToItemWhenPressed);
}

void OpenTileShopFromMapButton::JoinMap(MapContext& context) {
    map_ = &context;
}

void OpenTileShopFromMapButton::Start() {
    // An opening of the shop at an item presses this button when it is on screen.
    if (gameObject().CompareTag("Untagged"))
        gameObject().tag = economy::OpenTileShopToItem::TILE_SHOP_BUTTON_TAG;
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) click_ = b->onClick.Subscribe([this] { OnClicked(); });
}

bool OpenTileShopFromMapButton::IsBlockedByTutorialOrBridge() const {
    return alsoDisableDuringTutorials && MapContext::GatesOf(map_.Get()).IsMapTutorialRunning();
}

// A blocked press is dropped without greying the button out, so it works again as soon as the
// tutorial ends.
void OpenTileShopFromMapButton::OnClicked() {
    if (IsBlockedByTutorialOrBridge()) return;
    state.ActivateState();
}

}  // namespace sy
