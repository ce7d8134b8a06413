// The named game events heard from the tile drawer, the tab views, the bridges, the collision sparks, the
// disconnected-city indicator, the salvage window and the shop: each source raised once, each name's hook
// hears it (and the shop's names only for their kind of item).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "economy/currency/currency.h"
#include "economy/shop/tabbed_shop_item_data_currency.h"
#include "engine/object/game_object.h"
#include "objectives/shop/tabbed_shop_item_data_pack.h"
#include "presentation/events/game_event_sources.h"
#include "presentation/events/notify_on_event.h"
#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "tiles/bags/tabbed_shop_item_data_tiles.h"
#include "tiles/bags/track_tile_weightings.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "trains/feedback/emit_particles_on_train_collision.h"
#include "trains/trains_round.h"
#include "ui/tabs/custom_tab_view.h"

namespace {

using E = sy::NotifyOnEvent::EventName;

class ShopAndMapEventSourcesTest : public testing_support::EngineTest {};

TEST_F(ShopAndMapEventSourcesTest, EachSourceIsHeardByItsName) {
    engine::GameObject& go = engine::GameObject::Create("Sources");
    sy::TileBridge& bridge = go.AddComponent<sy::TileBridge>();
    sy::EmitParticlesOnTrainCollision& sparks = go.AddComponent<sy::EmitParticlesOnTrainCollision>();
    const std::pair<E, std::function<void()>> cases[] = {
        {E::OnTilePlaced, [] { sy::TrackTileDrawer::OnTilePlaced.Invoke(); }},
        {E::OnPanelSwiped, [] { sy::CustomTabView::StaticOnPanelMoved().Invoke(); }},
        {E::OnPlacedBridge, [&] { sy::TileBridgeController::OnGhostBridgeReadyToCommit.Invoke(bridge); }},
        {E::OnPreBuildBridge, [&] { sy::TileBridgeController::OnGhostBridgeAskToCommit.Invoke(bridge); }},
        {E::OnBuiltBridge, [&] { sy::TileBridgeController::OnGhostBridgeCommitted.Invoke(bridge); }},
        {E::CloseCollisionSparks, [&] { testing_support::PlayedRound().parts.OnBeginSparks.Invoke(sparks); }},
        // Raised by the map's disconnected-city indicator and the round's salvage window.
        {E::OnLocationDisconnected, [] { sy::GameEventSources::LocationDisconnected.Invoke(); }},
        {E::OnCargoSalvaged, [] { sy::GameEventSources::CargoSalvageBegun.Invoke(); }},
    };
    for (const auto& [name, raise] : cases) {
        sy::NotifyOnEvent hook;
        int calls = 0;
        hook.StartListening(name, [&] { ++calls; });
        raise();
        EXPECT_EQ(calls, 1) << *sy::NotifyOnEvent::Name(name);
    }
}

TEST_F(ShopAndMapEventSourcesTest, ShopNamesHearOnlyTheirKindOfItem) {
    auto ironBag = std::make_shared<sy::TrackTileWeightings>();
    ironBag->valueOfTiles = sy::TileValue::Iron;
    sy::TabbedShopItemData_Tiles tiles;
    tiles.tilesPurchased = {ironBag};
    sy::economy::TabbedShopItemData_Currency tokens;
    tokens.baseCurrencyOnPurchased = {sy::economy::Currency::Tokens(), 50};
    sy::TabbedShopItemData_Train train;

    struct Case {
        E name;
        int tiles, tokens, train;  // calls expected for each purchase
    };
    const Case cases[] = {
        {E::OnPurchasedTiles, 1, 0, 0},
        {E::OnPurchasedIronTiles, 1, 0, 0},
        {E::OnPurchasedWoodTiles, 0, 0, 0},
        {E::OnPurchasedPlatinumTiles, 0, 0, 0},
        {E::OnPurchasedTokens, 0, 1, 0},
        {E::OnPurchasedCoins, 0, 0, 0},
        {E::OnPurchasedTrain, 0, 0, 1},
        // No shipment service runs here: no train is owned, so the numbered names stay silent.
        {E::OnPurchasedTrain1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        sy::NotifyOnEvent hook;
        int calls = 0;
        hook.StartListening(c.name, [&] { ++calls; });
        const std::string name(*sy::NotifyOnEvent::Name(c.name));
        sy::economy::TabbedShopItemData::OnPurchasedItem.Invoke(tiles);
        EXPECT_EQ(calls, c.tiles) << name << " (tiles)";
        sy::economy::TabbedShopItemData::OnPurchasedItem.Invoke(tokens);
        EXPECT_EQ(calls, c.tiles + c.tokens) << name << " (tokens)";
        sy::economy::TabbedShopItemData::OnPurchasedItem.Invoke(train);
        EXPECT_EQ(calls, c.tiles + c.tokens + c.train) << name << " (train)";
    }
}

}  // namespace
