/*
 * Finds the cheapest way over the track with an A* search whose states pair a cell with the side
 * it was entered by, so a path may cross one cell twice from different sides. The two ends are set
 * first, by construction or Reset; CalculatePath then clears the search buffers, grows nodes_ from
 * what FillNeighbours offers and hands the steps to a PathInfo, which derives the plain cells when
 * asked. The buffers are members that each search reuses, so a helper can run one search at a
 * time.
 */
#include "shipments/shipment_pathing_helper.h"

#include <algorithm>
#include <climits>

#include "worldmap/compass_direction_utils.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace sy {

// The unsigned casts make negative coordinates and overflow wrap in a defined way. For c = 2 and r
// = 3 the cell part is 794 ^ 3 = 793, and the side is added to 793 * 31 = 24583.
std::size_t ShipmentPathingHelper::TileStepHash::operator()(const TileStep& s) const {
    const std::uint32_t coordHash =
        static_cast<std::uint32_t>(s.coord.c) * 397u ^ static_cast<std::uint32_t>(s.coord.r);
    return coordHash * 31u + static_cast<std::uint32_t>(s.fromDirection);
}

void ShipmentPathingHelper::PathInfo::Set(std::optional<std::vector<TileStep>> steps, float seconds) {
    steps_ = std::move(steps);
    totalSeconds = seconds;
    // A PathInfo can be filled again by a later search, so the cells built from the earlier steps
    // must go, or path() would keep returning them.
    path_.reset();
    pathBuilt_ = false;
}

const std::optional<std::vector<MapCoord>>& ShipmentPathingHelper::PathInfo::path() const {
    if (!pathBuilt_) {
        // Set before the steps are tested, so a result without a path is remembered as built too.
        pathBuilt_ = true;
        if (steps_) {
            std::vector<MapCoord> cells;
            cells.reserve(steps_->size());
            for (const TileStep& s : *steps_)
                cells.push_back(s.coord);
            path_ = std::move(cells);
        }
    }
    return path_;
}

TileCounter ShipmentPathingHelper::NoPathCounter() {
    return {INT_MAX, 0, 0, 0, 0};
}

ShipmentPathingHelper::ShipmentPathingHelper(MapCoord from, CompassDirection startingDirection,
                                             MapCoord destination)
    : ShipmentPathingHelper(WorldMap::instance(), from, startingDirection, destination) {}

ShipmentPathingHelper::ShipmentPathingHelper(WorldMap* map, MapCoord from, CompassDirection startingDirection,
                                             MapCoord destination)
    : map_(map), fromCoord_(from), destination_(destination), startingDirection_(startingDirection) {}

void ShipmentPathingHelper::Reset(MapCoord from, CompassDirection startingDirection, MapCoord destination) {
    fromCoord_ = from;
    startingDirection_ = startingDirection;
    destination_ = destination;
}

// The standard heap functions keep the greatest element in front, so the comparison is turned
// round to bring the cheapest estimate there.
bool ShipmentPathingHelper::HeapGreater::operator()(const HeapEntry& a, const HeapEntry& b) const {
    const TileCounter& ca = (*nodes)[a.node].estimatedCost;
    const TileCounter& cb = (*nodes)[b.node].estimatedCost;
    if (ca < cb) return false;
    if (cb < ca) return true;
    return a.order > b.order;  // equal counters: first pushed first
}

void ShipmentPathingHelper::FillNeighbours(const TileStep& step) {
    neighbours_.clear();
    const WorldMap* map = map_.Get();
    const MapCell* cell = map ? map->GetCell(step.coord) : nullptr;
    if (!cell) return;
    for (CompassDirection d :
         {CompassDirection::NORTH, CompassDirection::EAST, CompassDirection::SOUTH, CompassDirection::WEST}) {
        if (!cell->ConnectsNeighbours(step.fromDirection, d)) continue;
        const MapCoord n = MapCoordUtils::Next(step.coord, d);
        // Leaving a cell to the east means entering the next one through its west side.
        const TileStep next{n, CompassDirectionUtils::Opposite(d)};
        // The two ends skip the checks below: a location may stand on them, and it would otherwise
        // bar the way.
        if (n == destination_ || n == fromCoord_) {
            neighbours_.push_back(next);
            continue;
        }
        const MapCell* nc = map->GetCell(n);
        if (!nc) continue;
        if (nc->GetCellObject<MapTileLocation>() != nullptr) continue;  // never through another location
        neighbours_.push_back(next);
    }
}

void ShipmentPathingHelper::CalculatePath(PathInfo& result) {
    if (fromCoord_ == destination_) {
        lastCounter_ = TileCounter::Zero();
        result.Set(std::vector<TileStep>{{fromCoord_, startingDirection_}}, 0.0f);
        return;
    }
    visited_.clear();
    nodes_.clear();
    heap_.clear();
    const HeapGreater greater{&nodes_};
    std::uint64_t order = 0;
    auto push = [&](Node node) {
        nodes_.push_back(node);
        heap_.push_back({static_cast<int>(nodes_.size()) - 1, order++});
        std::push_heap(heap_.begin(), heap_.end(), greater);
    };
    // The estimate counts the cells still to go as platinum tiles: with a distance of 4, four
    // platinum tiles are added to the cost so far.
    const int h = MapCoordUtils::Distance(fromCoord_, destination_);
    push({{fromCoord_, startingDirection_},
          -1,
          TileCounter::Zero(),
          TileCounter::Zero().WithAddedPlatinum(h)});

    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), greater);
        const int index = heap_.back().node;
        heap_.pop_back();
        // Copied, because push below may reallocate nodes_ and would leave a reference dangling.
        const Node node = nodes_[index];
        if (node.step.coord == destination_) {
            std::vector<TileStep> steps;
            for (int i = index; i >= 0; i = nodes_[i].from)
                steps.push_back(nodes_[i].step);
            std::reverse(steps.begin(), steps.end());
            lastCounter_ = node.cost;
            result.Set(std::move(steps), node.cost.totalSeconds());
            return;
        }
        // Marked when taken from the heap, not when pushed, so a cheaper way to a state that is
        // still waiting can be added beside the dearer one.
        visited_.insert(node.step);
        FillNeighbours(node.step);
        for (const TileStep& next : neighbours_) {
            if (visited_.contains(next)) continue;
            const WorldMap* map = map_.Get();
            const MapCell* cell = map ? map->GetCell(next.coord) : nullptr;
            // Each cell entered adds its own tile value, so the start cell costs nothing; a cell
            // missing from the map adds zero.
            const TileCounter g = node.cost + (cell ? cell->GetCellTileValue() : TileCounter::Zero());
            const int hn = MapCoordUtils::Distance(next.coord, destination_);
            push({next, index, g, g.WithAddedPlatinum(hn)});
        }
    }
    lastCounter_ = NoPathCounter();
    result.Set(std::nullopt, lastCounter_.totalSeconds());
}

}  // namespace sy
