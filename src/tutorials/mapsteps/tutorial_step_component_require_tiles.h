#pragma once
// The map step components that ask the player for tile work:
// - TutorialStepComponentRequireTilePlacementOnCoords: while its step runs, tiles may be dropped only on
//   the listed cells and only when they join the listed two sides. At the step's start a wrong tile on a
//   listed cell goes back to the drawer, and the drawer gets a tile for each listed cell it has nothing
//   for. A tile dropped where it may stay is held there until the tutorial ends; a refused drop (or, when
//   asked, a listed cell dragged off the screen) fails the step (IsFinished).
// - TutorialStepComponentRequireTileTrade: makes sure the drawer holds five tiles of a value for a trade
//   (creating what is missing from its weightings); the step ends by its other exits.
// Both dock the drawer for the step and put it back to Normal after.
//
// Authored ("type" and fields):
//   TutorialStepComponentRequireTilePlacementOnCoords: "specificTiles" ([{"mapCoord": {"c", "r"},
//     "allowableConnectionType": "NS"}]), "failIfCellsAreOffscreen" (false), "dockTileDrawer" (a dock name),
//     "tileValueToGiveIfMissingTiles" ("Wood")
//   TutorialStepComponentRequireTileTrade: "tileValue" ("Wood"), "tilesToCreateIfRequired" (a tile
//     weightings asset's path), "dockTileDrawer"
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "playerdata/map_coord.h"
#include "playerdata/records/tile_save_records.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class MapCell;
class TrackTilePiece;
class TrackTileWeightings;

class TutorialStepComponentRequireTilePlacementOnCoords : public TutorialStepComponent {
  public:
    struct SpecificTile {
        MapCoord mapCoord;
        SquareGridConnection allowableConnectionType;
    };

    std::vector<SpecificTile> specificTiles;
    bool failIfCellsAreOffscreen = false;
    TrackTileDrawer::DockType dockTileDrawer = TrackTileDrawer::DockType::Normal;
    TileValue tileValueToGiveIfMissingTiles = TileValue::Wood;
    bool didFail = false;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    bool IsFinished() const override { return didFail; }
    void Read(const engine::FieldReader& r) override;

    /// While a step of this component runs (`active` the listed cells): a cell is blocked for a tile
    /// unless a listed entry of its coordinate is joined by the tile. Nothing is blocked with no list.
    static bool IsCellBlockedForTile(const std::vector<SpecificTile>* active, MapCoord coord,
                                     const TrackTilePiece& tile);

  private:
    void SendWrongTilesBack(TrackTileDrawer& drawer, const TutorialStepContext& context);
    void RefillDrawer(TrackTileDrawer& drawer, const TutorialStepContext& context);
    void ReleaseHeldTiles();
    engine::SubscriptionSet events_;
    engine::Subscription tutorialFinished_;
    /// Tiles dropped during the step, held in place until the tutorial ends.
    std::vector<engine::Ref<TrackTilePiece>> heldTiles_;
};

class TutorialStepComponentRequireTileTrade : public TutorialStepComponent {
  public:
    static constexpr int TILES_FOR_A_TRADE = 5;

    TileValue tileValue = TileValue::Wood;
    std::shared_ptr<TrackTileWeightings> tilesToCreateIfRequired;
    TrackTileDrawer::DockType dockTileDrawer = TrackTileDrawer::DockType::Normal;
    bool didFail = false;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    bool IsFinished() const override { return didFail; }
    void Read(const engine::FieldReader& r) override;

  private:
    engine::Subscription dropped_;
};

}  // namespace sy
