#pragma once
// MapTileTrader: where the player hands in a full set of Wood (or Iron) tiles for one tile of the next value
// up. Tiles come into its slots from the drawer (or from the trade queue); the first fixes the value and
// others are refused. When every slot is full the layout is committed, the recipes may replace the wheel's
// offer, and once the last tile has settled the machine spins; it stops by itself after a short random
// time. The wheel's winner is granted at rest (one save with the tiles handed in gone); a press then
// collects it into the drawer and the handed-in tiles are destroyed.
#include <memory>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trade_slot.h"
#include "tiles/trader/track_tile_recipes.h"

namespace sy {

class DragAndDropTile;
class TileDataReader;
class TileTraderData;
class TileTradingMachine;
class TrackTilePiece;

class MapContext;

class MapTileTrader : public engine::Behaviour {
  public:
    static constexpr TileValue defaultTileValue = TileValue::Wood;

    std::vector<engine::Ref<MapTileTradeSlot>> tradeInSlots;
    std::shared_ptr<TileTraderData> tileTraderData;
    engine::Ref<TileTradingMachine> tileMachine;
    std::shared_ptr<TrackTileRecipes> tileTraderRecipes;
    FloatRange quickAutoSpinTimeBeforeClearRange{0.6f, 2.0f};
    float timeSpentSpinning = 0.0f;
    float quickAutoSpinTimeBeforeClear = 0.0f;
    engine::Ref<TrackTilePiece> lastPickedupTile;
    /// The map's context whose gates hold trades back (its window hands it over); none: nothing does.
    engine::Ref<MapContext> mapContext;

    engine::Event<MapTileTrader&, TileValue> OnChosenTileValue;
    engine::Event<MapTileTrader&> OnRemovedAllTiles;
    engine::Event<MapTileTrader&> OnStartedTileTrade;
    engine::Event<MapTileTrader&> OnCompletedTileTrade;
    engine::Event<MapTileTrader&> OnTileTradeError;
    engine::Event<> OnListChanged;
    static inline engine::Event<> OnTileAddedToTrader;

    // Queries.
    int CountOpenSlots() const;
    bool HasChosenValue() const { return IsAnySlotsFull(); }
    bool IsAnySlotsFull() const;
    bool AreAllSlotsFull() const;
    bool CanTrade() const;
    bool IsAnimating() const;
    bool CanCancelTrade() const;
    TileValue GetCurrentTileValueTier() const;
    TileValue currentTileValue() const { return GetCurrentTileValueTier(); }
    bool IsValidTileValue(TileValue value) const;
    static bool IsTradeValueEnabled(TileValue value) {
        return value != TileValue::Alloy && value != TileValue::Platinum;
    }
    MapTileTradeSlot* GetOpenSlotForTile(const TrackTilePiece& tile) const;
    TradeSlotTiles SlotTiles() const;

    // Commands.
    void InitialiseTileTrader();
    bool TakeTile(DragAndDropTile& tile);
    void TakeRejectedTile(MapTileTradeSlot& slot, DragAndDropTile& tile);
    void ReturnAllTilesToDrawer();
    void ReturnAllTilesThatDontMatchToDrawer(TileValue value);
    void DisableAllSlotsForTrading();
    void DestroyTradedInTiles();
    void UpdateChosenValue(TileValue value);
    void MakeTrade();
    void DoOnListChanged() { OnListChanged.Invoke(); }
    /// The machine's wheel for the tier still shows the day's tiles of the next value up.
    bool WheelShowsDailyTiles(TileValue tradedValue) const;
    void CheckAndApplyRecipies();
    /// Wires the slots and the machine (the trader's first frame; builders may call it earlier).
    void Wire();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HandleOnTileAdded(MapTileTradeSlot& slot);
    void HandleOnTileRemoved(MapTileTradeSlot& slot);
    void HandleOnTileHovered(MapTileTradeSlot& slot, DragAndDropTile& tile);
    void HandleOnTileEndHover(MapTileTradeSlot& slot);
    void HandleOnTileFinishedInsertion(MapTileTradeSlot& slot);
    void OnWinningTileExitedMachine(TrackTilePiece& won);
    void ReturnSlotsToDrawer(bool all, TileValue keep);

    engine::SubscriptionSet subscriptions_;
    bool wired_ = false;
};

}  // namespace sy
