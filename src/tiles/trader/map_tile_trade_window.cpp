/*
 * Runs the trade window from loading its trader to settling the trade. WindowDidShow reuses a
 * loaded trader or requests the template, whose arrival leads through CreateTrader to
 * InitaliseTrader. From then on the trader's events update the buttons and close the window.
 * Saving is blocked from WindowWillShow until WindowWillHide, and both hiding and destroying the
 * window finish a running trade first.
 */
#include "tiles/trader/map_tile_trade_window.h"

#include "core/data/resource_reference_async.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "playerdata/player_progression.h"
#include "tiles/map_context.h"
#include "tiles/tile_sounds.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_trader_builder.h"
#include "tiles/trader/tile_trader_data.h"
#include "tiles/trader/tile_trading_machine.h"
#include "tiles/trader/track_tile_recipes.h"
#include "tiles/trader/trade_ledger.h"

namespace sy {

namespace {

void BlockSaving(bool block) {
    // Without loaded progression there is nothing to block. Both calls name the same reason, so
    // the release matches the block.
    if (!PlayerProgression::IsLoaded()) return;
    if (block)
        PlayerProgression::instance()->BlockSavingOfPlayerData(PlayerProgression::RUNNING_TILE_TRADER);
    else
        PlayerProgression::instance()->UnblockSavingOfPlayerData(PlayerProgression::RUNNING_TILE_TRADER);
}

}  // namespace

void MapTileTradeWindow::LoadTrader() {
    if (engine::GameObject* spinner = loadingSpinner.Get()) spinner->SetActive(true);
    // Cancels a countdown still pending from LoadTraderAsync, so that Update doesn't load again.
    loadFrames_ = -1;
    // Must come before Load, or a template delivered during that call would go unheard.
    ListenForTemplate();
    tileTraderRef.Load();
    if (!IsTraderLoaded()) HandleOnResourceLoaded(tileTraderRef.resource());  // named nothing
}

void MapTileTradeWindow::LoadTraderAsync() {
    if (engine::GameObject* spinner = loadingSpinner.Get()) spinner->SetActive(true);
    if (AsyncResourceManager::instance()) {
        ListenForTemplate();
        tileTraderRef.LoadAsync();
        return;
    }
    // Update counts 1 to 0, then 0 to -1, and calls LoadTrader on that second step.
    loadFrames_ = 1;  // no background loader in this scene: a frame later
}

void MapTileTradeWindow::ListenForTemplate() {
    templateLoaded_ = tileTraderRef.OnResourceLoaded.Subscribe(
        [this](std::shared_ptr<TileTraderTemplate> t) { HandleOnResourceLoaded(t); });
}

// Answers whether the trader was there on entry: the result is false even when LoadTrader builds
// it during this call.
bool MapTileTradeWindow::SafeLoadTrader() {
    if (IsTraderLoaded()) return true;
    engine::Log::Info("{0}.SafeLoadTrader()", gameObject().name);
    LoadTrader();
    return false;
}

void MapTileTradeWindow::Update() {
    // OK works exactly when the trader can trade, which also changes when the last tile settles in its
    // slot (no list change then): the button follows it every frame so that it never looks off while it
    // works, nor on while it does nothing.
    if (engine::ui::Button* ok = btnOK.Get()) {
        const MapTileTrader* trader = tileTrader_.Get();
        const bool works = trader && trader->CanTrade();
        if (ok->interactable() != works) ok->SetInteractable(works);
    }
    // Negative means no countdown is running.
    if (loadFrames_ < 0) return;
    if (--loadFrames_ < 0) LoadTrader();
}

void MapTileTradeWindow::HandleOnResourceLoaded(const std::shared_ptr<TileTraderTemplate>& traderTemplate) {
    templateLoaded_ = {};
    if (engine::GameObject* spinner = loadingSpinner.Get()) spinner->SetActive(false);
    CreateTrader(traderTemplate);
}

void MapTileTradeWindow::CreateTrader(const std::shared_ptr<TileTraderTemplate>& traderTemplate) {
    // A load can report more than once; a second report must not build another trader over the
    // first.
    if (IsTraderLoaded()) return;
    // Without its template the trader still opens, in its usual layout: the player's tiles are never stuck.
    TileTraderBuilder::Options options;
    if (traderTemplate)
        options = traderTemplate->options;
    else
        engine::Log::Error("Tile trader: the template '{0}' was not found; the usual layout is used",
                           tileTraderRef.resourceName);
    // Data already assigned wins over the resource, and what is loaded here is kept for later.
    if (!dailyTiles) dailyTiles = engine::Resources::Load<TileTraderData>(DAILY_TILES);
    if (!recipes) recipes = engine::Resources::Load<TrackTileRecipes>(RECIPES);
    engine::Transform* attach = tileTraderAttach ? tileTraderAttach.Get() : &transform();
    MapTileTrader& trader = TileTraderBuilder::Build(attach, dailyTiles, recipes, options);
    tileTrader_ = &trader;
    // Collected apart from the template's subscription, so that DestroyTrader can drop all the
    // trader's callbacks, which capture this, in one step.
    traderSubscriptions_ += trader.OnListChanged.Subscribe([this] { HandleOnListChanged(); });
    traderSubscriptions_ +=
        trader.OnStartedTileTrade.Subscribe([this](MapTileTrader&) { HandleOnStartedTileTrade(); });
    traderSubscriptions_ +=
        trader.OnCompletedTileTrade.Subscribe([this](MapTileTrader&) { HandleOnCompletedTileTrade(); });
    traderSubscriptions_ +=
        trader.OnTileTradeError.Subscribe([this](MapTileTrader&) { HandleOnTileTradeError(); });
    InitaliseTrader();
}

void MapTileTradeWindow::JoinMap(MapContext& context) {
    map_ = &context;
}

// Runs after the first build and again at each later showing. The map context and the machine's
// tutorial state are set before InitialiseTileTrader, and OnLoadedTileTrader comes after it, so
// listeners receive a trader that is already set up.
void MapTileTradeWindow::InitaliseTrader() {
    MapTileTrader* trader = tileTrader_.Get();
    if (!trader) return;
    if (engine::GameObject* spinner = loadingSpinner.Get()) spinner->SetActive(false);
    trader->gameObject().SetActive(true);
    trader->mapContext = map_;
    if (TileTradingMachine* machine = trader->tileMachine.Get())
        machine->SetTutorialRunning(MapContext::GatesOf(map_.Get()).IsMapTutorialRunning());
    trader->InitialiseTileTrader();
    OnLoadedTileTrader.Invoke(*trader);
    UpdateCancel();
}

// Only detaches the window from the template and the trader's events; the trader object itself is
// left alone.
void MapTileTradeWindow::DestroyTrader() {
    templateLoaded_ = {};
    traderSubscriptions_.Clear();
}

void MapTileTradeWindow::OnDestroy() {
    // A window that goes mid-trade still settles it.
    if (MapTileTrader* trader = tileTrader_.Get())
        if (TileTradingMachine* machine = trader->tileMachine.Get()) {
            machine->FinishTradeNow();
            machine->Hide();
        }
    DestroyTrader();
    UIStateWindow::OnDestroy();
}

bool MapTileTradeWindow::ShouldCancelButtonBeActive() const {
    const MapTileTrader* trader = tileTrader_.Get();
    // With no trader yet the answer is true, so the cancel button is on while the template loads.
    return !trader || trader->CanCancelTrade();
}

void MapTileTradeWindow::UpdateCancel() {
    if (engine::ui::Button* cancel = btnCancel.Get()) cancel->SetInteractable(ShouldCancelButtonBeActive());
}

void MapTileTradeWindow::WindowWillShow() {
    // A trader kept from an earlier showing stays hidden until WindowDidShow initialises it again.
    if (MapTileTrader* trader = tileTrader_.Get()) trader->gameObject().SetActive(false);
    BlockSaving(true);
}

void MapTileTradeWindow::WindowDidShow() {
    TileSounds::Raise(TileSounds::Cue::TraderOpened);
    if (IsTraderLoaded())
        InitaliseTrader();
    else
        LoadTraderAsync();
    UpdateCancel();
}

void MapTileTradeWindow::WindowWillHide() {
    if (MapTileTrader* trader = tileTrader_.Get())
        if (TileTradingMachine* machine = trader->tileMachine.Get()) {
            // Leaving while the wheel turns (or its winner is still on show) settles the trade now.
            machine->FinishTradeNow();
            machine->Hide();
        }
    // Comes after the trade is settled, so listeners see its outcome. Saving is released last,
    // once they have run.
    OnFinishedTradingTiles.Invoke();
    BlockSaving(false);
}

void MapTileTradeWindow::WindowDidHide() {
    TileSounds::Raise(TileSounds::Cue::TraderClosed);
    if (MapTileTrader* trader = tileTrader_.Get()) trader->gameObject().SetActive(false);
}

bool MapTileTradeWindow::ProcessOKButton() {
    MapTileTrader* trader = tileTrader_.Get();
    // A refused OK returns before the layout is committed, so it changes nothing.
    if (!trader || !trader->CanTrade()) return false;
    TradeLedger::CommitLayout();
    // The window closes now, so the wheel decides now: its winner is granted before anything hides.
    if (TileTradingMachine* machine = trader->tileMachine.Get()) machine->FinishTradeNow();
    return true;
}

bool MapTileTradeWindow::ProcessCancelButton() {
    MapTileTrader* trader = tileTrader_.Get();
    // Cancel works only on a partly filled trader at rest. With five slots, four settled tiles go
    // back to the drawer; a fifth, or a tile still moving, refuses it.
    if (!trader || trader->AreAllSlotsFull() || trader->IsAnimating()) return false;
    trader->ReturnAllTilesToDrawer();
    UpdateCancel();
    return true;
}

void MapTileTradeWindow::HandleOnListChanged() {
    const MapTileTrader* trader = tileTrader_.Get();
    // Answers a list change at once; Update covers the changes that raise no event.
    if (engine::ui::Button* ok = btnOK.Get()) ok->SetInteractable(trader && trader->CanTrade());
    UpdateCancel();
    OnChangedTilesInTrader.Invoke();
}

void MapTileTradeWindow::HandleOnStartedTileTrade() {
    if (engine::ui::Button* cancel = btnCancel.Get()) cancel->SetInteractable(false);
    OnBeganTileTrade.Invoke();
}

void MapTileTradeWindow::HandleOnTileTradeError() {
    // The tiles go back before closing, since hiding the window also deactivates the trader.
    if (MapTileTrader* trader = tileTrader_.Get()) trader->ReturnAllTilesToDrawer();
    Close();
}

void MapTileTradeWindow::HandleOnCompletedTileTrade() {
    Close();
    // Reading the method also resets it to Manual, so a Bulk trade reported here doesn't colour
    // the next one.
    CloseTradeWindowAfterTrade.Invoke(MapTileTradeSlot::GetAndClearLastTradeMethod());
}

void MapTileTradeWindow::Close() {
    CloseWindow();
}

}  // namespace sy
