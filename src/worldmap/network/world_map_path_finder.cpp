/*
 * Finds the direct paths between locations and the group of locations that forms the network. A
 * rebuild first copies the map into a flat table of cells, then runs one exhaustive search from
 * each location it reaches, starting with those already marked as connected. A search state
 * combines a cell, the side it was entered from and the worst tile tier met so far; Neighbours
 * expands states and stores a path when it arrives at a location. The scratch tables are shared by
 * all searches, so only one may run at a time.
 */
#include "worldmap/network/world_map_path_finder.h"

#include <algorithm>
#include <deque>

#include "core/containers/union_find.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "worldmap/cell_object.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {
constexpr std::uint8_t Bit(CompassDirection d) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(d));
}
// Integer weights keep path costs exact and comparable. A better material weighs less, so a route
// over it wins at equal length: two wood and one iron give 2 * 1400 + 1077 = 3877, three platinum
// give 2100.
int Hundredths(const TileCounter& t) {
    return t.woodCount * 1400 + t.ironCount * 1077 + t.alloyCount * 875 + t.platinumCount * 700 +
           t.hubCount * 2000;
}
// The tables have a fixed size of 64 by 64 cells, so a coordinate must pass this test before
// CellIndex is used on it.
bool OnGrid(MapCoord c) {
    return c.c >= 0 && c.c < 64 && c.r >= 0 && c.r < 64;
}
}  // namespace

std::string WorldMapPathFinder::PathCost::ToString() const {
    if (path.empty()) return "[PathCost: null]";
    return "[PathCost:" + MapCoordUtils::ToString(path.front()) + " -> " +
           MapCoordUtils::ToString(path.back()) + " : " + tiles.ToString() + "]";
}

// Each destination occurs at most once, since a search stores only its first accepted arrival. The
// pointer refers into `paths` and lasts until the next rebuild replaces the list.
const WorldMapPathFinder::PathCost* WorldMapPathFinder::CityDistance::Find(int destination) const {
    for (const auto& [d, cost] : paths)
        if (d == destination) return &cost;
    return nullptr;
}

const UsedConnections* WorldMapPathFinder::ConnectedCells::Find(MapCoord coord) const {
    if (!OnGrid(coord)) return nullptr;
    const UsedConnections& r = records_[static_cast<std::size_t>(CellIndex(coord))];
    return r.IsEmpty() ? nullptr : &r;
}

// Expects a coordinate on the grid, and a caller that adds to the record at once. An empty record
// is the sign that the cell is not listed yet, so one left empty would be listed again at the next
// call.
UsedConnections& WorldMapPathFinder::ConnectedCells::At(MapCoord coord) {
    UsedConnections& r = records_[static_cast<std::size_t>(CellIndex(coord))];
    if (r.IsEmpty()) cells_.push_back(coord);
    return r;
}

void WorldMapPathFinder::ConnectedCells::MarkVisited(MapCoord coord, CompassDirection from) {
    if (OnGrid(coord)) At(coord).AddFrom(from);
}

void WorldMapPathFinder::ConnectedCells::MarkConnected(MapCoord coord, CompassDirection from,
                                                       CompassDirection to) {
    if (OnGrid(coord)) At(coord).AddConnection(from, to);
}

void WorldMapPathFinder::ConnectedCells::Clear() {
    // Resets the listed cells only, which costs as much as the last rebuild touched and not the
    // whole grid.
    for (MapCoord c : cells_)
        records_[static_cast<std::size_t>(CellIndex(c))] = UsedConnections{};
    cells_.clear();
}

WorldMapPathFinder::WorldMapPathFinder()
    : cells_(CELLS), search_(DenseNodeTable<int>(STATES)), pred_(STATES, -1) {}

void WorldMapPathFinder::WatchForPathToCoordinate(MapCoord coord, FoundPathCallback callback) {
    // There is a single watch, and a new one replaces it. It stays set across rebuilds until a
    // search gets through the cell.
    watched_ = coord;
    foundPathCallback_ = std::move(callback);
}

bool WorldMapPathFinder::IsInNetwork(int city) const {
    return city >= 0 && static_cast<std::size_t>(city) < inNetwork_.size() &&
           inNetwork_[static_cast<std::size_t>(city)];
}

const WorldMapPathFinder::CityDistance* WorldMapPathFinder::GetDistances(int city) const {
    // Searched locations outside the chosen group have results as well, but they are withheld
    // here, so callers see paths of network members only.
    return IsInNetwork(city) ? &distances_[static_cast<std::size_t>(city)] : nullptr;
}

MapTileLocation* WorldMapPathFinder::CityAt(int city) const {
    return city >= 0 && city < CityCount() ? cities_[static_cast<std::size_t>(city)].Get() : nullptr;
}

const WorldMapPathFinder::PathCost* WorldMapPathFinder::GetPath(int from, int to) const {
    const CityDistance* d = GetDistances(from);
    return d ? d->Find(to) : nullptr;
}

// Gives an unordered pair of sides its own bit, with a and b in either order. The sides must
// differ. For east and west, lo is 1 and hi is 3, so the bit is 3 + 3 - 1 - 1 = 4; south and west
// give 5 + 3 - 2 - 1 = 5.
std::uint8_t WorldMapPathFinder::PairBit(CompassDirection a, CompassDirection b) {
    // Pairs in a fixed order: NE, NS, NW, ES, EW, SW.
    int lo = static_cast<int>(a), hi = static_cast<int>(b);
    if (lo > hi) std::swap(lo, hi);
    static constexpr int base[3] = {0, 3, 5};
    return static_cast<std::uint8_t>(1u << (base[lo] + hi - lo - 1));
}

void WorldMapPathFinder::ReadCells(WorldMap& map, const std::vector<MapTileLocation*>& cities) {
    // Only cells filled by the previous read are reset. Without this, a removed tile would keep
    // its exits in the table.
    for (int i : readCells_)
        cells_[static_cast<std::size_t>(i)] = CellInfo{};
    readCells_.clear();
    tiles_.clear();
    const int cols = std::min(map.numCols(), 64);
    const int rows = std::min(map.numRows(), 64);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const MapCell* cell = map.GetCell({c, r});
            if (!cell) continue;
            const int index = CellIndex({c, r});
            CellInfo& info = cells_[static_cast<std::size_t>(index)];
            readCells_.push_back(index);
            info.exists = true;
            // Such a cell is known to exist but offers no way in or out.
            if (!cell->MayHoldObjects()) continue;
            TileCounter value = TileCounter::Zero();
            cell->ForEachObject([&](CellObject& o) {
                std::uint8_t own[4] = {0, 0, 0, 0};
                info.fromMask = static_cast<std::uint8_t>(info.fromMask | o.AddConnectionMasks(own));
                std::uint8_t pairs = 0;
                for (CompassDirection from : CompassDirectionUtils::All) {
                    const int f = static_cast<int>(from);
                    // Exits are kept per entry side and merged over the cell's objects. With one
                    // object joining north to south and another joining east to west, a path from
                    // the north can leave only to the south, so crossing tracks do not become a
                    // junction.
                    info.exits[f] = static_cast<std::uint8_t>(info.exits[f] | own[f]);
                    for (CompassDirection to : CompassDirectionUtils::All)
                        if (own[f] & Bit(to)) pairs |= PairBit(from, to);
                }
                // The cell's value: the worst of its objects by the path order, as MapCell gives it.
                const TileCounter v = o.GetCellTileValue();
                if (v > value) value = v;
                // Leaves the callback for this object only; its exits and value have been merged
                // by then. The first location found keeps the cell.
                if (v.tileCount() > 0) tiles_.push_back({engine::Ref<CellObject>(o), {c, r}, pairs});
                // Only a location counts as a hub.
                if (info.location != -1 || v.hubCount == 0) return;
                if (const auto* loc = dynamic_cast<const MapTileLocation*>(&o);
                    loc && loc->CanLocationBeConnected()) {
                    const auto it = std::find(cities.begin(), cities.end(), loc);
                    // A location outside the list still ends a path, but nothing is kept for it.
                    info.location = static_cast<std::int16_t>(it == cities.end() ? -2 : it - cities.begin());
                }
            });
            info.value = value;
            // Tier 3 for a cell without tiles is neutral, because a path carries the minimum of
            // the tiers it meets.
            info.tier = static_cast<std::int8_t>(
                value.tileCount() > 0 ? static_cast<int>(value.GetMinTileValue()) : 3);
            info.hundredths = Hundredths(value);
        }
    }
}

void WorldMapPathFinder::CalculateAllCityDistances(WorldMap& map,
                                                   const std::vector<MapTileLocation*>& cities) {
    const std::size_t n = cities.size();
    connected_.Clear();
    cities_.assign(cities.begin(), cities.end());
    ReadCells(map, cities);
    distances_.assign(n, CityDistance{});
    inNetwork_.assign(n, 0);
    storedInSearch_.assign(n, 0);
    network_.clear();

    std::deque<int> queue;
    // Nodes are linked by pointer, and a deque does not move its elements when it grows at the
    // end, which a vector would.
    std::deque<UnionFindNode<int>> nodeStore;
    std::vector<UnionFindNode<int>*> nodes(n, nullptr);
    auto nodeOf = [&](int i) {
        auto& slot = nodes[static_cast<std::size_t>(i)];
        if (!slot) slot = &nodeStore.emplace_back(i);
        return slot;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (cities[i] && cities[i]->IsLocationConnected()) {
            queue.push_back(static_cast<int>(i));
            nodeOf(static_cast<int>(i));
        }
    }

    std::vector<char> searched(n, 0);
    std::vector<int> order;
    UnionFindNode<int>* largest = nullptr;
    while (!queue.empty()) {
        const int l = queue.front();
        queue.pop_front();
        MapTileLocation* location = cities[static_cast<std::size_t>(l)];
        // A location may be marked as connected in its data and yet be unable to take part now. It
        // is logged and gets no search, so it cannot enter the network.
        if (!location->CanLocationBeConnected()) {
            engine::Log::Error("How did {} get into the active list when it's not active?",
                               location->GetLocationName());
            continue;
        }
        // Several searches can reach a location before its turn comes, so it may be queued more
        // than once.
        if (searched[static_cast<std::size_t>(l)]) continue;
        CityDistance& result = distances_[static_cast<std::size_t>(l)] = CalculateDistancesFromCity(l);
        searched[static_cast<std::size_t>(l)] = 1;
        order.push_back(l);
        // Every destination joins the group, including those that are never searched because this
        // location lets no connection through.
        for (const auto& [d, cost] : result.paths)
            nodeOf(l)->Union(*nodeOf(d));
        // A tie keeps the group that reached the size first.
        if (!largest || largest->Count() < nodeOf(l)->Count()) largest = nodeOf(l);
        if (location->AllowConnectionsThroughTile()) {
            for (const auto& [d, cost] : result.paths)
                if (cities[static_cast<std::size_t>(d)]->CanLocationBeConnected() &&
                    !searched[static_cast<std::size_t>(d)])
                    queue.push_back(d);
        }
    }
    // Keeps the searched locations of the largest group. If A reaches C and D while B reaches only
    // E, the search order is A, B, C, D, E and the network becomes A, C, D. Without any search
    // `order` is empty too, so the null `largest` is never read.
    for (int l : order) {
        if (!nodeOf(l)->IsUnionedWith(*largest)) continue;
        network_.push_back(l);
        inNetwork_[static_cast<std::size_t>(l)] = 1;
    }
    lastFrameCalculated = engine::Time::frameCount();
    // Tells two rebuilds within one frame apart, which the frame number cannot.
    ++runNumber;
}

WorldMapPathFinder::CityDistance WorldMapPathFinder::CalculateDistancesFromCity(int city) {
    CityDistance result;
    const MapTileLocation* from = cities_[static_cast<std::size_t>(city)].Get();
    if (!from) return result;
    const MapCoord start = from->coordinate();
    if (!OnGrid(start) || !cells_[static_cast<std::size_t>(CellIndex(start))].exists) return result;
    searchCity_ = city;
    // A new number makes all marks in storedInSearch_ outdated without clearing them. The marks
    // start at 0, which no search uses.
    ++searchNumber_;
    // The callbacks write into this local through result_, so the pointer is valid only while the
    // search runs.
    result_ = &result;
    // Nothing has been met yet, so the tier is the neutral 3. EAST is only a filler: the start is
    // recognised by comparing the whole state.
    startState_ = State(CellIndex(start), 3, CompassDirection::EAST);
    // No state is the goal: the search runs until every reachable state is expanded.
    search_.Find(
        startState_, -1, [this](int state, const int* from) { return Neighbours(state, from); },
        [this](int from, int to) { return StepCost(from, to); });
    result_ = nullptr;
    return result;
}

// Charges for the cell being left, so neither the start nor the destination adds to the cost.
// Tiers never rise along a path, which keeps the step from being negative. Leaving a tier 1 cell
// that was entered at tier 3 costs 2 * TIER_STEP plus the cell's hundredths.
int WorldMapPathFinder::StepCost(int from, int to) const {
    if (from == startState_) return 0;
    return (TierOf(from) - TierOf(to)) * TIER_STEP +
           cells_[static_cast<std::size_t>(CellOf(from))].hundredths;
}

// Also does the bookkeeping of a search: predecessors, visited cells, finished paths and the
// watch. The returned span points into a shared buffer that the next call overwrites.
std::span<const int> WorldMapPathFinder::Neighbours(int state, const int* from) {
    // Written before anything else because BuildPath below walks back from this very state.
    pred_[static_cast<std::size_t>(state)] = from ? *from : -1;
    int count = 0;
    const MapCoord coord = CellCoord(CellOf(state));
    if (state == startState_) {
        // The seeds: each neighbouring cell that something connects from the side facing the location.
        for (CompassDirection d : CompassDirectionUtils::All) {
            const MapCoord next = MapCoordUtils::Next(coord, d);
            if (!OnGrid(next)) continue;
            const CompassDirection entry = CompassDirectionUtils::Opposite(d);
            const CellInfo& n = cells_[static_cast<std::size_t>(CellIndex(next))];
            if (!n.exists || !(n.fromMask & Bit(entry))) continue;
            connected_.MarkVisited(next, entry);
            neighbours_[static_cast<std::size_t>(count++)] = State(CellIndex(next), 3, entry);
        }
        return {neighbours_.data(), static_cast<std::size_t>(count)};
    }
    const CellInfo& info = cells_[static_cast<std::size_t>(CellOf(state))];
    if (!info.exists) return {};
    if (info.location != -1) {
        // A location ends the path. States leave in order of cost, so the first arrival that the bridge
        // test lets through is the best path to it.
        const int d = info.location;
        // Skips a location outside the list, the one the search started from, and one whose path
        // is already stored.
        if (d < 0 || d == searchCity_ || storedInSearch_[static_cast<std::size_t>(d)] == searchNumber_)
            return {};
        std::vector<MapCoord> path = BuildPath(state, true);
        // The destination is not marked as stored here, so a later arrival by another route can
        // still supply its path.
        if (crossesUncommittedBridge && crossesUncommittedBridge(path)) return {};
        PathCost cost{{}, TileCounter::Zero()};
        for (std::size_t i = 0; i < path.size(); ++i) {
            const CellInfo& cell = cells_[static_cast<std::size_t>(CellIndex(path[i]))];
            // The last cell is the destination. Its value stays out of the sum, in line with
            // StepCost.
            if (i + 1 < path.size()) cost.tiles = cost.tiles + cell.value;
            if (cell.location != -1) {
                ++cost.locationCells;
            } else if (cell.value.tileCount() > 0) {
                // tileTier ends as the tier of the last tile: tiers 2, 2, 1 give 1 with mixedTiers
                // set.
                if (cost.tileTier >= 0 && cost.tileTier != cell.tier) cost.mixedTiers = true;
                cost.tileTier = cell.tier;
            }
        }
        cost.path = std::move(path);
        storedInSearch_[static_cast<std::size_t>(d)] = searchNumber_;
        result_->paths.emplace_back(d, std::move(cost));
        return {};
    }
    const std::uint8_t exits = info.exits[static_cast<int>(SideOf(state))];
    // Fires only if the cell can be left again from the side it was entered, so a tile that merely
    // lies beside the track does not count as an extension.
    if (exits && coord == watched_) {
        std::vector<MapCoord> path = BuildPath(state, false);
        path.insert(path.begin(), CellCoord(CellOf(startState_)));
        // Cleared before the call, so one watch reports one path, and a watch set by the callback
        // is not wiped.
        watched_ = MapCoord::Invalid();
        // The callback may set a new watch: call a copy.
        const FoundPathCallback callback = foundPathCallback_;
        if (callback) callback(path);
    }
    // The tier carried on is the worst so far: arriving with 2 on a tier 1 cell passes on 1, and a
    // better tile later does not raise it again.
    const int tier = std::min(TierOf(state), static_cast<int>(info.tier));
    for (CompassDirection a : CompassDirectionUtils::All) {
        if (!(exits & Bit(a))) continue;
        const MapCoord next = MapCoordUtils::Next(coord, a);
        if (!OnGrid(next) || !cells_[static_cast<std::size_t>(CellIndex(next))].exists) continue;
        const CompassDirection entry = CompassDirectionUtils::Opposite(a);
        // Marked even if the next cell has no exit for this side. Unless it is a location, its own
        // expansion then returns nothing and the route ends there.
        connected_.MarkVisited(next, entry);
        neighbours_[static_cast<std::size_t>(count++)] = State(CellIndex(next), tier, entry);
    }
    return {neighbours_.data(), static_cast<std::size_t>(count)};
}

// Follows the predecessors back to the start and reverses the result. The start's cell is left out
// and the final one included: a search from (2,3) to (5,3) yields (3,3), (4,3), (5,3).
std::vector<MapCoord> WorldMapPathFinder::BuildPath(int finalState, bool markConnected) {
    std::vector<MapCoord> path;
    const int startCell = CellOf(startState_);
    int f = finalState;
    for (int steps = 0;; ++steps) {
        // Bounds the walk, so a cycle among the predecessors ends with a log entry and a cut-off
        // path instead of a hang.
        if (steps >= 65536) {
            engine::Log::Error("Infinite loop in path");
            break;
        }
        path.push_back(CellCoord(CellOf(f)));
        const int p = pred_[static_cast<std::size_t>(f)];
        if (p < 0) break;
        const MapCoord pc = CellCoord(CellOf(p));
        if (markConnected)
            connected_.MarkConnected(pc, SideOf(p), MapCoordUtils::GetDirectionTo(pc, CellCoord(CellOf(f))));
        // Tested after the marking, so the start's cell also gets a connection, with the filler
        // side EAST as its entry.
        if (CellOf(p) == startCell) break;
        f = p;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace sy
