#pragma once
// MapTileTradeQuickTradeButtons: the trade window's buttons that fill the trader with Wood or Iron tiles
// through the trade queue. A button shows only while the drawer holds enough tiles of its value for the
// open slots (more than four while no trader is loaded) and no quick trade runs; Alloy is never offered.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tile_save_records.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace engine::ui {
class Button;
}

namespace sy {

class MapTileTradeWindow;
class MapTileTrader;
class TileTraderQueue;
class TrackTileDrawer;

class MapTileTradeQuickTradeButtons : public engine::Behaviour {
  public:
    engine::Ref<MapTileTradeWindow> tradeWindow;
    engine::Ref<engine::ui::Button> woodTradeButton;
    engine::Ref<engine::ui::Button> ironTradeButton;
    engine::Ref<engine::ui::Button> alloyTradeButton;
    engine::Ref<TileTraderQueue> tileTraderQueue;
    TutorialCompleteFlags requireConditionToActivate = TutorialCompleteFlags::NONE;

    void CheckButtons();
    void CheckButton(engine::ui::Button& button, TileValue value);
    /// Whether the button for that value should show now.
    bool ShouldShow(TileValue value) const;
    /// The drawer holds more than five Wood or more than five Iron tiles.
    static bool CanExecuteQuickTrade(const TrackTileDrawer* drawer);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { CheckButtons(); }
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    engine::Ref<MapTileTrader> tileTrader_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
