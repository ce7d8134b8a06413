#pragma once
// OpenTileShopToItem: opens the tile shop at one of its items as a player would, by pressing the map's
// tile-drawer and tile-shop buttons in turn (found in the scene by their tags), then shows that item's page.
// While it works the window lies over the screen, catching touches, and the keyboard's button presses are
// held back. The buttons are optional: without a tile-shop button in the scene the shop's state is opened
// directly, so a request is never lost.
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "ui/windows/ui_window_canvas.h"

namespace engine {
class GameObject;
}

namespace sy::economy {

class TabbedShopItemData;
class TileShopScreen;

class OpenTileShopToItem : public UIWindowCanvas {
  public:
    /// The tags of the buttons pressed on the way to the shop.
    static constexpr const char* TILE_DRAWER_BUTTON_TAG = "TileDrawerButton";
    static constexpr const char* TILE_SHOP_BUTTON_TAG = "TileShopButton";

    engine::Ref<TileShopScreen> shop;
    std::shared_ptr<TabbedShopItemData> itemToOpen;
    /// Seconds before the drawer button is pressed, and between that and the shop button's press.
    float PromoButtonTweenDuration = 0.0f;
    float TimeBetweenButtonPresses = 0.0f;

    /// True while the shop is being opened.
    bool IsOpeningTileStore() const { return isOpeningTileStore_; }
    /// Shows the window and starts opening the shop at the item.
    void Open(const std::shared_ptr<TabbedShopItemData>& item);

    /// The first button object in the scene, active and carrying the tag; none when there is none.
    static engine::GameObject* FindButton(const std::string& tag);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void WindowWillShow() override {}
    void WindowDidShow() override;
    void WindowWillHide() override {}
    void WindowDidHide() override {}

  private:
    engine::Routine OpenTileStore();
    /// Waits, then sends one pointer click to the object (gone by then: nothing).
    engine::Routine SimulateClick(engine::Ref<engine::GameObject> target, float wait);

    bool isOpeningTileStore_ = false;
    engine::Subscription request_;
    engine::RoutineHandle opening_;
};

}  // namespace sy::economy
