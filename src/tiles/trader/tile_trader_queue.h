#pragma once
// TileTraderQueue: the quick trades. It feeds tiles from the drawer into the trader one by one: every tile
// of one value (a bulk trade) or every tile of one drawer stack (a stack's quick trade). A request made while
// the trader is closed opens it and starts once the trader is ready. The player picking up a tile, or the
// window hiding, stops a feed; the slots filled so far stay.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tile_save_records.h"
#include "ui/windows/state_manager.h"

namespace sy {

class MapTileTradeWindow;
class MapTileTrader;
class TrackTileDrawer;
class TrackTileDrawerSlot;

class TileTraderQueue : public engine::Behaviour {
  public:
    static constexpr TileValue INVALID = TileValue::Platinum;

    engine::Ref<MapTileTradeWindow> tradeWindow;
    SimpleStateRef tileTraderState;
    float quickTraderDelayAfterLoad = 0.7f;
    float timeBetweenTiles = 0.8333333f;
    TileValue queuedTileValue = INVALID;
    engine::Ref<TrackTileDrawerSlot> queuedSlot;
    bool isCurrentlyAppearing = false;

    static inline engine::Event<> OnTraderQueueUpdated;

    bool IsProcessingQueue() const { return HasQueuedTiles() || IsAlreadyTrading(); }
    bool HasQueuedTiles() const { return queuedTileValue != INVALID || queuedSlot.IsAlive(); }
    bool IsAlreadyTrading() const;
    bool IsFeeding() const { return feeding_; }

    void DoBulkTradeTiles(TileValue value);
    void DoBulkTradeTiles(TrackTileDrawerSlot& stack);
    bool AttemptFillTileTrader(TileValue value);
    bool AttemptFillTileTrader(TrackTileDrawerSlot& stack);
    void Reset();
    void ResetTrader(TileValue value, bool kickOutAll);
    void StopFeed();
    void ProcessQueuedTiles();

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { isCurrentlyAppearing = false; }
    void OnDestroy() override;

  private:
    MapTileTrader* ReadyTrader() const;
    void HandleLoaded(MapTileTrader& trader);
    void FeedValueStep();
    void FeedStackStep();
    void ShowTraderState();

    engine::Ref<MapTileTrader> tileTrader_;
    engine::SubscriptionSet subscriptions_;
    engine::Subscription traderError_;
    bool feeding_ = false;
    bool feedingStack_ = false;
    TileValue feedValue_ = TileValue::Wood;
    engine::Ref<TrackTileDrawerSlot> feedStack_;
    int feedIndex_ = 0;
    float feedWait_ = 0.0f;
    float processDelay_ = -1.0f;  // below 0: no processing waiting
};

}  // namespace sy
