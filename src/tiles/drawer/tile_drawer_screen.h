#pragma once
// TileDrawerScreen: puts the tile drawer on the world map's screen: a strip of stacks along the bottom
// of a canvas drawn by the map camera, the pointer input that reaches tiles and the strip, the cell
// highlights, and a plain look for every tile the catalogue makes. While the screen is open the layout is
// being edited. In the top left corner stands the deal-of-the-day panel, which the edit mode fills
// with one of "dailyDeals" when it opens. Fields (World scene): "focus" {"c","r"}: the cell the camera looks
// at when the scene has no camera; "orthographicSize": the camera's half height in world units;
// "dailyDeals": resource paths of the tile-deal shop items the deal of the day is chosen from.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "worldmap/map_coord_utils.h"

namespace engine {
class Camera;
class FieldReader;
class GameObject;
}  // namespace engine

namespace sy {

class MapContext;
class TabbedShopItemData_TileDeal;
class TrackTileDealPanel;
class TrackTileDrawer;

class TileDrawerScreen : public engine::Behaviour {
  public:
    static constexpr float STRIP_HEIGHT = 150.0f;
    static constexpr float CANVAS_DISTANCE = 5.0f;

    TileDrawerScreen() = default;
    TileDrawerScreen(const TileDrawerScreen& other)
        : Behaviour(other),
          focus(other.focus),
          orthographicSize(other.orthographicSize),
          dailyDeals(other.dailyDeals) {}

    void Read(const engine::FieldReader& r);

    MapCoord focus{28, 32};
    float orthographicSize = 9.0f;
    std::vector<std::shared_ptr<TabbedShopItemData_TileDeal>> dailyDeals;

    /// The drawer strip along the bottom of `canvasObject`: a scrolling row of stacks with its gap.
    static TrackTileDrawer& MakeStrip(engine::GameObject& canvasObject, engine::Camera* camera);
    /// Moves the camera the screen made over that cell (a scene's own camera stays where it is).
    void FocusOn(MapCoord cell);
    TrackTileDrawer* drawer() const { return drawer_.Get(); }
    TrackTileDealPanel* dealPanel() const;
    /// Answers the edit mode of `context` about the deal of the day.
    void JoinMap(MapContext& context) const;
    engine::Camera* camera() const { return camera_.Get(); }

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Ref<MapContext> map_;  // the map this sits on; null without one
    void MakeCamera();
    void MakeInput();
    void MakeDrawer();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<TrackTileDrawer> drawer_;
    engine::Ref<TrackTileDealPanel> dealPanel_;
    engine::Subscription tileCreated_;
    bool enteredEditMode_ = false;
    bool ownsCamera_ = false;
};

}  // namespace sy
