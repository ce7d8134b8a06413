#pragma once
// CellObject: what stands in a world-map cell (track tiles, locations). It keeps its cell's list up to
// date as its coordinate changes and answers how it joins the cell's sides, how long a train needs to
// cross it, what it counts as in a path's cost, and how it is highlighted. Its input and the reasons that
// block it belong to the ClickableCellObject on the same scene object; blocking an object that has none
// gives it one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "worldmap/interaction_block_reason.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/tile_counter.h"

namespace sy {

class ClickableCellObject;
class MapCell;
class UsedConnections;
class WorldMap;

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
    /// Every bit of `reason` is set (always true for NONE); false without a clickable.
    bool IsInteractionBlocked(InteractionBlockReason reason) const;
    /// Any reason is set; false without a clickable.
    bool IsInteractionBlocked() const;
    /// The pointer input on the same scene object; null when it has none.
    ClickableCellObject* clickableObject() const;

    virtual int GetVisionRadius() const = 0;
    virtual void OnClicked() {}
    virtual std::string GetLocationName() const = 0;
    virtual bool ConnectsNeighbours(CompassDirection from, CompassDirection to) const = 0;
    virtual bool ConnectsFrom(CompassDirection from) const = 0;
    /// The answers of ConnectsNeighbours and ConnectsFrom in one call, for the path searches that read
    /// every cell on each rebuild: adds to `exits[from]` bit `to` for each joined pair of sides, and
    /// returns the sides it connects from as bits (bit d for side d).
    virtual std::uint8_t AddConnectionMasks(std::uint8_t (&exits)[4]) const;
    virtual float GetTravelTime() const = 0;
    virtual TileCounter GetCellTileValue() const = 0;
    virtual std::vector<MapCell*> GetConnectedCellsFromDirection(CompassDirection direction) const = 0;
    virtual void Unhighlight() {}
    /// Shows the cell's record of the last path rebuild (tiles show each connection by it).
    virtual void Highlight(const UsedConnections&) {}
    virtual void HighlightFromDirection(CompassDirection) {}
    virtual void HighlightFromDirection(CompassDirection, CompassDirection) {}

    engine::Event<MapCoord> OnChangedMapCoord;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    MapCoord _coordinate = MapCoord::Invalid();
};

}  // namespace sy
