/*
 * Decides when the Wood and Iron quick-trade buttons show and passes their clicks to the trade
 * queue. Awake finds the trade window and subscribes to window, drawer and queue events, each of
 * which ends in CheckButtons. That method works everything out again from the current state, so
 * the order of events doesn't matter. Start binds the clicks, and one subscription set holds all
 * the callbacks until destruction because they capture this.
 */
#include "tiles/trader/map_tile_trade_quick_trade_buttons.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_trader_queue.h"

namespace sy {

void MapTileTradeQuickTradeButtons::Awake() {
    if (!tradeWindow) tradeWindow = GetComponent<MapTileTradeWindow>();
    // Falls back to the scene's Canvas/TileTradePanel. If that fails too, tileTrader_ stays null
    // and ShouldShow judges by the drawer alone.
    if (!tradeWindow)
        if (engine::World* world = engine::World::Current())
            if (engine::GameObject* canvas = world->Find("Canvas"))
                if (engine::Transform* panel = canvas->transform().Find("TileTradePanel"))
                    tradeWindow = panel->GetComponent<MapTileTradeWindow>();
    if (MapTileTradeWindow* window = tradeWindow.Get()) {
        subscriptions_ += window->OnLoadedTileTrader.Subscribe([this](MapTileTrader& trader) {
            tileTrader_ = &trader;
            CheckButtons();
        });
        subscriptions_ += window->OnWindowWillShowChildren.Subscribe([this] { CheckButtons(); });
    }
    subscriptions_ += TrackTileDrawer::OnNewTileAddedToDrawer.Subscribe([this] { CheckButtons(); });
    subscriptions_ += TrackTileDrawer::OnTilePlaced.Subscribe([this] { CheckButtons(); });
    subscriptions_ += MapTileTradeWindow::OnBeganTileTrade.Subscribe([this] { CheckButtons(); });
    subscriptions_ += MapTileTradeWindow::OnFinishedTradingTiles.Subscribe([this] { CheckButtons(); });
    subscriptions_ += TileTraderQueue::OnTraderQueueUpdated.Subscribe([this] { CheckButtons(); });
    if (engine::ui::Button* alloy = alloyTradeButton.Get()) alloy->gameObject().SetActive(false);
}

void MapTileTradeQuickTradeButtons::Start() {
    const auto bind = [this](engine::Ref<engine::ui::Button>& ref, TileValue value) {
        if (engine::ui::Button* button = ref.Get())
            subscriptions_ += button->onClick.Subscribe([this, value] {
                // The queue is looked up at the click, not at binding, so a click without a living
                // queue does nothing.
                if (TileTraderQueue* queue = tileTraderQueue.Get()) queue->DoBulkTradeTiles(value);
            });
    };
    bind(woodTradeButton, TileValue::Wood);
    bind(ironTradeButton, TileValue::Iron);
    bind(alloyTradeButton, TileValue::Alloy);
    CheckButtons();
}

bool MapTileTradeQuickTradeButtons::ShouldShow(TileValue value) const {
    if (value == TileValue::Alloy || value == TileValue::Platinum) return false;
    const TileTraderQueue* queue = tileTraderQueue.Get();
    if (queue && queue->IsProcessingQueue()) return false;
    const TrackTileDrawer* drawer = MapContext::DrawerOf(*this);
    // A missing drawer counts as zero tiles, which hides the button under both rules below.
    const int inDrawer = drawer ? drawer->GetTileCount(value) : 0;
    const MapTileTrader* trader = tileTrader_.Get();
    if (trader && trader->gameObject().activeInHierarchy()) {
        const int open = trader->CountOpenSlots();
        // The drawer must fill every open slot: with three open, three Iron tiles show the Iron
        // button and two don't. Once a slot is filled, the value must also match the trader's
        // current tier.
        return open >= 1 && inDrawer >= open &&
               (!trader->IsAnySlotsFull() || trader->GetCurrentTileValueTier() == value);
    }
    return inDrawer > 4;
}

void MapTileTradeQuickTradeButtons::CheckButton(engine::ui::Button& button, TileValue value) {
    const bool show = ShouldShow(value);
    button.gameObject().SetActive(show);
    button.SetInteractable(show);
}

void MapTileTradeQuickTradeButtons::CheckButtons() {
    const PlayerDataStore* save = ActiveSave();
    const bool active = save && save->tutorialProgress.IsSet(requireConditionToActivate);
    // Set only on a difference, because OnEnable calls CheckButtons again. The subscriptions
    // outlast deactivation, so a later event can switch the object back on.
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
    if (!active) return;
    if (engine::ui::Button* wood = woodTradeButton.Get()) CheckButton(*wood, TileValue::Wood);
    if (engine::ui::Button* iron = ironTradeButton.Get()) CheckButton(*iron, TileValue::Iron);
}

// Six tiles of one value are needed; five Wood and five Iron together still answer false.
bool MapTileTradeQuickTradeButtons::CanExecuteQuickTrade(const TrackTileDrawer* drawer) {
    return drawer && (drawer->GetTileCount(TileValue::Wood) > 5 || drawer->GetTileCount(TileValue::Iron) > 5);
}

}  // namespace sy
