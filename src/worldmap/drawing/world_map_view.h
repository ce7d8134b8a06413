#pragma once
// WorldMapView: puts the world map on screen. When the World scene starts it makes sure the map has its
// locations (one per city of the catalogue, with the registry and the fog of war), bakes the terrain into
// the instanced renderer, lays the cloud blanket over the cells nobody sees (rebuilt on every fog update),
// draws the tiles, stands a town with its label and stars on every location, and frames the whole map with
// a camera and a sun when the scene has none. So the scene shows the map as a player first sees it even
// when started on its own.
//
// Authored fields: "cities" (the city catalogue's resource path), "bake" (the terrain's bake), "cameraPitch"
// (degrees below the horizon), "cloudHeight" (of the cloud blanket above the ground),
// "centerOnLastPlayedCity" and "zoomOnLastPlayedCity" (where the camera starts), "cityFocusLandscape" and
// "cityFocusPortrait" (the viewport point a focused city is put at, clear of its window).
#include <memory>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "worldmap/drawing/hex_mesh_chunk_ref.h"
#include "worldmap/drawing/tiles/map_tile_view.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"

namespace sy {

class MapPieceRepair;
class WorldMap;
class WorldMapFogOfWar;

class WorldMapView : public engine::Behaviour {
  public:
    static constexpr float DEFAULT_PITCH = 58.0f;

    void Read(const engine::FieldReader& r);

    std::string cities = "worldmap/MapCityData";
    /// The instanced terrain's bake; the terrain is baked at start when it is missing or out of date.
    std::string bake = "worldmap/MapBake";
    float cameraPitch = DEFAULT_PITCH;
    float cloudHeight = 3.4f;
    /// Handed to the location registry it makes: the camera starts on the last played city.
    bool centerOnLastPlayedCity = false;
    bool zoomOnLastPlayedCity = false;
    /// Where on screen a focused city stands, in each orientation: its window covers the middle and the
    /// right of a landscape screen, and a tap on the city itself must still reach it.
    engine::Vector2 cityFocusLandscape{0.5f, 0.5f};
    engine::Vector2 cityFocusPortrait{0.5f, 0.5f};

    WorldMeshInstancingRenderer* terrain() const { return terrain_.Get(); }
    HexMeshChunkRef* clouds() const { return clouds_.Get(); }
    MapTileView* tiles() const { return tiles_.Get(); }
    /// Frames the whole map with the main camera.
    void FrameWholeMap(const WorldMap& map);
    /// The repair of the map's pieces, knowing where the catalogue's locations stand.
    static std::shared_ptr<MapPieceRepair> RepairFor(const WorldMap& map, const std::string& citiesPath);
    /// A renderer over the whole board, as the World scene and `switchyard bake-map` make it.
    static void SetUpTerrain(WorldMeshInstancingRenderer& terrain, const WorldMap& map);

  protected:
    /// Makes the map's camera when the scene has none, before other screens of the scene look for one.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void EnsureLocations(WorldMap& map);
    void BuildTerrain(WorldMap& map);
    void BuildClouds(WorldMap& map);
    void BuildLocationBases();
    void RebuildClouds(const WorldMapFogOfWar& fog);

    engine::Ref<WorldMeshInstancingRenderer> terrain_;
    engine::Ref<HexMeshChunkRef> clouds_;
    engine::Ref<MapTileView> tiles_;
    engine::Subscription fog_;
    bool pathsBuilt_ = false;
};

}  // namespace sy
