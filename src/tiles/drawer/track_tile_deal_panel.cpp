/*
 * Takes a deal, fills the labels and the tile container from it and passes a click on to the
 * deal's purchase. Tiles are blocked and lose their colliders while on show, and ClearTiles undoes
 * both before the container lets them go, so it has to run before the stacks are destroyed. The
 * button can be pressed only while a deal is set.
 */
#include "tiles/drawer/track_tile_deal_panel.h"

#include <chrono>

#include "economy/purchase/purchase_price.h"
#include "economy/purchase/scene_purchases.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "tiles/bags/tabbed_shop_item_data_tiles.h"
#include "tiles/drawer/track_tile_container_ui.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "ui/localisation/language/duration.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

void TrackTileDealPanel::Start() {
    if (engine::ui::Button* button = purchaseButton.Get()) {
        // The handler captures this; OnDestroy resets click_ so that the button cannot call a
        // destroyed panel.
        click_ = button->onClick.Subscribe([this] { AttemptPurchase(); });
        // The deal may be set before or after Start, so both places bring the button up to date.
        button->SetInteractable(IsInitialised());
    }
}

void TrackTileDealPanel::InitialiseWithDeal(std::shared_ptr<TabbedShopItemData_TileDeal> deal) {
    gameObject().SetActive(true);
    tileDeal = std::move(deal);
    if (engine::ui::Button* button = purchaseButton.Get()) button->SetInteractable(IsInitialised());
    // Without a deal the panel is shown with its button off, and the texts and tiles are not
    // touched.
    if (!tileDeal) return;
    const double seconds = std::chrono::duration<double>(tileDeal->GetTimeRemaining()).count();
    if (engine::ui::Text* label = timeRemainingLabel.Get())
        label->SetText(Localisation::Format(
            timeRemainingFormat, {Localisation::GetFormattedTime(Duration::FromSeconds(seconds))}));
    if (engine::ui::Text* price = priceLabel.Get()) price->SetText(tileDeal->GetFormattedPrice());
    ShowDeal(tileDeal->GetTodaysDailyDeal());
}

void TrackTileDealPanel::ShowDeal(const std::vector<TileValueDefinition>& tiles) {
    TrackTileContainerUI* container = tileUI.Get();
    if (!container) return;
    ClearTiles();
    // For a deal of A, A, B the first A creates a tile, the second raises that stack's count to 2,
    // and B creates another tile.
    for (const TileValueDefinition& t : tiles) {
        if (!t.tile) continue;
        // One tile object per kind: a stack that shows the kind already only counts one more, so no
        // display tile goes back to the shared pool carrying the shop's blocks.
        if (TrackTileDrawerSlot* slot = container->GetDrawerSlotForTile(*t.tile, t.value);
            slot && slot != container->openSlot.Get() && slot->FirstTile()) {
            slot->AddTiles(*slot->FirstTile(), 1);
            continue;
        }
        TrackTilePiece& tile = TrackTileBank::CreateTile(t.tile, t.value);
        // ClearTiles must lift the block with this same reason.
        tile.BlockInteraction(InteractionBlockReason::SHOP_TILE);
        // Shown, not handled: the pointer goes through it to the map.
        for (engine::Collider* c : tile.gameObject().GetComponentsInChildren<engine::Collider>(true))
            c->SetEnabled(false);
        container->AddTile(tile);
    }
}

void TrackTileDealPanel::ClearTiles() {
    TrackTileContainerUI* container = tileUI.Get();
    if (!container) return;
    // The shown tiles go back to the pool as any other tile: handled again and hit by the pointer.
    for (TrackTileDrawerSlot* slot : container->slots())
        if (TrackTilePiece* tile = slot->FirstTile()) {
            tile->UnblockInteraction(InteractionBlockReason::SHOP_TILE);
            for (engine::Collider* c : tile->gameObject().GetComponentsInChildren<engine::Collider>(true))
                c->SetEnabled(true);
        }
    // Last, because the stacks are needed above to reach their tiles.
    container->RemoveAllTilesFromContainer();
}

void TrackTileDealPanel::AttemptPurchase() {
    if (!tileDeal) return;
    if (economy::PurchasePrice::IsProcessingPurchases()) {
        engine::Log::Warning(
            "{0}.AttemptPurchase({1}) - Can't make purchase while other purchases are active",
            gameObject().name, tileDeal->name);
        return;
    }
    // The answer can come after the panel is destroyed, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<TrackTileDealPanel> self(this);
    tileDeal->AttemptPurchase(
        [self](bool success) {
            TrackTileDealPanel* panel = self.Get();
            // A failed purchase leaves the tiles and the button in place for another try.
            if (!panel || !success) return;
            panel->ClearTiles();
            panel->gameObject().SetActive(false);
        },
        &transform(), nullptr,
        economy::ScenePurchases::AdvertsOf(*this));  // a deal gives tiles, never a container
}

}  // namespace sy
