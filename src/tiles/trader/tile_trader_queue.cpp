/*
 * Turns a quick-trade request into a timed feed of tiles from the drawer into the trader's slots.
 * A request starts at once when the trader is ready; otherwise it is queued, and the trader state
 * is activated if one is named. Loading a trader arms a countdown in Update, at whose end the
 * queued request is tried again. A running feed then places tiles from Update, by slot index for a
 * value or by open slot for a stack. A queued request and a running feed are separate: Reset drops
 * the first, StopFeed the second.
 */
#include "tiles/trader/tile_trader_queue.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_trading_machine.h"

namespace sy {

void TileTraderQueue::Start() {
    if (!tradeWindow) tradeWindow = GetComponent<MapTileTradeWindow>();
    if (MapTileTradeWindow* window = tradeWindow.Get()) {
        subscriptions_ += window->OnLoadedTileTrader.Subscribe([this](MapTileTrader& t) { HandleLoaded(t); });
        subscriptions_ += window->OnWindowWillShowChildren.Subscribe([this] { isCurrentlyAppearing = true; });
        subscriptions_ += window->OnWindowWillHideChildren.Subscribe([this] { StopFeed(); });
        // The window may have made its trader before this subscribed, so that one is handled here
        // by hand.
        if (MapTileTrader* trader = window->tileTrader()) HandleLoaded(*trader);
    }
    // The player taking a tile in hand ends a feed.
    subscriptions_ +=
        TrackTilePiece::OnPiecePickedUpStatic.Subscribe([this](TrackTilePiece&, MapCoord) { StopFeed(); });
    subscriptions_ += TrackTilePiece::OnPieceMovedStatic.Subscribe([this](TrackTilePiece&) { StopFeed(); });
}

void TileTraderQueue::OnDestroy() {
    subscriptions_.Clear();
    traderError_.Reset();
    Reset();
}

void TileTraderQueue::HandleLoaded(MapTileTrader& trader) {
    tileTrader_ = &trader;
    // An error drops the queued request only; a feed already running goes on.
    traderError_ = trader.OnTileTradeError.Subscribe([this](MapTileTrader&) { Reset(); });
    processDelay_ = quickTraderDelayAfterLoad;
}

// Full slots count as trading too, so a new request is then ignored without raising
// OnTraderQueueUpdated.
bool TileTraderQueue::IsAlreadyTrading() const {
    if (feeding_) return true;
    const MapTileTrader* trader = tileTrader_.Get();
    return trader && trader->AreAllSlotsFull();
}

void TileTraderQueue::Reset() {
    // INVALID is Platinum itself, so a queued value of Platinum reads as no request.
    queuedTileValue = INVALID;
    queuedSlot.Reset();
}

MapTileTrader* TileTraderQueue::ReadyTrader() const {
    MapTileTrader* trader = tileTrader_.Get();
    if (!trader || isCurrentlyAppearing || !trader->gameObject().activeInHierarchy()) return nullptr;
    return trader;
}

void TileTraderQueue::ShowTraderState() {
    if (tileTraderState.name.empty()) return;
    tileTraderState.ActivateState();
}

void TileTraderQueue::DoBulkTradeTiles(TileValue value) {
    if (IsAlreadyTrading()) return;
    if (!AttemptFillTileTrader(value)) {
        queuedTileValue = value;
        // One request waits at a time: queueing a value drops a queued stack, and the other
        // overload does the reverse.
        queuedSlot.Reset();
        ShowTraderState();
    }
    OnTraderQueueUpdated.Invoke();
}

void TileTraderQueue::DoBulkTradeTiles(TrackTileDrawerSlot& stack) {
    if (IsAlreadyTrading()) return;
    if (!AttemptFillTileTrader(stack)) {
        queuedSlot = &stack;
        queuedTileValue = INVALID;
        ShowTraderState();
    }
    OnTraderQueueUpdated.Invoke();
}

bool TileTraderQueue::AttemptFillTileTrader(TileValue value) {
    if (!ReadyTrader()) return false;
    ResetTrader(value, false);
    feeding_ = true;
    feedingStack_ = false;
    feedValue_ = value;
    feedIndex_ = 0;
    // Zero wait lets the first tile go in on the next feed step rather than after a full interval.
    feedWait_ = 0.0f;
    Reset();
    return true;
}

bool TileTraderQueue::AttemptFillTileTrader(TrackTileDrawerSlot& stack) {
    if (!ReadyTrader()) return false;
    const TrackTilePiece* first = stack.FirstTile();
    // A stack with no tile to show falls back to Wood for the machine's side.
    ResetTrader(first ? first->tileValue() : TileValue::Wood, true);
    feeding_ = true;
    feedingStack_ = true;
    feedStack_ = &stack;
    feedWait_ = 0.0f;
    Reset();
    return true;
}

void TileTraderQueue::ResetTrader(TileValue value, bool kickOutAll) {
    MapTileTrader* trader = tileTrader_.Get();
    if (!trader) return;
    // A stack trade starts from empty slots, while a value trade keeps the tiles that already
    // match; FeedValueStep passes over those filled slots.
    if (kickOutAll)
        trader->ReturnAllTilesToDrawer();
    else
        trader->ReturnAllTilesThatDontMatchToDrawer(value);
    if (TileTradingMachine* machine = trader->tileMachine.Get()) machine->SetTileValue(value);
}

void TileTraderQueue::StopFeed() {
    feeding_ = false;
    feedStack_.Reset();
}

void TileTraderQueue::ProcessQueuedTiles() {
    // This must be cleared first, because ReadyTrader refuses while the window counts as
    // appearing. A request that still cannot start stays queued.
    isCurrentlyAppearing = false;
    bool started = false;
    if (TrackTileDrawerSlot* stack = queuedSlot.Get())
        started = AttemptFillTileTrader(*stack);
    else if (queuedTileValue != INVALID)
        started = AttemptFillTileTrader(queuedTileValue);
    if (started) {
        Reset();
        OnTraderQueueUpdated.Invoke();
    }
}

void TileTraderQueue::Update() {
    const float dt = engine::Time::deltaTime();
    // Below 0 means nothing is waiting, so the countdown runs out once for each time it is armed.
    if (processDelay_ >= 0.0f) {
        processDelay_ -= dt;
        if (processDelay_ < 0.0f) ProcessQueuedTiles();
    }
    if (!feeding_) return;
    // With the default interval of about 0.83 seconds, five slots are served in roughly 3.3
    // seconds: four waits between five steps.
    feedWait_ -= dt;
    if (feedWait_ > 0.0f) return;
    if (feedingStack_)
        FeedStackStep();
    else
        FeedValueStep();
}

namespace {

// The stack's shown tile leaves the drawer with the caller (the stack shows a fresh copy if tiles remain).
TrackTilePiece* TakeFromStack(TrackTileDrawerSlot& stack) {
    TrackTilePiece* shown = stack.FirstTile();
    if (!shown) return nullptr;
    shown->transform().SetParent(nullptr, true);
    if (auto* drag = shown->GetComponent<DragAndDropTile>()) drag->ForceLeaveDropArea();
    stack.RemoveTile(*shown);
    return shown;
}

}  // namespace

// Handles one slot per call and moves the index on whether or not a tile was placed, so the feed
// ends after a single pass. Skipped slots still cost a wait: with slots 0 and 1 already filled,
// the first new tile arrives on the third step, about 1.67 seconds in.
void TileTraderQueue::FeedValueStep() {
    MapTileTrader* trader = tileTrader_.Get();
    TrackTileDrawer* drawer = MapContext::DrawerOf(*this);
    if (!trader || !drawer || feedIndex_ >= static_cast<int>(trader->tradeInSlots.size())) {
        StopFeed();
        return;
    }
    MapTileTradeSlot* slot = trader->tradeInSlots[static_cast<std::size_t>(feedIndex_++)].Get();
    if (slot && slot->IsEmpty()) {
        if (TrackTilePiece* tile = drawer->PopMostNumerousMostCommonMatchingTile(feedValue_))
            if (auto* drag = tile->GetComponent<DragAndDropTile>()) {
                // The mark applies to the next tile added, so it has to be set before the tile is
                // handed over.
                slot->SetNextTileAutoAdded(MapTileTradeSlot::TileTradeMethod::Bulk);
                slot->AddDragAndDropObject(*drag);
            }
    }
    feedWait_ = timeBetweenTiles;
    if (feedIndex_ >= static_cast<int>(trader->tradeInSlots.size())) feeding_ = false;
}

// Keeps no index: each call asks the trader for an open slot, until the stack is empty or gone or
// the slots are full.
void TileTraderQueue::FeedStackStep() {
    MapTileTrader* trader = tileTrader_.Get();
    TrackTileDrawerSlot* stack = feedStack_.Get();
    if (!trader || !stack || !stack->HasTile() || trader->AreAllSlotsFull()) {
        StopFeed();
        return;
    }
    // The slot is found before the tile is taken, so when there is none the tile stays in its
    // stack.
    MapTileTradeSlot* slot = trader->GetOpenSlotForTile(*stack->FirstTile());
    if (!slot) {
        engine::Log::Error("Error trading tiles. No Available slot in trader");
        StopFeed();
        return;
    }
    TrackTilePiece* tile = TakeFromStack(*stack);
    if (auto* drag = tile ? tile->GetComponent<DragAndDropTile>() : nullptr) {
        slot->SetNextTileAutoAdded(MapTileTradeSlot::TileTradeMethod::QuickRecipe);
        slot->AddDragAndDropObject(*drag);
    }
    feedWait_ = timeBetweenTiles;
}

}  // namespace sy
