/*
 * Turns the path finder's results into highlights, membership flags and events. The path finder
 * knows locations only by their index in `locations`, so IndexOf and LocationAt translate between
 * the two, and empty slots must keep their place. MakeConnections rebuilds and redraws;
 * MakeConnectionsAndCheckForConnectedCities also announces joins that are not yet written, and
 * UpdatedConnectedLocations writes them. The written flags are in turn the starting points of the
 * next rebuild. The queries answer from the last rebuild; GetUnconnectedCities may run one itself.
 */
#include "worldmap/network/world_map_locations.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/fog/map_cloud_reveal_point.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {
// Empty refs become null entries instead of being dropped, so an index into the result is still an
// index into `locations`. The path finder's answers depend on that, and callers must test each
// pointer.
std::vector<MapTileLocation*> Resolve(const std::vector<engine::Ref<MapTileLocation>>& refs) {
    std::vector<MapTileLocation*> out;
    out.reserve(refs.size());
    for (const auto& r : refs)
        out.push_back(r.Get());
    return out;
}
}  // namespace

// A function-local static is built at the first call, so a subscriber that runs during static
// initialisation still finds a constructed event. The other event accessors work the same way.
engine::Event<>& WorldMapLocations::OnRecalculateCityPaths() {
    static engine::Event<> e;
    return e;
}
engine::Event<const std::vector<MapTileLocation*>&>& WorldMapLocations::OnLocationsTempConnectedToNetwork() {
    static engine::Event<const std::vector<MapTileLocation*>&> e;
    return e;
}
engine::Event<MapTileLocation&>& WorldMapLocations::OnNewLocationAddedToNetwork() {
    static engine::Event<MapTileLocation&> e;
    return e;
}
engine::Event<MapTileLocation&>& WorldMapLocations::OnLocationRemovedFromNetwork() {
    static engine::Event<MapTileLocation&> e;
    return e;
}
engine::Event<const std::vector<MapCoord>&>& WorldMapLocations::OnPathExtended() {
    static engine::Event<const std::vector<MapCoord>&> e;
    return e;
}
engine::Event<>& WorldMapLocations::OnInitialised() {
    static engine::Event<> e;
    return e;
}
engine::Event<>& WorldMapLocations::OnMapPathsRebuilt() {
    static engine::Event<> e;
    return e;
}
engine::Event<MapCell::TerrainType>& WorldMapLocations::OnTilePlacedOnMapNoNetworkChange() {
    static engine::Event<MapCell::TerrainType> e;
    return e;
}

WorldMapLocations::WorldMapLocations() = default;
WorldMapLocations::~WorldMapLocations() = default;
// Takes over the settings only. The path finder, route cache, lookup and subscription start fresh:
// the subscription's lambda holds the `this` of the object that made it, so a copy needs its own
// from Awake, and its network stays empty until it has rebuilt.
WorldMapLocations::WorldMapLocations(const WorldMapLocations& other)
    : SingletonBehaviour(other),
      locations(other.locations),
      revealPoints(other.revealPoints),
      centerOnLastPlayedCity(other.centerOnLastPlayedCity),
      zoomOnLastPlayedCity(other.zoomOnLastPlayedCity),
      startingZoom(other.startingZoom),
      lastPlayedLocation(other.lastPlayedLocation) {}

void WorldMapLocations::Awake() {
    SingletonBehaviour::Awake();
    // The subscription ends with this object.
    recalculate_ = OnRecalculateCityPaths().Subscribe([this] { MakeConnections(); });
    if (locations.empty()) engine::Log::Error(this, "The world map has no locations");
}

void WorldMapLocations::Start() {
    CenterCameraOnLastPlayed();
}

void WorldMapLocations::CenterCameraOnLastPlayed() {
    if (!centerOnLastPlayedCity) return;
    // Both an unset function and a coordinate where no location stands give null here and fall
    // through to the starting city.
    MapTileLocation* target = lastPlayedLocation ? GetLocationAtCoord(lastPlayedLocation()) : nullptr;
    if (!target) target = WorldMapLocationUtils::GetStartingCity(*this);
    WorldPanning* panning = WorldPanning::instance();
    if (!target || !panning) return;
    panning->CenterCameraOnPosition(
        target->transform().position(), engine::Vector2(0.5f, 0.5f),
        zoomOnLastPlayedCity ? startingZoom : CameraZoomSettings::ZoomState::CURRENT_ZOOM, 0.0f);
    // The map opens there: no glide from wherever the scene's camera stood.
    panning->SnapToTarget();
}

void WorldMapLocations::BlockCityInput(InteractionBlockReason reason) {
    for (const engine::Ref<MapTileLocation>& ref : locations)
        if (MapTileLocation* l = ref.Get()) l->BlockInteraction(reason);
}

void WorldMapLocations::UnblockCityInput(InteractionBlockReason reason) {
    for (const engine::Ref<MapTileLocation>& ref : locations)
        if (MapTileLocation* l = ref.Get()) l->UnblockInteraction(reason);
}

std::vector<MapTileLocation*> WorldMapLocations::GetUnconnectedCities() {
    // An empty network is taken to mean that no rebuild has run yet. That makes this query
    // unsuitable inside a rebuild, where the network is also empty until the last step.
    if (pathfinder_.Network().empty()) MakeConnections();
    std::vector<MapTileLocation*> out;
    for (std::size_t i = 0; i < locations.size(); ++i)
        if (MapTileLocation* l = locations[i].Get();
            l && l->isCity && !pathfinder_.IsInNetwork(static_cast<int>(i)))
            out.push_back(l);
    return out;
}

std::vector<std::pair<MapTileLocation*, const WorldMapPathFinder::PathCost*>>
WorldMapLocations::GetConnectionMap(const MapTileLocation& from) const {
    std::vector<std::pair<MapTileLocation*, const WorldMapPathFinder::PathCost*>> out;
    // Index -1 and a location outside the network both give null distances, hence an empty list.
    if (const auto* d = pathfinder_.GetDistances(IndexOf(&from)))
        for (const auto& [to, cost] : d->paths)
            if (MapTileLocation* l = LocationAt(to)) out.emplace_back(l, &cost);
    return out;
}

WorldMap* WorldMapLocations::Map() const {
    return WorldMap::instance();
}

void WorldMapLocations::InitialiseLocations() {
    WorldMap* map = Map();
    if (!map) return;
    // Has to run before the first rebuild: the path finder discovers destinations by looking
    // through the objects in the cells, so a location that was not added to its cell cannot end a
    // path.
    for (MapTileLocation* l : Resolve(locations))
        if (l && l->IsLocationEnabled())
            if (MapCell* cell = map->GetCell(l->coordinate())) cell->AddCellObject(*l);
}

void WorldMapLocations::InitialiseConnections() {
    // The membership write reads the network that the rebuild has just found, and listeners of
    // OnInitialised can rely on both being done.
    RecalculateCityPaths();
    UpdatedConnectedLocations();
    if (OnInitialised().HasSubscribers()) OnInitialised().Invoke();
}

void WorldMapLocations::RecalculateCityPaths() {
    // The rebuild is reached through the subscription made in Awake; before that, this call
    // rebuilds nothing.
    if (OnRecalculateCityPaths().HasSubscribers()) OnRecalculateCityPaths().Invoke();
}

void WorldMapLocations::UpdateConnectedLocations() {
    RecalculateCityPaths();
    UpdatedConnectedLocations();
}

bool WorldMapLocations::IsInitialised() {
    const WorldMapLocations* m = instance();
    // Tests for a network with members, not for OnInitialised having been raised. It is already
    // true while the first membership write runs, and turns false again if a rebuild finds no
    // network.
    return m && m->CountConnectedLocation() > 0;
}

void WorldMapLocations::MakeConnections() {
    WorldMap* map = Map();
    if (!map) return;
    const std::vector<MapTileLocation*> all = Resolve(locations);
    // Null entries are passed on as they are, to keep the indices equal to those of `locations`.
    pathfinder_.CalculateAllCityDistances(*map, all);

    // City highlights.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]) all[i]->UpdateHighlights(pathfinder_.IsInNetwork(static_cast<int>(i)));
    // The highlights come before the event, so listeners of OnMapPathsRebuilt see the map already
    // redrawn.
    ShowNetworkHighlights();
    if (OnMapPathsRebuilt().HasSubscribers()) OnMapPathsRebuilt().Invoke();
}

void WorldMapLocations::ShowNetworkHighlights() {
    const std::vector<MapTileLocation*> all = Resolve(locations);
    // Track highlights by the visited-cell record, then the locations again.
    const auto& record = pathfinder_.GetConnectedCells();
    // The record holds every cell the searches stepped into, not just those on a finished path, so
    // a dead-end track leading away from a searched location is highlighted too.
    for (const WorldMapPathFinder::TileOnMap& tile : pathfinder_.TilesOnMap()) {
        CellObject* piece = tile.object.Get();
        if (!piece) continue;
        if (const UsedConnections* used = record.Find(tile.coord))
            piece->Highlight(*used);
        else
            piece->Unhighlight();
    }
    // Comes second because the tile list may contain locations as well, and the later call decides
    // how they look. Membership alone is not enough here: a location that can no longer be
    // connected is switched off.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]) continue;
        if (pathfinder_.IsInNetwork(static_cast<int>(i)) && all[i]->CanLocationBeConnected())
            all[i]->HighlightFromDirection(CompassDirection::EAST, CompassDirection::WEST);
        else
            all[i]->Unhighlight();
    }
}

void WorldMapLocations::ShowHighlightsForOneCity(const MapTileLocation& city) {
    // Everything is cleared before the network test, so a city outside the network leaves the map
    // without track highlights.
    for (const WorldMapPathFinder::TileOnMap& tile : pathfinder_.TilesOnMap())
        if (CellObject* piece = tile.object.Get()) piece->Unhighlight();
    if (!IsLocationInNetwork(&city)) return;
    const WorldMap* map = Map();
    if (!map) return;
    if (const MapCell* home = map->GetCell(city.coordinate()))
        home->HighlightFromDirection(CompassDirection::EAST, CompassDirection::WEST);
    for (const auto& [destination, cost] : GetConnectionMap(city)) {
        if (!destination || !cost || !destination->CanLocationBeConnected()) continue;
        const std::vector<MapCoord>& path = cost->path;
        // Every cell but the destination's own, from the side of the cell before to the side of the next.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const MapCell* cell = map->GetCell(path[i]);
            if (!cell) continue;
            // A stored path leaves out the city's own cell, so the first step takes it from the
            // city. For a city at (2,3) and the path (3,3), (4,3), (5,3), cell (3,3) is lit from
            // (2,3) to (4,3), cell (4,3) from (3,3) to (5,3), and the destination (5,3) is left
            // out.
            const MapCoord previous = i == 0 ? city.coordinate() : path[i - 1];
            cell->HighlightFromDirection(MapCoordUtils::GetDirectionTo(path[i], previous),
                                         MapCoordUtils::GetDirectionTo(path[i], path[i + 1]));
        }
    }
}

// Reports locations that the current layout joins but whose data does not say so yet. Nothing is
// written, so the same locations are reported again at each call until UpdatedConnectedLocations
// runs.
void WorldMapLocations::MakeConnectionsAndCheckForConnectedCities() {
    MakeConnections();
    std::vector<MapTileLocation*> temp;
    for (int i : pathfinder_.Network()) {
        MapTileLocation* l = LocationAt(i);
        if (l && l->CanLocationBeConnected() && !l->IsLocationConnected()) temp.push_back(l);
    }
    if (!temp.empty() && OnLocationsTempConnectedToNetwork().HasSubscribers())
        OnLocationsTempConnectedToNetwork().Invoke(temp);
}

// Compares the network with each location's flag and raises an event only for a change, so a
// second call without a rebuild in between announces nothing new. The flags set here seed the next
// rebuild's search.
void WorldMapLocations::UpdatedConnectedLocations() {
    const std::vector<MapTileLocation*> all = Resolve(locations);
    for (std::size_t i = 0; i < all.size(); ++i) {
        MapTileLocation* l = all[i];
        if (!l) continue;
        if (pathfinder_.IsInNetwork(static_cast<int>(i))) {
            if (l->IsStartingCity()) {
                // The starting city is marked at every write and never announced as new.
                l->MarkAsConnected(true);
            } else if (l->CanLocationBeConnected() && !l->IsLocationConnected()) {
                l->MarkAsConnected(false);
                if (OnNewLocationAddedToNetwork().HasSubscribers()) OnNewLocationAddedToNetwork().Invoke(*l);
            }
        } else if (l->IsLocationConnected()) {
            l->MarkAsDisconnected();
            if (OnLocationRemovedFromNetwork().HasSubscribers()) OnLocationRemovedFromNetwork().Invoke(*l);
        }
    }
}

void WorldMapLocations::HandleTrackPiecePickedUp(CellObject& /*tile*/) {
    MakeConnectionsAndCheckForConnectedCities();
}

// Decides whether a dropped tile extended a path. The watch is set before the rebuild, the rebuild
// calls DoOnPathExtended if a search gets through the tile's cell, and the status left afterwards
// gives the answer.
void WorldMapLocations::HandleTrackPieceMovedOnMap(CellObject& tile) {
    lastPlacedTile_ = tile;
    const MapCoord coord = tile.coordinate();
    if (!(coord == MapCoord::Invalid())) {
        extensionCheckStatus_ = ExtensionCheckStatus::ListenForExtension;
        pathfinder_.WatchForPathToCoordinate(coord,
                                             [this](const std::vector<MapCoord>& p) { DoOnPathExtended(p); });
    } else {
        extensionCheckStatus_ = ExtensionCheckStatus::NONE;
    }
    WorldMap* map = Map();
    const MapCell* cell = map ? map->GetCell(coord) : nullptr;
    const bool onWater = cell && (cell->terrainType == MapCell::TerrainType::WATER ||
                                  cell->terrainType == MapCell::TerrainType::DEEP_WATER);
    // A tile on water still causes a rebuild and new highlights, but the locations it would join
    // are not announced.
    if (onWater)
        MakeConnections();
    else
        MakeConnectionsAndCheckForConnectedCities();
    // The status is still ListenForExtension only if the rebuild never called DoOnPathExtended. A
    // tile without a valid coordinate has status NONE and raises nothing.
    if (extensionCheckStatus_ == ExtensionCheckStatus::ListenForExtension && cell &&
        OnTilePlacedOnMapNoNetworkChange().HasSubscribers())
        OnTilePlacedOnMapNoNetworkChange().Invoke(cell->terrainType);
    // Both fields have a meaning only during this handler, so listeners can read them while it
    // runs and find NONE and an empty ref afterwards.
    extensionCheckStatus_ = ExtensionCheckStatus::NONE;
    lastPlacedTile_ = engine::Ref<CellObject>();
}

// Called from the middle of a search, when the network of the running rebuild is still empty.
// Listeners should work from the path they are given, which starts at the searched location's
// cell, and not from the registry's queries.
void WorldMapLocations::DoOnPathExtended(const std::vector<MapCoord>& path) {
    if (extensionCheckStatus_ == ExtensionCheckStatus::ListenForExtension)
        extensionCheckStatus_ = ExtensionCheckStatus::ExtensionFound;
    if (OnPathExtended().HasSubscribers()) OnPathExtended().Invoke(path);
}

int WorldMapLocations::IndexOf(const MapTileLocation* location) const {
    // Without this test a null pointer would match the first empty slot and return a valid-looking
    // index.
    if (!location) return -1;
    for (std::size_t i = 0; i < locations.size(); ++i)
        if (locations[i].Get() == location) return static_cast<int>(i);
    return -1;
}

// Accepts any index, so the -1 of IndexOf can be passed straight in. Null means out of range or an
// empty slot.
MapTileLocation* WorldMapLocations::LocationAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < locations.size()
               ? locations[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

std::vector<MapTileLocation*> WorldMapLocations::GetConnectedLocations() const {
    std::vector<MapTileLocation*> out;
    // The result follows the order in which the locations were searched, not the order of
    // `locations`.
    for (int i : pathfinder_.Network())
        if (MapTileLocation* l = LocationAt(i)) out.push_back(l);
    return out;
}

std::vector<MapTileLocation*> WorldMapLocations::GetUnconnectedLocations() const {
    std::vector<MapTileLocation*> out;
    for (std::size_t i = 0; i < locations.size(); ++i)
        if (MapTileLocation* l = locations[i].Get(); l && !pathfinder_.IsInNetwork(static_cast<int>(i)))
            out.push_back(l);
    return out;
}

bool WorldMapLocations::IsLocationInNetwork(const CityLocation* data) {
    // Null data is answered with false and no log entry. Data that has no location on this map is
    // logged by the lookup and once more by the other overload.
    return data && IsLocationInNetwork(GetTileLocationFromLocationData(data));
}

bool WorldMapLocations::IsLocationInNetwork(const MapTileLocation* location) const {
    if (!location) {
        engine::Log::Error("Error calling with null location - IsLocationInNetwork(null)");
        return false;
    }
    return pathfinder_.IsInNetwork(IndexOf(location));
}

bool WorldMapLocations::AreLocationsConnected(const MapTileLocation& a, const MapTileLocation& b) const {
    // The network is a single joined group, so two members are connected at least by way of other
    // locations. IsDirectlyConnected asks for a path with no location in between.
    return IsLocationInNetwork(&a) && IsLocationInNetwork(&b);
}

bool WorldMapLocations::IsDirectlyConnected(const MapTileLocation& a, const MapTileLocation& b) const {
    // A location counts as connected to itself even when it is outside the network.
    if (&a == &b) return true;
    const auto* path = pathfinder_.GetPath(IndexOf(&a), IndexOf(&b));
    return path && path->IsValid();
}

WorldMapPathFinder::PathCost WorldMapLocations::GetPathCostBetweenLocations(const MapTileLocation* a,
                                                                            const MapTileLocation* b) const {
    // A missing location gives the same Zero cost as one location asked for twice; only two
    // different locations without a stored path give INVALID.
    if (!a || !b || a == b) return {{}, TileCounter::Zero()};
    if (const auto* path = pathfinder_.GetPath(IndexOf(a), IndexOf(b))) return *path;
    return {{}, TileCounter::INVALID()};
}

std::optional<std::vector<MapCoord>> WorldMapLocations::GetDirectPathBetweenLocations(
    const MapTileLocation* a, const MapTileLocation* b) const {
    WorldMapPathFinder::PathCost cost = GetPathCostBetweenLocations(a, b);
    if (!cost.IsValid()) return std::nullopt;
    // A member of a local is not moved implicitly on return, so std::move saves copying the cells.
    return std::move(cost.path);
}

int WorldMapLocations::GetDirectDistanceBetweenLocations(const MapTileLocation* a,
                                                         const MapTileLocation* b) const {
    const auto path = GetDirectPathBetweenLocations(a, b);
    // Counts the destination's cell but not the origin's: from (2,3) to (5,3) in a straight line
    // is 3, neighbouring cells give 1, the same location gives 0.
    return path ? static_cast<int>(path->size()) : -1;
}

int WorldMapLocations::CountDirectlyConnectedLocations(const MapTileLocation& from) const {
    const auto* d = pathfinder_.GetDistances(IndexOf(&from));
    // Counts the stored paths, one per destination; zero also stands for a location outside the
    // network.
    return d ? static_cast<int>(d->paths.size()) : 0;
}

std::vector<MapTileLocation*> WorldMapLocations::GetDirectlyConnectedLocations(
    const MapTileLocation& from) const {
    std::vector<MapTileLocation*> out;
    if (const auto* d = pathfinder_.GetDistances(IndexOf(&from)))
        for (const auto& [to, cost] : d->paths)
            if (MapTileLocation* l = LocationAt(to)) out.push_back(l);
    return out;
}

MapTileLocation* WorldMapLocations::GetLocationAtCoord(MapCoord coord) const {
    for (const auto& r : locations)
        if (MapTileLocation* l = r.Get(); l && l->coordinate() == coord) return l;
    return nullptr;
}

// Finds the location through a table built at the first call and never rebuilt. The table keeps
// indices, so `locations` must be filled before that call and must not be reordered after it.
MapTileLocation* WorldMapLocations::GetTileLocationFromLocationData(const CityLocation* data) {
    if (!data) {
        engine::Log::Error("GetCityFromLevelData(null) - LEVEL DATA CANT BE NULL");
        return nullptr;
    }
    if (!lookupBuilt_) {
        // Set before the table is filled, so a map without any location data is scanned and
        // reported once, not at every call.
        lookupBuilt_ = true;
        for (std::size_t i = 0; i < locations.size(); ++i)
            if (const MapTileLocation* l = locations[i].Get(); l && l->locationData)
                locationLookup_.emplace_back(l->locationData.get(), static_cast<int>(i));
        if (locationLookup_.empty()) {
            std::string names = "[";
            for (std::size_t i = 0; i < locations.size(); ++i) {
                // The closing bracket comes from the log format: one location A and one empty slot
                // are logged as [A, <null>].
                if (i) names += ", ";
                const MapTileLocation* l = locations[i].Get();
                names += l ? l->GetLocationName() : "<null>";
            }
            engine::Log::Error("Failed to find any cities: {}]", names);
        }
    }
    // Matches by address, so the caller must pass the same data object that the location holds.
    for (const auto& [d, i] : locationLookup_)
        if (d == data) return LocationAt(i);
    engine::Log::Error("Unable to find city location for level: {} ", data->name());
    return nullptr;
}

const WorldMapPathNetworkCache::NetworkPath& WorldMapLocations::GetOrCalculatePath(
    const MapTileLocation& from, const MapTileLocation& to) {
    // The cache works on indices like the path finder; a location that is not in `locations` is
    // passed as -1.
    return networkPath_.GetOrCalculatePath(IndexOf(&from), IndexOf(&to));
}

int WorldMapLocationUtils::NumConnectedCities(const WorldMapLocations& m) {
    return static_cast<int>(GetConnectedCities(m).size());
}

std::vector<MapTileLocation*> WorldMapLocationUtils::GetConnectedCities(const WorldMapLocations& m) {
    std::vector<MapTileLocation*> out;
    for (MapTileLocation* l : m.GetConnectedLocations())
        if (l->isCity) out.push_back(l);
    return out;
}

MapTileLocation* WorldMapLocationUtils::GetStartingCity(const WorldMapLocations& m) {
    // Reads the list and not the network, so it also works before the first rebuild, as the
    // camera's fallback needs.
    for (const auto& r : m.locations)
        if (MapTileLocation* l = r.Get(); l && l->isCity && l->IsStartingCity()) return l;
    return nullptr;
}

}  // namespace sy
