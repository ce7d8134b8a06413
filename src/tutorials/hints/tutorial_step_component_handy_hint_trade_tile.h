#pragma once
// TutorialStepComponentHandyHintTradeTile: in the tile trader, the hint hand drags a tile from the drawer
// stack that suits the trade (the one most like `tileValue` and `connections`, or with none given the
// fullest stack of `tileValue`) into the trader's first empty trade-in slot; with no empty slot it drags
// toward the screen's corner.
// Authored ("type": "TutorialStepComponentHandyHintTradeTile"): tileValue ("Wood"), connections (["NS",
// ...]), and the fields of TileDragHintStep.
#include <vector>

#include "engine/object/ref.h"
#include "playerdata/records/tile_save_records.h"
#include "tiles/tile_value_utilities.h"
#include "tutorials/hints/tile_drag_hint_step.h"

namespace sy {

class MapTileTrader;

class TutorialStepComponentHandyHintTradeTile : public TileDragHintStep {
  public:
    TileValue tileValue = TileValue::Wood;
    std::vector<SquareGridConnection> connections;

    void Read(const engine::FieldReader& r) override;

  protected:
    bool DragPoints(TrackTileDrawer& drawer, engine::Vector2& from, engine::Vector2& to) override;

  private:
    engine::Ref<MapTileTrader> tileTrader_;
};

}  // namespace sy
