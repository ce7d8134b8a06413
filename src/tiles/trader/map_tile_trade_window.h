#pragma once
// MapTileTradeWindow: the world-map window the trader lives in. It makes the trader on its first showing
// (one frame later, while a loading indicator shows) and keeps it; saving is held back while it is open.
// Closing or confirming the window while the wheel still turns decides the trade at once: the winner is
// granted and collected, so the tiles handed in never leave without their reward.
// The daily tiles and recipes are data/tiles/TileTraderData and data/tiles/TrackTileRecipes unless set; the
// trader's layout comes from the template its reference names (data/tiles/TileTrader), loaded in the
// background where the scene has a loader for that, else a frame later.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "tiles/trader/map_tile_trade_slot.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_trader_template.h"
#include "ui/windows/ui_state_window.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class TileTraderData;
class TrackTileRecipes;

class MapContext;

class MapTileTradeWindow : public UIStateWindow {
  public:
    static constexpr const char* DAILY_TILES = "tiles/TileTraderData";
    static constexpr const char* RECIPES = "tiles/TrackTileRecipes";

    engine::Ref<engine::GameObject> loadingSpinner;
    engine::Ref<engine::Transform> tileTraderAttach;
    MapTileTraderReference tileTraderRef{TileTraderTemplate::RESOURCE};
    std::shared_ptr<TileTraderData> dailyTiles;
    std::shared_ptr<TrackTileRecipes> recipes;

    static inline engine::Event<> OnBeganTileTrade;
    static inline engine::Event<> OnChangedTilesInTrader;
    static inline engine::Event<> OnFinishedTradingTiles;
    static inline engine::Event<MapTileTradeSlot::TileTradeMethod> CloseTradeWindowAfterTrade;
    engine::Event<MapTileTrader&> OnLoadedTileTrader;

    bool IsTraderLoaded() const { return tileTrader_.IsAlive(); }
    MapTileTrader* tileTrader() const { return tileTrader_.Get(); }
    bool IsLoadingTrader() const { return loadFrames_ >= 0; }
    void LoadTrader();
    void LoadTraderAsync();
    bool SafeLoadTrader();
    bool ShouldCancelButtonBeActive() const;
    void InitaliseTrader();
    /// The map's context whose gates the trader answers (the trade screen hands it over).
    void JoinMap(MapContext& context);

    // The window's steps, public for the map's screens and tests that drive it directly.
    void WindowWillShow() override;
    void WindowDidShow() override;
    void WindowWillHide() override;
    void WindowDidHide() override;
    bool ProcessOKButton() override;
    bool ProcessCancelButton() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void ListenForTemplate();
    void HandleOnResourceLoaded(const std::shared_ptr<TileTraderTemplate>& traderTemplate);
    void CreateTrader(const std::shared_ptr<TileTraderTemplate>& traderTemplate);
    void DestroyTrader();
    void HandleOnListChanged();
    void HandleOnStartedTileTrade();
    void HandleOnTileTradeError();
    void HandleOnCompletedTileTrade();
    void UpdateCancel();
    void Close();

    engine::Ref<MapTileTrader> tileTrader_;
    engine::Ref<MapContext> map_;
    engine::SubscriptionSet traderSubscriptions_;
    engine::Subscription templateLoaded_;
    int loadFrames_ = -1;  // frames until an asynchronous load completes; -1: none running
};

}  // namespace sy
