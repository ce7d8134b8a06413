#pragma once
// TutorialStepComponentHandyHintPlaceTile: on the world map, the hint hand drags a tile from the drawer's
// stack of `tileToPlace` (or, unnamed, its fullest stack of `tileValue`) onto the cell `coordToPlaceTile`;
// panning or zooming the map puts the hint off until the camera rests.
// Authored ("type": "TutorialStepComponentHandyHintPlaceTile"): tileToPlace (a shape's catalogue name),
// tileValue ("Wood"), coordToPlaceTile ({"c", "r"}), and the fields of TileDragHintStep.
#include <memory>

#include "playerdata/map_coord.h"
#include "tiles/tile_value_utilities.h"
#include "tiles/track_tile_definition.h"
#include "tutorials/hints/tile_drag_hint_step.h"

namespace sy {

class TutorialStepComponentHandyHintPlaceTile : public TileDragHintStep {
  public:
    std::shared_ptr<const TrackTileDefinition> tileToPlace;
    TileValue tileValue = TileValue::Wood;
    MapCoord coordToPlaceTile{};

    void Read(const engine::FieldReader& r) override;

  protected:
    bool DragPoints(TrackTileDrawer& drawer, engine::Vector2& from, engine::Vector2& to) override;
    bool FollowsMapCamera() const override { return true; }
};

}  // namespace sy
