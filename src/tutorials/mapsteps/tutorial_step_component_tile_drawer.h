#pragma once
// The map step components that move the tile drawer: dock it (Normal, Hidden or Extended, which also lets
// tiles be traded in it) for the step; keep the player in the edit mode for the step with the drawer
// docked; and scroll it to the stack that best shows a tile (by value and connections) or to the first
// stack that can be quick-traded. Each acts on the drawer of the map its host hands it.
//
// Authored ("type" and fields):
//   TutorialStepComponentDockTileDrawer: "docking" ("Normal" | "Hidden" | "Extended")
//   TutorialStepComponentPreventTileShopUndoExitCancel: "dockTileDrawer" (a dock name)
//   TutorialStepComponentScrollTileDrawer: "showTiles" (a tile value name), "connections" (["NS", …]),
//     "scrollSpeed" (0.7 s)
//   TutorialStepComponentScrollTileDrawerQuickTrade: "scrollSpeed" (0.7 s)
#include <vector>

#include "playerdata/records/tile_save_records.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

namespace tutorial_tile_steps {
/// The drawer of the host's map (the scene's active drawer when the host has no map yet).
TrackTileDrawer* DrawerOf(const TutorialStepContext& context);
TrackTileDrawer::DockType ReadDock(const engine::FieldReader& r, std::string_view key,
                                   TrackTileDrawer::DockType fallback);
/// Connections written as two compass letters each ("NS", "EW", "NE" …).
std::vector<SquareGridConnection> ReadConnections(const engine::FieldReader& r, std::string_view key);
/// Scrolls the drawer to its `slot` over `seconds`; nothing without a slot.
void ScrollTo(TrackTileDrawer& drawer, const TrackTileDrawerSlot* slot, float seconds);
}  // namespace tutorial_tile_steps

class TutorialStepComponentDockTileDrawer : public TutorialStepComponent {
  public:
    TrackTileDrawer::DockType docking = TrackTileDrawer::DockType::Normal;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentPreventTileShopUndoExitCancel : public TutorialStepComponent {
  public:
    TrackTileDrawer::DockType dockTileDrawer = TrackTileDrawer::DockType::Normal;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentScrollTileDrawer : public TutorialStepComponent {
  public:
    TileValue showTiles = TileValue::Wood;
    std::vector<SquareGridConnection> connections;
    float scrollSpeed = 0.7f;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentScrollTileDrawerQuickTrade : public TutorialStepComponent {
  public:
    float scrollSpeed = 0.7f;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
