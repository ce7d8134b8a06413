/*
 * Runs a trade from filled slots to a won tile. Slot events drive it: an added tile that fills the
 * last slot applies recipes and commits the layout, and the last tile to settle starts the
 * machine, whose end is timed in Update. The machine then reports its winner, upon which the
 * handed-in tiles are destroyed and the winner goes to the drawer. The tier is not stored but read
 * from the first filled slot, so the queries and the handlers share the slots as their state. Wire
 * has to run before any of these events can arrive.
 */
#include "tiles/trader/map_tile_trader.h"

#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/map_context.h"
#include "tiles/tile_value_utilities.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/tile_trader_data.h"
#include "tiles/trader/tile_trading_machine.h"
#include "tiles/trader/trade_ledger.h"

namespace sy {

namespace {

// Pairs each tile with one value, the form in which a wheel compares its contents with the day's
// set.
std::vector<TileValueDefinition> WithValue(
    const std::vector<std::shared_ptr<const TrackTileDefinition>>& tiles, TileValue value) {
    std::vector<TileValueDefinition> out;
    for (const auto& tile : tiles)
        out.push_back({tile, value});
    return out;
}

}  // namespace

// Queries.

int MapTileTrader::CountOpenSlots() const {
    int open = 0;
    for (const auto& slot : tradeInSlots)
        if (slot && slot->IsEmpty()) ++open;
    return open;
}

// Missing slots are skipped here, so a trader without a single usable slot counts as empty.
bool MapTileTrader::IsAnySlotsFull() const {
    for (const auto& slot : tradeInSlots)
        if (slot && slot->HasTile()) return true;
    return false;
}

// A missing slot counts as not full, although CountOpenSlots leaves it out; one null reference
// therefore keeps a trade from starting. An empty slot list gives true.
bool MapTileTrader::AreAllSlotsFull() const {
    for (const auto& slot : tradeInSlots)
        if (!slot || slot->IsEmpty()) return false;
    return true;
}

// Stricter than AreAllSlotsFull: a tile still moving into its slot holds the trade back until it
// has settled.
bool MapTileTrader::CanTrade() const {
    for (const auto& slot : tradeInSlots)
        if (!slot || slot->IsEmpty() || slot->IsAnimating()) return false;
    return true;
}

bool MapTileTrader::IsAnimating() const {
    const TileTradingMachine* machine = tileMachine.Get();
    return machine && machine->spinning();
}

// A spinning machine rules out cancelling. In a map tutorial the slots must be partly filled: with
// three slots, one or two open allow it, none or three do not. Otherwise one unfilled slot is
// enough, so an untouched trader can be cancelled too.
bool MapTileTrader::CanCancelTrade() const {
    if (IsAnimating()) return false;
    if (MapContext::GatesOf(mapContext.Get()).IsMapTutorialRunning()) {
        const int open = CountOpenSlots();
        return open >= 1 && open < static_cast<int>(tradeInSlots.size());
    }
    return !AreAllSlotsFull();
}

// The first filled slot speaks for all of them, which relies on the slots holding a single tier.
// With nothing handed in the answer is Wood.
TileValue MapTileTrader::GetCurrentTileValueTier() const {
    for (const auto& slot : tradeInSlots)
        if (slot && slot->HasTile()) return slot->GetCurrentTileValue();
    return defaultTileValue;
}

// Empty slots take any enabled value. Once an Iron tile is in, Iron alone passes; Alloy and
// Platinum fail in either case.
bool MapTileTrader::IsValidTileValue(TileValue value) const {
    if (!IsTradeValueEnabled(value)) return false;
    return !IsAnySlotsFull() || value == GetCurrentTileValueTier();
}

MapTileTradeSlot* MapTileTrader::GetOpenSlotForTile(const TrackTilePiece& tile) const {
    for (const auto& slot : tradeInSlots)
        if (slot && slot->CanAcceptTile(tile)) return slot.Get();
    return nullptr;
}

// Keeps one entry per slot, in slot order, with null for a missing slot, so positions still line
// up with tradeInSlots.
TradeSlotTiles MapTileTrader::SlotTiles() const {
    TradeSlotTiles out;
    for (const auto& slot : tradeInSlots)
        out.push_back(slot ? slot->GetCurrentPiece() : nullptr);
    return out;
}

// Wiring.

void MapTileTrader::Start() {
    Wire();
}

// Runs once, from Start or from InitialiseTileTrader, whichever comes first; a second pass would
// subscribe every handler twice. Slots and the machine must be assigned beforehand, since later
// ones are not picked up.
void MapTileTrader::Wire() {
    if (wired_) return;
    wired_ = true;
    for (const auto& ref : tradeInSlots) {
        MapTileTradeSlot* slot = ref.Get();
        if (!slot) continue;
        slot->tileTrader = this;
        subscriptions_ += slot->OnTileAdded.Subscribe([this](MapTileTradeSlot& s) { HandleOnTileAdded(s); });
        subscriptions_ +=
            slot->OnTileRemoved.Subscribe([this](MapTileTradeSlot& s) { HandleOnTileRemoved(s); });
        subscriptions_ += slot->OnTileHovered.Subscribe(
            [this](MapTileTradeSlot& s, DragAndDropTile& t) { HandleOnTileHovered(s, t); });
        subscriptions_ +=
            slot->OnTileEndHover.Subscribe([this](MapTileTradeSlot& s) { HandleOnTileEndHover(s); });
        subscriptions_ += slot->OnTileFinishedInsertion.Subscribe(
            [this](MapTileTradeSlot& s) { HandleOnTileFinishedInsertion(s); });
    }
    subscriptions_ +=
        TrackTilePiece::OnPiecePickedUpStatic.Subscribe([this](TrackTilePiece& piece, MapCoord) {
            UpdateChosenValue(piece.tileValue());
            lastPickedupTile = &piece;
        });
    // When the tile picked up last is let go, the announced value falls back to the slots' own,
    // which is Wood while they are empty. Drags of other pieces are ignored.
    subscriptions_ += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe([this](TrackTilePiece& piece) {
        if (lastPickedupTile.Get() == &piece) UpdateChosenValue(GetCurrentTileValueTier());
    });
    if (TileTradingMachine* machine = tileMachine.Get()) {
        machine->tileTrader = this;
        subscriptions_ +=
            machine->OnDidWinTile.Subscribe([this](TrackTilePiece& won) { OnWinningTileExitedMachine(won); });
    }
}

// The piece events are static and outlive the trader, and the handlers capture this, so they must
// be dropped here.
void MapTileTrader::OnDestroy() {
    subscriptions_.Clear();
}

// Commands.

void MapTileTrader::InitialiseTileTrader() {
    Wire();
    TileTradingMachine* machine = tileMachine.Get();
    // The day's tiles are brought up to date before they are read, or the wheels would be filled
    // from the old set.
    if (tileTraderData) tileTraderData->CheckToGenerateNewTiles();
    if (machine && tileTraderData) {
        for (TileValue value : {TileValue::Wood, TileValue::Iron}) {
            // A wheel is filed under the value handed in but filled with tiles of the next value
            // up.
            const TileValue next = TileValueUtilities::NextHighestValue(value);
            machine->InitialiseWithTiles(value, next, tileTraderData->GetTiles(next));
        }
    }
    if (machine) {
        if (machine->machineAnimations) machine->machineAnimations->SnapToSide(TileValue::Wood);
        machine->SetTileValue(TileValue::Wood);
        machine->OpenAllWindows();
    }
}

// Returns false and leaves the tile alone when it has no piece or no slot accepts it, so the
// caller still has to place it.
bool MapTileTrader::TakeTile(DragAndDropTile& tile) {
    TrackTilePiece* piece = tile.tile();
    MapTileTradeSlot* slot = piece ? GetOpenSlotForTile(*piece) : nullptr;
    if (!slot) return false;
    slot->AddDragAndDropObject(tile);
    return true;
}

// A tile one slot refused gets a second chance in the first slot that accepts it. Failing that,
// the announced value is reset and the piece goes back to the drawer.
void MapTileTrader::TakeRejectedTile(MapTileTradeSlot&, DragAndDropTile& tile) {
    TrackTilePiece* piece = tile.tile();
    if (piece)
        if (MapTileTradeSlot* other = GetOpenSlotForTile(*piece)) {
            other->AddTile(tile);
            return;
        }
    UpdateChosenValue(GetCurrentTileValueTier());
    if (piece) TradeLedger::SendToDrawer(*piece);
}

// With all set, keep is ignored. Otherwise slots holding the value to keep are passed over:
// keeping Iron sends just the other tiers back. The tile is taken out of its slot before the
// drawer receives it.
void MapTileTrader::ReturnSlotsToDrawer(bool all, TileValue keep) {
    for (const auto& ref : tradeInSlots) {
        MapTileTradeSlot* slot = ref.Get();
        if (!slot || !slot->HasTile()) continue;
        if (!all && slot->GetCurrentTileValue() == keep) continue;
        DragAndDropTile* tile = slot->RemoveCurrentTile();
        if (TrackTilePiece* piece = tile ? tile->tile() : nullptr) TradeLedger::SendToDrawer(*piece);
    }
}

void MapTileTrader::ReturnAllTilesToDrawer() {
    ReturnSlotsToDrawer(true, TileValue::Wood);
}

void MapTileTrader::ReturnAllTilesThatDontMatchToDrawer(TileValue value) {
    ReturnSlotsToDrawer(false, value);
}

// Stops the player from dragging a tile back out once the layout has been committed with it in a
// slot.
void MapTileTrader::DisableAllSlotsForTrading() {
    for (const auto& slot : tradeInSlots)
        if (TrackTilePiece* piece = slot ? slot->GetCurrentPiece() : nullptr)
            piece->BlockInteraction(InteractionBlockReason::TRADE_MACHINE);
}

void MapTileTrader::DestroyTradedInTiles() {
    for (const auto& ref : tradeInSlots) {
        MapTileTradeSlot* slot = ref.Get();
        if (!slot || !slot->HasTile()) continue;
        DragAndDropTile* tile = slot->RemoveCurrentTile();
        if (TrackTilePiece* piece = tile ? tile->tile() : nullptr) {
            piece->transform().SetParent(nullptr, true);
            TrackTileBank::DestroyTile(*piece);
        }
    }
}

// Announces a value only while no slot holds a tile; after that the handed-in tiles fix it and
// calls from hovering or dragging have no effect.
void MapTileTrader::UpdateChosenValue(TileValue value) {
    if (!IsAnySlotsFull()) OnChosenTileValue.Invoke(*this, value);
}

// Merely asks the machine to end its spin. The result comes back through
// OnWinningTileExitedMachine.
void MapTileTrader::MakeTrade() {
    if (TileTradingMachine* machine = tileMachine.Get()) machine->EndTileAnimation();
}

// False without a wheel or without daily data, so CheckAndApplyRecipies then leaves the wheel as
// it is.
bool MapTileTrader::WheelShowsDailyTiles(TileValue tradedValue) const {
    const TileTradingMachine* machine = tileMachine.Get();
    const TileMachineTileCog* cog = machine ? machine->GetCogForTradeInValue(tradedValue) : nullptr;
    if (!cog || !tileTraderData) return false;
    const TileValue next = TileValueUtilities::NextHighestValue(tradedValue);
    return cog->MatchesCurrentTiles(WithValue(tileTraderData->GetTiles(next), next));
}

void MapTileTrader::CheckAndApplyRecipies() {
    TileTradingMachine* machine = tileMachine.Get();
    if (!tileTraderRecipes || !machine) return;
    const TileValue tier = GetCurrentTileValueTier();
    TileMachineTileCog* cog = machine->GetCogForTradeInValue(tier);
    // A filled wheel no longer shows the day's tiles, so a recipe applies once per filling of the slots.
    if (!cog || !WheelShowsDailyTiles(tier)) return;
    // The match is signalled only if a recipe really refilled the wheel;
    // HandleOnTileFinishedInsertion later lengthens the spin while that match is being processed.
    if (tileTraderRecipes->PopulateWheelWithRecipe(SlotTiles(), *cog)) machine->RecipeMatch();
}

// Slot events.

void MapTileTrader::HandleOnTileAdded(MapTileTradeSlot& slot) {
    // Recipes are applied before the layout is committed and before the spin starts, so the wheel
    // already shows its final offer.
    if (AreAllSlotsFull()) CheckAndApplyRecipies();
    UpdateChosenValue(slot.GetCurrentTileValue());
    OnListChanged.Invoke();
    if (AreAllSlotsFull()) {
        // Tiles are locked only after the commit succeeds. On failure they stay unlocked and
        // listeners are told through OnTileTradeError.
        if (TradeLedger::CommitLayout()) {
            DisableAllSlotsForTrading();
        } else {
            engine::Log::Error("Failed to save map layout before trading - cancelling trade");
            OnTileTradeError.Invoke(*this);
        }
    }
    OnTileAddedToTrader.Invoke();
}

// Called for each settling tile, but CanTrade lets just the one that completes the set go on to
// start the spin.
void MapTileTrader::HandleOnTileFinishedInsertion(MapTileTradeSlot&) {
    if (!CanTrade()) return;
    quickAutoSpinTimeBeforeClear = quickAutoSpinTimeBeforeClearRange.RandomValue();
    for (const auto& slot : tradeInSlots)
        if (TrackTilePiece* piece = slot ? slot->GetCurrentPiece() : nullptr;
            piece && !piece->IsInteractionBlocked())
            engine::Log::Warning("trader is working but tile input is still enabled?!?!?\?!?!");
    if (AreAllSlotsFull()) CheckAndApplyRecipies();
    TileTradingMachine* machine = tileMachine.Get();
    if (!machine) return;
    // A recipe match adds its delay to the random time: a draw of 1.0 with a delay of 1.5 gives
    // 2.5 seconds before the automatic stop.
    if (machine->isProceessingMatch()) quickAutoSpinTimeBeforeClear += machine->delaySpinAfterMatch;
    machine->DoTileAnimation(GetCurrentTileValueTier(), MapTileTradeSlot::LastSlotAddedMethod !=
                                                            MapTileTradeSlot::TileTradeMethod::Manual);
    // Update adds to this timer in every frame, spinning or not, so it has to restart from zero
    // with the spin.
    timeSpentSpinning = 0.0f;
    OnStartedTileTrade.Invoke(*this);
}

void MapTileTrader::HandleOnTileRemoved(MapTileTradeSlot&) {
    OnListChanged.Invoke();
    if (!IsAnySlotsFull()) OnRemovedAllTiles.Invoke(*this);
}

// Hovering a tile of another tier empties a partly filled trader into the drawer, which frees it
// to announce the new value. A full trader keeps its tiles.
void MapTileTrader::HandleOnTileHovered(MapTileTradeSlot&, DragAndDropTile& tile) {
    const TrackTilePiece* piece = tile.tile();
    if (!piece) return;
    if (piece->tileValue() != GetCurrentTileValueTier() && !AreAllSlotsFull()) ReturnAllTilesToDrawer();
    UpdateChosenValue(piece->tileValue());
}

void MapTileTrader::HandleOnTileEndHover(MapTileTradeSlot&) {
    UpdateChosenValue(GetCurrentTileValueTier());
}

void MapTileTrader::Update() {
    timeSpentSpinning += engine::Time::deltaTime();
    TileTradingMachine* machine = tileMachine.Get();
    if (!machine) return;
    // With a limit of 1.2 seconds the spin is ended in the first frame after 1.2 has passed. A
    // press in a frame where this branch runs is not passed to the machine.
    if (machine->spinning() && CanTrade() && timeSpentSpinning > quickAutoSpinTimeBeforeClear) {
        machine->EndTileAnimation();
    } else if (engine::Input::GetMouseButtonDown(0)) {
        machine->OnClicked();
    }
}

void MapTileTrader::OnWinningTileExitedMachine(TrackTilePiece& won) {
    DestroyTradedInTiles();
    // A tile won from the day's set is replaced in it; a recipe's reward leaves the set alone.
    const TileTradingMachine* machine = tileMachine.Get();
    // The winner already has the higher value, so the day's set is looked up by its own value
    // without stepping up. The comparison must precede the replacement, which changes that set.
    const TileMachineTileCog* cog = machine ? machine->CurrentActiveCog() : nullptr;
    if (tileTraderData && cog &&
        cog->MatchesCurrentTiles(WithValue(tileTraderData->GetTiles(won.tileValue()), won.tileValue())))
        tileTraderData->ReplaceTileInDailySet(won);
    // The copy becomes the tile in the drawer; the save has held it since the wheel came to rest.
    won.UnblockInteraction(InteractionBlockReason::ANIMATING);
    TradeLedger::SendToDrawer(won);
    PlayerTileBank::ReleaseCarriedEntry(won);
    // Raised last, after the slots are cleared and the winner is handed to the drawer, so
    // listeners see a finished trade.
    OnCompletedTileTrade.Invoke(*this);
}

}  // namespace sy
