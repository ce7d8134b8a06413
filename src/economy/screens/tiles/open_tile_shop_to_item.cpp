/*
 * Drives the way into the tile shop as a chain of simulated clicks run by a routine. Open stores
 * the wanted item and shows this window; WindowDidShow then starts OpenTileStore, which clicks the
 * two buttons, hands the item to the shop screen and hides the window again. The flag
 * isOpeningTileStore_ keeps a second request from starting a second chain, and itemToOpen is read
 * only at the end, so the latest request wins.
 */
#include "economy/screens/tiles/open_tile_shop_to_item.h"

#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"
#include "ui/buttons/keyboard_does_button_click.h"

namespace sy::economy {

void OpenTileShopToItem::Awake() {
    UIWindowCanvas::Awake();
    // Kept active while hidden: it must hear a request at any time.
    keepEnabled = true;
}

void OpenTileShopToItem::Start() {
    isOpeningTileStore_ = false;
    if (TileShopScreen* screen = shop.Get())
        request_ = screen->OnShouldOpenShopToItem.Subscribe(
            [this](const std::shared_ptr<TabbedShopItemData>& item) { Open(item); });
    // A window already showing, because a request came before Start, is left alone.
    if (!IsShowing()) StartHidden();
}

// Destruction in the middle of the routine would leave the keyboard blocked, as the routine's own
// unblocking would not be reached.
void OpenTileShopToItem::OnDestroy() {
    request_ = {};
    if (isOpeningTileStore_) KeyboardDoesButtonClick::UnblockKeyboardInput(OPEN_TILE_SHOP_ANIMATION);
    isOpeningTileStore_ = false;
}

void OpenTileShopToItem::Open(const std::shared_ptr<TabbedShopItemData>& item) {
    if (!item) return;
    itemToOpen = item;
    if (isOpeningTileStore_) return;  // the opening under way takes the newer item
    SnapFadeIn();
}

void OpenTileShopToItem::WindowDidShow() {
    if (opening_.IsSet()) engine::StopRoutine(opening_);
    opening_ = engine::StartRoutine(*this, OpenTileStore());
}

engine::GameObject* OpenTileShopToItem::FindButton(const std::string& tag) {
    for (engine::ui::Button* button : engine::FindObjectsOfType<engine::ui::Button>())
        if (button->gameObject().activeInHierarchy() && button->gameObject().CompareTag(tag))
            return &button->gameObject();
    return nullptr;
}

// The wait comes before the click, and the target is looked up again after it, since the object
// can disappear in between.
engine::Routine OpenTileShopToItem::SimulateClick(engine::Ref<engine::GameObject> target, float wait) {
    co_await engine::WaitSeconds{wait};
    if (engine::GameObject* go = target.Get()) {
        engine::ui::PointerEventData click;
        engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
            go, [&](engine::ui::IPointerClickHandler& h) { h.OnPointerClick(click); });
    }
}

engine::Routine OpenTileShopToItem::OpenTileStore() {
    isOpeningTileStore_ = true;
    if (TileShopScreen* screen = shop.Get()) screen->PreLoadPacks();
    KeyboardDoesButtonClick::BlockKeyboardInput(OPEN_TILE_SHOP_ANIMATION);
    if (engine::GameObject* drawer = FindButton(TILE_DRAWER_BUTTON_TAG))
        co_await SimulateClick(drawer, PromoButtonTweenDuration);
    // Looked up only after the drawer was clicked: FindButton passes over inactive objects, so a
    // button that the drawer brings up could not be found earlier.
    engine::GameObject* shopButton = FindButton(TILE_SHOP_BUTTON_TAG);
    if (shopButton) co_await SimulateClick(shopButton, TimeBetweenButtonPresses);
    isOpeningTileStore_ = false;
    // Taken after the waits, so an item that Open stored during them is the one shown. From here
    // to the end the routine does not wait again.
    const std::shared_ptr<TabbedShopItemData> item = std::move(itemToOpen);
    itemToOpen.reset();
    // With no shop button the state is opened directly. With one, its click was the opening, and
    // the screen is only moved to the item, provided it is active by now.
    if (TileShopScreen* screen = shop.Get()) {
        if (!shopButton) {
            // Nothing on screen leads to the shop: its state is opened directly, at the item.
            screen->OpenStateAtItem(item);
        } else if (screen->isActiveAndEnabled() && item) {
            screen->SnapToItem(*item);
        }
    }
    KeyboardDoesButtonClick::UnblockKeyboardInput(OPEN_TILE_SHOP_ANIMATION);
    // Forgotten before the window hides, so the next WindowDidShow does not try to stop this
    // finished routine.
    opening_ = {};
    SnapFadeOut();
}

}  // namespace sy::economy
