#pragma once
// CellObject: what stands in a world-map cell (track tiles, locations). It keeps its cell's list up to
// date as its coordinate changes and answers how it joins the cell's sides, how long a train needs to
// cross it, what it counts as in a path's cost, and how it is highlighted.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/tile_counter.h"

namespace sy {

class MapCell;
class WorldMap;

/// Reasons that block a cell object's input; several may be set at once.
enum class InteractionBlockReason : std::int32_t {
    NONE = 0,
    TUTORIAL = 1,
    LOCKED_PATH = 2,
    ANIMATING = 4,
    MAP_STATE = 16,
    SHOP_TILE = 32,
    MAP_STATE_BLOCK = 64,
    TRADE_MACHINE = 1024,
    LOCATION_DETAIL = 4096,
    IS_BRIDGE = 65536,
    IS_BUILDING_BRIDGE = 131072,
    RUNNING_BRIDGE_TUTORIAL = 262144,
    LEVEL_UP = 524288,
    FACTORY_FORCE_SELECT_WHEN_FULL = 1048576,
};

class CellObject : public engine::Behaviour {
  public:
    MapCoord coordinate() const { return _coordinate; }
    /// Leaves the old cell, joins the new one and raises OnChangedMapCoord; nothing for the same value.
    void SetNewCoordinate(MapCoord value);
    /// Sets the coordinate without touching a cell or raising the event (while setting the object up).
    void SetInitialCoordinate(MapCoord value) { _coordinate = value; }
    WorldMap* map() const;
    MapCell* Cell() const;
    bool IsOnBoard() const;
    void RemoveFromBoard() { SetNewCoordinate(MapCoord::Invalid()); }

    void BlockInteraction(InteractionBlockReason reason);
    void UnblockInteraction(InteractionBlockReason reason);
    /// Every bit of `reason` is set (always true for NONE).
    bool IsInteractionBlocked(InteractionBlockReason reason) const;
    bool IsInteractionBlocked() const { return blockFlags_ != 0; }

    virtual int GetVisionRadius() const = 0;
    virtual void OnClicked() {}
    virtual std::string GetLocationName() const = 0;
    virtual bool ConnectsNeighbours(CompassDirection from, CompassDirection to) const = 0;
    virtual bool ConnectsFrom(CompassDirection from) const = 0;
    virtual float GetTravelTime() const = 0;
    virtual TileCounter GetCellTileValue() const = 0;
    virtual std::vector<MapCell*> GetConnectedCellsFromDirection(CompassDirection direction) const = 0;
    virtual void Unhighlight() {}
    virtual void HighlightFromDirection(CompassDirection) {}
    virtual void HighlightFromDirection(CompassDirection, CompassDirection) {}

    engine::Event<MapCoord> OnChangedMapCoord;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    MapCoord _coordinate = MapCoord::Invalid();
    std::int32_t blockFlags_ = 0;
};

}  // namespace sy
