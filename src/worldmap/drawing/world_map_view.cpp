/*
 * Puts together the visible world map at scene start: locations, terrain, cloud blanket, location
 * bases, tile view, and a light and camera where the scene has none. Start needs a built WorldMap
 * and runs its steps in a fixed order, since later ones use what earlier ones leave in the scene
 * or in terrain_ and clouds_. After that the view reacts to two things: fog updates, which rebuild
 * the cloud meshes, and its first LateUpdate, which has the location registry make its
 * connections.
 */
#include "worldmap/drawing/world_map_view.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/hex_mesh_chunk_ref.h"
#include "worldmap/drawing/instanced_map_bake.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/map_piece_repair.h"
#include "worldmap/drawing/tiles/map_tile_view.h"
#include "worldmap/drawing/world_map_season_changer.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_city_data.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapView);

void WorldMapView::Read(const engine::FieldReader& r) {
    r.Read("cities", cities);
    r.Read("bake", bake);
    r.Read("cameraPitch", cameraPitch);
    r.Read("cloudHeight", cloudHeight);
    r.Read("centerOnLastPlayedCity", centerOnLastPlayedCity);
    r.Read("zoomOnLastPlayedCity", zoomOnLastPlayedCity);
    r.Read("cityFocusLandscape", cityFocusLandscape);
    r.Read("cityFocusPortrait", cityFocusPortrait);
    // Both limits are allowed: 10 and 90 pass, while 9.9 is logged and replaced by the default.
    if (cameraPitch < 10.0f || cameraPitch > 90.0f) {
        engine::Log::Error("WorldMapView: field 'cameraPitch' is {0}, outside 10..90; {1} is used",
                           cameraPitch, DEFAULT_PITCH);
        cameraPitch = DEFAULT_PITCH;
    }
}

void WorldMapView::Awake() {
    // A camera that belongs to the scene wins. Making the fallback here rather than in Start means
    // it exists by the time Start calls FrameWholeMap.
    if (engine::Camera::main()) return;
    engine::GameObject& go = engine::GameObject::Create("MapCamera");
    go.tag = "MainCamera";
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    camera.farClipPlane = 2000.0f;
    camera.nearClipPlane = 1.0f;
    camera.backgroundColor = engine::Color(0.09f, 0.21f, 0.40f, 1.0f);
}

void WorldMapView::Start() {
    WorldMap* map = WorldMap::instance();
    // Returning here leaves terrain_ and clouds_ unset and no fog subscription, so there is
    // nothing half built for later calls to work on.
    if (!map || !map->IsBuilt()) {
        engine::Log::Error(this, "WorldMapView: the scene has no built world map; nothing is drawn");
        return;
    }
    // Subscribed before the fog is updated at the end of Start, so that this first update already
    // reaches RebuildClouds.
    fog_ =
        WorldMapFogOfWar::OnFogDidUpdate().Subscribe([this](WorldMapFogOfWar& fog) { RebuildClouds(fog); });
    // Has to come before BuildLocationBases, which gives bases only to locations already in the
    // scene.
    EnsureLocations(*map);
    BuildTerrain(*map);
    BuildClouds(*map);
    BuildLocationBases();
    tiles_ = gameObject().AddComponent<MapTileView>();
    if (!engine::Light::active()) {
        engine::GameObject& sun = engine::GameObject::Create("MapSun");
        sun.transform().SetRotation(engine::Euler(50.0f, -30.0f, 0.0f));
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 1.0f;
        light.color = engine::Color(1.0f, 0.97f, 0.9f);
    }
    FrameWholeMap(*map);
    // Comes after BuildTerrain and BuildClouds because it hands their materials to the season
    // changer. SetSeason does nothing while parentOfMapRenderers is unset, so the season is
    // applied here once the references are in, even if the component tried earlier.
    if (auto* seasons = GetComponent<WorldMapSeasonChanger>()) {
        if (WorldMeshInstancingRenderer* terrain = terrain_.Get()) {
            seasons->parentOfMapRenderers = terrain->gameObject();
            seasons->instancedMapMaterial = terrain->material;
        }
        if (HexMeshChunkRef* clouds = clouds_.Get()) seasons->cloudMaterial = clouds->material;
        seasons->UpdateCurrentSeason();
    }
    // Last, since an update calls back into RebuildClouds, which needs clouds_ to be set.
    if (WorldMapFogOfWar* fog = engine::FindObjectOfType<WorldMapFogOfWar>()) {
        fog->UpdateFog();
    } else {
        map->gameObject().AddComponent<WorldMapFogOfWar>();  // its first update comes with its start
    }
}

void WorldMapView::EnsureLocations(WorldMap& map) {
    // A registry already in the scene is used as it is; the catalogue and the two last-played
    // settings are then not applied to it here.
    if (WorldMapLocations::instance()) return;
    const std::shared_ptr<const MapCityData> catalogue = engine::Resources::Load<MapCityData>(cities);
    if (!catalogue) {
        engine::Log::Error(this, "WorldMapView: no city catalogue at '{0}' (field 'cities')", cities);
        return;
    }
    engine::GameObject& root = engine::GameObject::Create("MapLocations");
    root.SetActive(false);  // the registry wakes once its locations are in
    auto& registry = root.AddComponent<WorldMapLocations>();
    registry.centerOnLastPlayedCity = centerOnLastPlayedCity;
    registry.zoomOnLastPlayedCity = zoomOnLastPlayedCity;
    // A function and not a value, so the save is looked up when the registry asks. Without an
    // active save the answer is the invalid coordinate.
    registry.lastPlayedLocation = [] {
        const PlayerDataStore* save = ActiveSave();
        return save ? save->lastPlayedLocation : MapCoord::Invalid();
    };
    for (const std::shared_ptr<CityLocation>& city : catalogue->AllCities()) {
        // A city off the board costs only itself; the loop goes on and places the others.
        if (map.IsOutsideBoard(city->coordinate)) {
            engine::Log::Error("{0}: field 'coordinate' {1} is off the map; the city is not placed",
                               city->name(), MapCoordUtils::ToString(city->coordinate));
            continue;
        }
        engine::GameObject& go = engine::GameObject::Create(city->name(), &root.transform());
        auto& location = go.AddComponent<MapLocationCity>();
        // Data and coordinate are filled in while the root is still inactive, so they are in place
        // before it is switched on below.
        location.locationData = city;
        location.SetInitialCoordinate(city->coordinate);
        location.viewportPosToFocus = {cityFocusLandscape, cityFocusPortrait};
        registry.locations.emplace_back(location);
    }
    // Both calls wait until the loop has finished, so the registry starts from the complete list
    // of locations.
    root.SetActive(true);
    registry.InitialiseLocations();
}

// The height function keeps a reference to `map`, so the map must outlive the returned repair. If
// the catalogue does not load, the repair is built with no location cells. Cities off the board
// are not filtered out here, unlike in EnsureLocations.
std::shared_ptr<MapPieceRepair> WorldMapView::RepairFor(const WorldMap& map, const std::string& citiesPath) {
    std::vector<MapCoord> locationCells;
    if (const auto catalogue = engine::Resources::Load<MapCityData>(citiesPath))
        for (const auto& city : catalogue->AllCities())
            locationCells.push_back(city->coordinate);
    return std::make_shared<MapPieceRepair>(
        MapPieceMeshes::Shared(), [&map](MapCell::TerrainType t) { return map.GetCellHeight(t); },
        std::move(locationCells));
}

// The column limit follows the map, while the row limit is the constant maxRows and not the map's
// own row count. BuildTerrain calls this before it applies a bake or loads mesh data, so both work
// on the same area and seed.
void WorldMapView::SetUpTerrain(WorldMeshInstancingRenderer& terrain, const WorldMap& map) {
    terrain.from = {0, 0};
    terrain.to = {map.numCols(), WorldMap::maxRows};
    terrain.seed = WorldMeshInstancingRenderer::BAKE_SEED;
}

void WorldMapView::BuildTerrain(WorldMap& map) {
    engine::GameObject& go = engine::GameObject::Create("Terrain", &transform());
    auto& terrain = go.AddComponent<WorldMeshInstancingRenderer>();
    SetUpTerrain(terrain, map);
    terrain.material = std::make_shared<engine::Material>("Standard");
    terrain.material->name = "InstancedMap";
    const std::shared_ptr<MapPieceRepair> repair = RepairFor(map, cities);
    // The terrain shares ownership of the repair, which keeps it alive after this method returns;
    // the calls below borrow it.
    terrain.meshOwner = repair;
    const std::shared_ptr<const InstancedMapBake> baked =
        bake.empty() ? nullptr : engine::Resources::Load<InstancedMapBake>(bake);
    // Two ways lead to baking now: no path given, which is a normal choice and stays silent, or a
    // path whose bake is missing or refused by ApplyTo, which is logged. Either way the terrain
    // gets its meshes.
    if (!baked || !baked->ApplyTo(terrain, *repair)) {
        if (!bake.empty())
            engine::Log::Error(
                this, "WorldMapView: no usable terrain bake at '{0}' (field 'bake'); baking now", bake);
        terrain.LoadMeshData(map, MapPieceMeshes::Shared(), repair.get());
    }
    terrain_ = terrain;
}

void WorldMapView::BuildClouds(WorldMap& map) {
    engine::GameObject& go = engine::GameObject::Create("Clouds", &transform());
    go.transform().localPosition = engine::Vector3(0.0f, cloudHeight, 0.0f);
    auto& clouds = go.AddComponent<HexMeshChunkRef>();
    clouds.chunkSize = {8, 8};
    clouds.isFlat = true;
    // Drawn as four groups of 4 x 4 chunks: the blanket takes four draw calls instead of sixty-four.
    clouds.mergeGroupChunks = 4;
    clouds.material = std::make_shared<engine::Material>("Custom/VertexColour");
    clouds.material->name = "Clouds";
    // Comes after the chunk size, flatness, grouping and material are set, so the chunks are built
    // with them.
    clouds.RebuildChunks(map);
    clouds_ = clouds;
}

void WorldMapView::RebuildClouds(const WorldMapFogOfWar& fog) {
    HexMeshChunkRef* clouds = clouds_.Get();
    const WorldMap* map = WorldMap::instance();
    // An update that arrives before the clouds are built, or once they or the map are gone, is
    // ignored.
    if (!clouds || !map) return;
    clouds->UpdateChunkMeshes(*map, [&fog](MapCoord c) { return fog.GetCloudForCell(c); });
}

void WorldMapView::BuildLocationBases() {
    for (MapTileLocation* location : engine::FindObjectsOfType<MapTileLocation>()) {
        // Locations that already have a base are skipped, so none gets a second one.
        if (location->GetComponent<MapLocationBase>()) continue;
        location->gameObject().AddComponent<MapLocationBase>().Build(*location);
    }
}

void WorldMapView::LateUpdate() {
    // The tiles are laid at the scene's start; their looks follow the first path rebuild after that.
    if (pathsBuilt_) return;
    // Set before the registry is looked up, so this is tried exactly once, whether or not a
    // registry exists.
    pathsBuilt_ = true;
    if (WorldMapLocations* registry = WorldMapLocations::instance()) registry->MakeConnections();
}

// Poses the camera so that the board fits the view at the authored pitch. It aims at the middle of
// the board and moves straight back along its line of sight until the corners fit.
void WorldMapView::FrameWholeMap(const WorldMap& map) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;  // Awake makes one when the scene has none
    // The sea's colour is the camera's own (the scene's camera turns it with the time of day).
    if (WorldPanning::instance()) return;  // the map camera's rig poses the camera from its first frame
    const engine::Vector3 lo = SquareGridData::GetPosition(0, 0) - engine::Vector3(2.0f, 0.0f, 2.0f);
    // The lower limit of 0 keeps an empty map from asking for column or row -1. The margin of 2
    // units widens the board on all four sides.
    const engine::Vector3 hi =
        SquareGridData::GetPosition(std::max(map.numCols() - 1, 0), std::max(map.numRows() - 1, 0)) +
        engine::Vector3(2.0f, 0.0f, 2.0f);
    const engine::Vector3 centre = (lo + hi) * 0.5f;
    const engine::Quaternion rotation = engine::Euler(cameraPitch, 0.0f, 0.0f);
    camera->transform().SetRotation(rotation);
    const engine::Vector3 back = rotation * engine::Vector3(0.0f, 0.0f, -1.0f);
    // The two corners at hi.z are taken 6 units up, which leaves room for height along that edge;
    // the two at lo.z lie on the ground.
    const engine::Vector3 corners[4] = {
        {lo.x, 0.0f, lo.z}, {hi.x, 0.0f, lo.z}, {lo.x, 6.0f, hi.z}, {hi.x, 6.0f, hi.z}};
    // Step back until every corner of the board is on screen, then centre the board vertically.
    float distance = 40.0f;
    // Grows by 3 percent a step: 40, 41.2, 42.4 and so on. If no distance below 1500 fits, the
    // camera stays at the last one tried.
    for (; distance < 1500.0f; distance *= 1.03f) {
        // The camera has to be moved before the test, because WorldToViewportPoint works from its
        // current pose.
        camera->transform().SetPosition(centre + back * distance);
        bool inside = true;
        for (const engine::Vector3& c : corners) {
            const engine::Vector3 v = camera->WorldToViewportPoint(c);
            // A corner must lie in front of the camera and inside a border of 1 percent at the
            // sides and 2 percent at top and bottom. Depth is tested too, since a point behind the
            // camera can still project into that range.
            if (v.z <= 0.0f || v.x < 0.01f || v.x > 0.99f || v.y < 0.02f || v.y > 0.98f) inside = false;
        }
        if (inside) break;
    }
}

void WorldMapView::OnDestroy() {
    // Drops the fog subscription, whose callback holds `this`; left in place, it could be called
    // on a destroyed view.
    fog_ = {};
}

}  // namespace sy
