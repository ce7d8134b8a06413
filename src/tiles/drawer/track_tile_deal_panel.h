#pragma once
// TrackTileDealPanel: today's tile deal on a shop panel: the deal's tiles in a tile container, the time left
// until the deal changes and a button that buys it. Bought, the container empties and the panel goes.
// Create lays out a panel of its own (a title, the tiles, the time left and a priced buy button), hidden
// until a deal is set.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace sy {

class TabbedShopItemData_TileDeal;
class TrackTileContainerUI;

class TrackTileDealPanel : public engine::Behaviour {
  public:
    engine::Ref<TrackTileContainerUI> tileUI;
    /// The time left until the deal changes, written into the format of `timeRemainingFormat` as {0}.
    engine::Ref<engine::ui::Text> timeRemainingLabel;
    std::string timeRemainingFormat = "UI_TileDeal_TimeLeft";
    engine::Ref<engine::ui::Button> purchaseButton;
    /// The buy button's price text, when the panel shows one.
    engine::Ref<engine::ui::Text> priceLabel;
    std::shared_ptr<TabbedShopItemData_TileDeal> tileDeal;

    static constexpr float WIDTH = 330.0f;
    static constexpr float HEIGHT = 190.0f;
    /// A panel under `parent` (a canvas), anchored at `anchor` and placed at `position` from it; inactive.
    static TrackTileDealPanel& Create(engine::Transform& parent, engine::Vector2 anchor,
                                      engine::Vector2 position);

    bool IsInitialised() const { return tileDeal != nullptr; }
    void InitialiseWithDeal(std::shared_ptr<TabbedShopItemData_TileDeal> deal);
    /// The tiles, blocked from input, in the container (emptied first).
    void ShowDeal(const std::vector<TileValueDefinition>& tiles);
    void ClearTiles();
    void AttemptPurchase();

  protected:
    void Start() override;
    void OnDestroy() override { click_.Reset(); }

  private:
    engine::Subscription click_;
};

}  // namespace sy
