/*
 * Keeps weak references to the objects on one cell and merges their answers into a single answer
 * for the cell. Reads skip objects that have been destroyed, and adding or removing an object also
 * clears out the dead entries. Questions about place, neighbours and cost go through the map
 * reference, with a fallback for neighbours and cost when the map is gone.
 */
#include "worldmap/map_cell.h"

#include <algorithm>

#include "worldmap/cell_object.h"
#include "worldmap/world_map.h"

namespace sy {

const char* MapCell::TerrainName(TerrainType t) {
    // The order must follow the values of TerrainType, since the value is the index; a new terrain
    // needs an entry here and a higher bound in the check below.
    static constexpr const char* names[] = {"NONE",          "PLAIN", "HIGH_PLAIN", "FOREST",
                                            "DEEP_FOREST",   "WATER", "DEEP_WATER", "MOUNTAIN",
                                            "HIGH_MOUNTAIN", "CLOUDS"};
    const int i = static_cast<int>(t);
    return i >= 0 && i < 10 ? names[i] : "NONE";
}

glm::vec3 MapCell::position() const {
    return WorldMap::GetCellPosition(coord);
}

std::vector<CellObject*> MapCell::Objects() const {
    return engine::LiveObjects(cellObjects_);
}

bool MapCell::Contains(const CellObject& object) const {
    const std::vector<CellObject*> objects = Objects();
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

bool MapCell::IsEmpty() const {
    return Objects().empty();
}

void MapCell::AddCellObject(CellObject& object) {
    // Objects destroyed without leaving (a scene torn down) drop out here.
    std::erase_if(cellObjects_, [](const engine::Ref<CellObject>& o) { return o.Get() == nullptr; });
    // Adding an object twice changes nothing, and it keeps its first place in the arrival order.
    if (!Contains(object)) cellObjects_.emplace_back(object);
}

void MapCell::RemoveCellObject(const CellObject& object) {
    // Matches by address; an object that is not in the cell is no error.
    std::erase_if(cellObjects_,
                  [&](const engine::Ref<CellObject>& o) { return o.Get() == nullptr || o.Get() == &object; });
}

MapCell::MapCell(WorldMap& map, MapCoord coord) : coord(coord), map(map) {}

MapCell* MapCell::GetNeighbour(CompassDirection d) const {
    WorldMap* owner = map.Get();
    return owner ? owner->GetCell(MapCoordUtils::Next(coord, d)) : nullptr;
}

std::vector<MapCell*> MapCell::NeighbouringCells() const {
    std::vector<MapCell*> out;
    // The result has one entry per direction, nulls included, so callers must test each pointer.
    for (CompassDirection d : CompassDirectionUtils::All)
        out.push_back(GetNeighbour(d));
    return out;
}

bool MapCell::ConnectsFrom(CompassDirection from) const {
    bool any = false;
    // ForEachObject walks the stored list itself, so a visitor must not add or remove objects on
    // this cell. Once one object says yes, the others are no longer asked.
    ForEachObject([&](const CellObject& o) { any = any || o.ConnectsFrom(from); });
    return any;
}

bool MapCell::ConnectsNeighbours(CompassDirection from, CompassDirection to) const {
    bool any = false;
    // One object must join both sides by itself: a track touching only `from` and another touching
    // only `to` do not connect the cell.
    ForEachObject([&](const CellObject& o) { any = any || o.ConnectsNeighbours(from, to); });
    return any;
}

float MapCell::GetCellTravelTime() const {
    float time = 0.0f;
    for (CellObject* o : Objects())
        time = std::max(time, o->GetTravelTime());
    return time;
}

TileCounter MapCell::GetCellTileValue() const {
    TileCounter value = TileCounter::Zero();
    ForEachObject([&](const CellObject& o) {
        const TileCounter v = o.GetCellTileValue();
        // The strict comparison keeps the earlier object on a tie, and the zero start means a
        // lower value is never returned.
        if (v > value) value = v;
    });
    return value;
}

void MapCell::HighlightFromDirection(CompassDirection from) const {
    // Objects() builds a separate list first, so the loop does not depend on cellObjects_ staying
    // unchanged during the calls.
    for (CellObject* o : Objects())
        o->HighlightFromDirection(from);
}

void MapCell::HighlightFromDirection(CompassDirection from, CompassDirection to) const {
    for (CellObject* o : Objects())
        o->HighlightFromDirection(from, to);
}

int MapCell::GetBuildCost() const {
    const WorldMap* owner = map.Get();
    return owner ? owner->GetBuildCost(terrainType) : 0;
}

std::string MapCell::ToString() const {
    return MapCoordUtils::ToString(coord) + ":" + TerrainName(terrainType);
}

}  // namespace sy
