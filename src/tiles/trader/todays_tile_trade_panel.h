#pragma once
// TodaysTileTradePanel: the small panel that shows the trader's Iron and Alloy tiles of the day for a few
// seconds when the player enters the map's edit mode (by default once per visit of the map). Each row
// (TodaysTileTradeRow) holds the shapes it shows.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/track_tile_definition.h"

namespace sy {

class TileTraderData;
class UIShowHideTween;

class TodaysTileTradeRow : public engine::Behaviour {
  public:
    /// The row's tile pictures, as the shapes they show (null: an empty picture).
    std::vector<std::shared_ptr<const TrackTileDefinition>> tiles;
    /// Shows the i-th shape on the i-th picture, for as many as both have.
    void ShowTiles(const std::vector<std::shared_ptr<const TrackTileDefinition>>& definitions);
};

class TodaysTileTradePanel : public engine::Behaviour {
  public:
    engine::Ref<TodaysTileTradeRow> ironRow;
    engine::Ref<TodaysTileTradeRow> alloyRow;
    engine::Ref<TodaysTileTradeRow> platinumRow;
    std::shared_ptr<TileTraderData> tileTraderData;
    engine::Ref<UIShowHideTween> showHideTween;
    float showDuration = 5.0f;
    float showDelay = 1.0f;
    float switchWhenAspectLessThan = 1.0f;

    bool isShowing() const { return showing_; }
    bool isPortrait() const { return portrait_; }
    bool CanShow() const;
    bool HasSeenPanelToday() const;
    /// After the delay: marks the tiles seen, shows the day's Iron and Alloy tiles, hides after a while.
    void Show();
    void Hide();
    void UpdateLayout();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void Reveal();

    engine::SubscriptionSet subscriptions_;
    bool showing_ = false;
    bool portrait_ = false;
    float delay_ = -1.0f;   // below 0: no reveal waiting
    float hideIn_ = -1.0f;  // below 0: no hide waiting
};

}  // namespace sy
