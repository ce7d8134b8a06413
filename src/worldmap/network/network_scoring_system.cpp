/*
 * Turns the result of the path searches into one integer and hands it to a poster. A rebuild, or a
 * request while no score is cached, leads to CalculateNetworkScore, which finds a route for each
 * joined pair of network locations, has ScorePair measure it, sums the pairs into score_ and adds
 * the map-wide counts. The result is cached in networkScore_, which starts at -1 for "none yet".
 * The pair list, totals and debug text of the last calculation stay readable through the
 * accessors.
 */
#include "worldmap/network/network_scoring_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "worldmap/cell_object.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

// Extra length over the grid distance, each hub counting as hubWeighting cells. Network distance
// 9, one hub at weight 2 and Manhattan distance 8 give 9 + 2 - 8 = 3; a negative result becomes 0.
int NetworkScoringSystem::LocationPairConnectionScore::GetInefficiencyScore(
    const NetworkScoringData& d) const {
    return std::max(0, networkDistance + hubsAlongPath * d.hubWeighting - manhattanDistance);
}

// With the same numbers, an inefficiencyMultiplier of -1 gives 8 + 3 * -1 - 1 * 2 = 3. Hubs enter
// both through the inefficiency and directly, and the result never falls below
// minimumScorePerConnection.
int NetworkScoringSystem::LocationPairConnectionScore::GetRawConnectionScore(
    const NetworkScoringData& d) const {
    return std::max(manhattanDistance + GetInefficiencyScore(d) * d.inefficiencyMultiplier -
                        hubsAlongPath * d.hubWeighting,
                    d.minimumScorePerConnection);
}

int NetworkScoringSystem::LocationPairConnectionScore::GetConnectionScoreMultiplier(
    const NetworkScoringData& d) const {
    // The mask keeps the index within the four table entries; pairs joined only through other
    // locations keep their raw score.
    return directConnection ? d.directConnectionMultipliers[static_cast<std::size_t>(pathValueIndex & 3)] : 1;
}

int NetworkScoringSystem::LocationPairConnectionScore::GetConnectionScore(const NetworkScoringData& d) const {
    // Clamped after multiplying, so a negative minimum or multiplier cannot make a pair subtract
    // from the total.
    return std::max(0, GetRawConnectionScore(d) * GetConnectionScoreMultiplier(d));
}

std::string NetworkScoringSystem::LocationPairConnectionScore::GetDebugInfo(const NetworkScoringData& d,
                                                                            const std::string& fromName,
                                                                            const std::string& toName) const {
    return fmt::format("{0} <-> {1}\n", fromName, toName) +
           fmt::format("\tDirect?: {0}\n", directConnection) +
           fmt::format("\tManhattan: {0}\n", manhattanDistance) +
           fmt::format("\tNetwork: {0}\n", networkDistance) +
           fmt::format("\tHubs on path: {0}\n", hubsAlongPath) +
           fmt::format("\tScore: {0} * {1} = {2}\n", GetRawConnectionScore(d),
                       GetConnectionScoreMultiplier(d), GetConnectionScore(d));
}

// Unlike the per-pair inefficiency this is not clamped, so a pair below its grid distance offsets
// waste elsewhere.
int NetworkScoringSystem::NetworkScore::tilesWastedAll() const {
    return totalNetworkDistance + totalHubsInConnections * scoringData->hubWeighting - totalManhattanDistance;
}

int NetworkScoringSystem::NetworkScore::finalScore() const {
    // Needs scoringData set: the other terms are weighted here on demand, while connectionsScore
    // was already weighted pair by pair.
    return scoringData->totalMultiplier * (connectionsScore + connectedCitiesScore() + tilesUsedScore() +
                                           tilesWastedDirectScore() + tilesWastedAllScore());
}

std::string NetworkScoringSystem::NetworkScore::ToString() const {
    return "[NetworkScore:\n" +
           fmt::format("\tCities Score: {0} -> {1}\n", connectedCities, connectedCitiesScore()) +
           fmt::format("\tLocation Connections Score: {0}\n", connectionsScore) +
           fmt::format("\tTiles Used Score: {0} -> {1}\n", tilesUsed, tilesUsedScore()) +
           fmt::format("\tTiles Wasted Direct Score: {0} -> {1}\n", tilesWastedDirect(),
                       tilesWastedDirectScore()) +
           fmt::format("\tTiles Wasted All Score: {0} -> {1}\n", tilesWastedAll(), tilesWastedAllScore()) +
           fmt::format("\tDangling Connections Score: {0} -> {1}\n", danglingConnections,
                       danglingConnectionsScore()) +
           fmt::format("\tFinal Score: {0} * {1} = {2}\n", finalScore(), scoringData->totalMultiplier,
                       finalScore() * scoringData->totalMultiplier) +
           "]";
}

SY_REGISTER_COMPONENT(NetworkScoringSystem);

void NetworkScoringSystem::Read(const engine::FieldReader& r) {
    const std::string path = r.Get<std::string>("scoringData", "");
    if (path.empty()) r.Fail("scoringData", "must name the network scoring values");
    scoringData = engine::Resources::Load<NetworkScoringData>(path);
    if (!scoringData) r.Fail("scoringData", "no network scoring values \"" + path + "\"");
    r.Read("printDebugInfo", printDebugInfo);
}

void NetworkScoringSystem::Awake() {
    SingletonBehaviour::Awake();
}

void NetworkScoringSystem::Start() {
    // The handler captures this, so the subscription is kept in rebuilt_ and dropped in OnDestroy
    // before the base class's own teardown.
    rebuilt_ = WorldMapLocations::OnMapPathsRebuilt().Subscribe([this] { HandleOnMapPathsRebuilt(); });
}

void NetworkScoringSystem::OnDestroy() {
    rebuilt_ = {};
    SingletonBehaviour::OnDestroy();
}

void NetworkScoringSystem::HandleOnMapPathsRebuilt() {
    networkScore_ = CalculateNetworkScore();
    // An unset isEditing is tested first because calling an empty std::function throws; without
    // one, every rebuild posts.
    if (!isEditing || !isEditing()) Post();
}

void NetworkScoringSystem::HandleOnCommitMapChanges() {
    // Fills the cache if it is still empty; otherwise the score of the last rebuild is posted as
    // it stands.
    GetNetworkScore();
    Post();
}

void NetworkScoringSystem::Post() {
    if (poster) poster->PostHighscore(NETWORK_LEADERBOARD, networkScore_);
}

int NetworkScoringSystem::GetNetworkScore() {
    if (networkScore_ < 0) networkScore_ = CalculateNetworkScore();
    return networkScore_;
}

namespace {
// Each leg costs the same whatever its length, so with a positive weight the search prefers the
// route with the fewest legs. `context` must point to a NetworkScoringData.
int HubLegCost(const WorldMapPathFinder&, int, int, const void* context) {
    return static_cast<const NetworkScoringData*>(context)->hubWeighting;
}
}  // namespace

// Without a registry or weights it returns 0 before touching the previous results. It does not
// store into networkScore_; the callers do that.
int NetworkScoringSystem::CalculateNetworkScore() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return 0;
    if (!scoringData) {
        engine::Log::Error(this, "NetworkScoringSystem has no scoring data");
        return 0;
    }
    const NetworkScoringData& d = *scoringData;
    const WorldMapPathFinder& finder = registry->pathfinder();
    debugInfo_.clear();
    cityScores_.clear();
    const std::vector<int>& network = finder.Network();
    // One search from each location gives the routes to all the later ones: the same routes as one
    // search per pair, with the pair loop's cost on the location graph cut from L² searches to L.
    for (std::size_t i = 0; i < network.size(); ++i) {
        routes_.FindAll(finder, network[i], HubLegCost, &d);
        // Starting at i + 1 rates each unordered pair once, so four locations give at most six
        // entries; unreachable pairs add none.
        for (std::size_t j = i + 1; j < network.size(); ++j)
            if (routes_.RouteTo(network[j], route_))
                cityScores_.push_back(ScorePair(*registry, network[i], network[j], route_));
    }
    // Starts from zero so no earlier totals carry over. The raw pointer must be set before a
    // weighted term is read, and the weights must outlive the use of score_.
    score_ = NetworkScore{};
    score_.scoringData = &d;
    for (const LocationPairConnectionScore& s : cityScores_) {
        if (s.directConnection) {
            ++score_.totalInterconnections;
            score_.directManhattanDistance += s.manhattanDistance;
            score_.directNetworkDistance += s.networkDistance;
        }
        score_.totalManhattanDistance += s.manhattanDistance;
        score_.totalNetworkDistance += s.networkDistance;
        score_.totalHubsInConnections += s.hubsAlongPath;
        score_.connectionsScore += s.GetConnectionScore(d);
        if (printDebugInfo) {
            const MapTileLocation* a = registry->LocationAt(s.fromLocation);
            const MapTileLocation* b = registry->LocationAt(s.toLocation);
            debugInfo_ += s.GetDebugInfo(d, a ? a->GetLocationName() : "", b ? b->GetLocationName() : "");
        }
    }
    score_.connectedCities = WorldMapLocationUtils::NumConnectedCities(*registry);
    const WorldMap* map = WorldMap::instance();
    score_.tilesUsed = map ? CountTilesOnMap(*map) : static_cast<int>(finder.TilesOnMap().size());
    score_.danglingConnections = CountDanglingPieces(finder);
    if (printDebugInfo) debugInfo_ += score_.ToString();
    return score_.finalScore();
}

NetworkScoringSystem::LocationPairConnectionScore NetworkScoringSystem::ScorePair(
    const WorldMapLocations& registry, int from, int to, const std::vector<int>& route) {
    const WorldMapPathFinder& finder = registry.pathfinder();
    LocationPairConnectionScore s;
    s.fromLocation = from;
    s.toLocation = to;
    const auto* direct = finder.GetPath(from, to);
    s.directConnection = direct && direct->IsValid();
    const MapTileLocation* a = registry.LocationAt(from);
    const MapTileLocation* b = registry.LocationAt(to);
    s.manhattanDistance = a && b ? a->DistanceTo(*b) : 0;
    // The route's cells are its legs' direct paths: every location passed and `to`, never `from` (a leg's
    // cells stop at the first location, and a route passes no location twice).
    int cells = 0;
    int tier = -1;
    bool mixed = false;
    for (std::size_t k = 0; k + 1 < route.size(); ++k) {
        const auto* leg = finder.GetPath(route[k], route[k + 1]);
        if (!leg) continue;
        // Legs of 5 and 4 cells with one location cell each make 9 cells and 2 hubs, so
        // networkDistance ends as 7.
        cells += static_cast<int>(leg->path.size());
        s.hubsAlongPath += leg->locationCells;
        // A leg without a tier still counts its cells and hubs, but neither sets the route's tier
        // nor makes it mixed.
        if (leg->tileTier < 0) continue;
        // Tiers 2 and 2 keep the route uniform, 2 and 1 make it mixed, and once mixed it stays so.
        mixed = mixed || leg->mixedTiers || (tier >= 0 && tier != leg->tileTier);
        tier = leg->tileTier;
    }
    s.networkDistance = cells - s.hubsAlongPath;
    // A direct pair of one tier takes that tier's multiplier; a mixed path, or one without tiles, Wood.
    s.pathValueIndex = s.directConnection && !mixed && tier >= 0 ? tier : 0;
    return s;
}

int NetworkScoringSystem::CountTilesOnMap(const WorldMap& map) {
    int count = 0;
    for (int c = 0; c < map.numCols(); ++c) {
        for (int r = 0; r < map.numRows(); ++r) {
            const MapCell* cell = map.GetCell({c, r});
            if (!cell || !cell->MayHoldObjects()) continue;
            // A tile is what the path searches count as one (a location counts as a hub instead).
            cell->ForEachObject([&](const CellObject& o) {
                // Counted per object, so two tile objects in one cell add 2.
                if (o.GetCellTileValue().tileCount() > 0) ++count;
            });
        }
    }
    return count;
}

int NetworkScoringSystem::CountDanglingPieces(const WorldMapPathFinder& finder) {
    int count = 0;
    const auto& record = finder.GetConnectedCells();
    for (const WorldMapPathFinder::TileOnMap& tile : finder.TilesOnMap()) {
        const UsedConnections* used = record.Find(tile.coord);
        // A cell without a record adds nothing: its connections count as unconnected, not half
        // connected.
        if (!used) continue;
        // With b above a, the six side pairs are tested once each, which suffices because StateOf
        // ignores their order. A tile with north-south and east-west track, entered only from the
        // north and on no kept path, adds 1: the east-west connection is unconnected.
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const auto da = static_cast<CompassDirection>(a), db = static_cast<CompassDirection>(b);
                if ((tile.pairs & WorldMapPathFinder::PairBit(da, db)) &&
                    used->StateOf(da, db) == UsedConnections::State::HALF_CONNECTED)
                    ++count;
            }
    }
    return count;
}

}  // namespace sy
