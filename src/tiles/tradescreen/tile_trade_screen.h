#pragma once
// TileTradeScreen: puts the tile trader on the world map's screen. It makes the map's "Trade" button (and,
// when the scene names a shop state, the tile shop's), the trade window bound to the trader's UI state with
// its OK, Cancel and quick-trade buttons, and the place in front of the map camera where the trader stands
// while the window shows: behind the trader a backing that sends tiles dropped on it back to the drawer.
// The trader is fitted into the screen above the drawer's strip again whenever the screen's size changes,
// and the drawer stays open (and its tiles draggable) while the trader has the focus. The map's buttons show
// only while the editing state has the focus.
//
// Fields (World scene): "tradeState": the trader window's state; "editState": the state in which the
// layout is edited (the trade button opens the trader only from there); "shopState": the tile shop's
// state, or none for no shop button; "todaysTilesAlert": the sound group played as the day's trader tiles
// appear beside the trade button.
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "ui/windows/state_manager.h"

namespace engine {
class Camera;
class FieldReader;
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class MapContext;
class TodaysTileTradePanel;
class TwoToneButton;

class TileTradeScreen : public engine::Behaviour {
  public:
    /// The canvas and window names the drawer and the quick trades look up ("/Canvas/TileTradePanel").
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr const char* WINDOW_NAME = "TileTradePanel";
    static constexpr int SORTING_ORDER = 22;
    /// How far in front of the camera the trader stands (the drawer's strip is nearer).
    static constexpr float TRADER_DISTANCE = 20.0f;

    TileTradeScreen() = default;
    TileTradeScreen(const TileTradeScreen& other)
        : Behaviour(other),
          tradeState(other.tradeState),
          editState(other.editState),
          shopState(other.shopState) {}

    std::string tradeState = "TileTrader";
    std::string editState = "Map";
    std::string shopState;
    /// The sound group played as the day's trader tiles show.
    std::string todaysTilesAlert = "UI_Star_New";

    void Read(const engine::FieldReader& r);

    MapTileTradeWindow* window() const { return window_.Get(); }
    OpenTileTradeButton* tradeButton() const { return tradeButton_.Get(); }
    OpenTileShopFromMapButton* shopButton() const { return shopButton_.Get(); }
    engine::Transform* traderAttach() const { return attach_.Get(); }
    engine::GameObject* backing() const { return backing_.Get(); }
    /// Places the trader and its backing for the camera and screen of now.
    void Fit();
    /// Hands the map's context to the buttons and the window it made (the map assembly calls it).
    void JoinMap(MapContext& context) const;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void MakeMapButtons(engine::Transform& canvas);
    void MakeWindow(engine::Transform& canvas);
    TodaysTileTradePanel& MakeTodaysPanel(engine::Transform& parent, TwoToneButton& tradeButton,
                                          engine::Vector2 position);
    void MakeTraderPlace(engine::Camera& camera);
    void KeepDrawerOpen();

    engine::Ref<MapTileTradeWindow> window_;
    engine::Ref<OpenTileTradeButton> tradeButton_;
    engine::Ref<OpenTileShopFromMapButton> shopButton_;
    engine::Ref<engine::GameObject> mapButtons_;
    SimpleStateRef editState_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Transform> attach_;
    engine::Ref<engine::GameObject> backing_;
    engine::Vector2 fittedFor_{0.0f};
    float fittedFov_ = 0.0f;
    engine::Subscription panelAlert_;
};

}  // namespace sy
