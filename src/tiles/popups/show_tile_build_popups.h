#pragma once
// ShowTileBuildPopups: when a dropped tile may not stay, a popup over the cell says why (wrong terrain, a
// better tile needed, no junctions on water, hidden by clouds) and a flashing marker marks the cell. A new
// warning replaces the one on show; each adds its own marker. A tap on a city the network does not reach
// shows the same popup over the city, saying it must be joined by track first (no marker).
#include <array>
#include <functional>
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/dragdrop/dropped_tile_event_data.h"
#include "worldmap/map_cell.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class DragAndDropTile;
class MapTileLocation;
class TileBuildFailedPopup;

class ShowTileBuildPopups : public engine::Behaviour {
  public:
    /// Which warning is on show.
    enum class Warning { None, TileValue, Water, WrongTerrain, HiddenCell, NotConnected };

    engine::Vector3 popupOffset{0.0f, 2.0f, 0.0f};
    float scaleInDuration = 0.2f;
    float displayDuration = 2.0f;
    float scaleOutDuration = 0.15f;
    engine::Ref<engine::Transform> popup;
    engine::Ref<engine::ui::Text> terrainText;
    engine::Ref<engine::ui::Text> bridgesText;
    std::string bridgesString = "UI_Map_NoBranchesOnWater";
    /// Terrain names by terrain; the entry of CLOUDS is the hidden-cell warning.
    std::array<std::string, 10> terrainTypeTexts{};
    std::string cantBuildOnTerrainPopup = "UI_Map_TerrainCantBuild";
    /// "{0}" is the city's name.
    std::string notConnectedString = "UI_Map_CityNotConnected";
    /// Pictures of the tile value a terrain needs, by value.
    std::array<engine::Ref<engine::GameObject>, 4> tileDisplays{};
    engine::Vector3 highlightOffset{0.0f, 0.05f, 0.0f};
    /// Makes a flashing marker (the scene's look of one).
    std::function<TileBuildFailedPopup&()> makeFailedBuildHighlight;
    /// The text of a localisation key, and of a noun (a city's name).
    std::function<std::string(const std::string&)> localise;
    std::function<std::string(const std::string&)> localiseNoun;

    void ShowTileValueWarning(const MapCell& cell);
    void ShowBridgeWarning(const MapCell& cell);
    void ShowCantBuildWarning(const MapCell& cell);
    void ShowCloudWarning(const MapCell& cell);
    void ShowNotConnectedWarning(const MapTileLocation& location);
    void SetBridgesText(const std::string& key);
    void ShowPopup(MapCoord coord);
    void ShowOnCoord(MapCoord coord);
    void Show();
    void Hide();

    bool showing() const { return showing_; }
    Warning warning() const { return warning_; }
    int MarkerCount() const;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HandleDropped(const DroppedTileEventData& drop);
    std::string Text(const std::string& key) const { return localise ? localise(key) : key; }

    engine::Subscription dropped_;
    bool ownsNotConnectedHook_ = false;
    bool showing_ = false;
    Warning warning_ = Warning::None;
    float shownFor_ = -1.0f;  // seconds of the show sequence; below 0: none running
    float scaleTime_ = 0.0f;
    float scaleFrom_ = 0.0f, scaleTo_ = 0.0f, scaleDuration_ = 0.0f;
    std::vector<engine::Ref<TileBuildFailedPopup>> markers_;
};

}  // namespace sy
