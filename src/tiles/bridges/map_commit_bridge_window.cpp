/*
 * Holds one bridge and the action asked for it until the player answers. Either ask event leads to
 * Show, which locks the bridge's tile input and hides the drawer; the build, destroy and cancel
 * handlers then act on focused_, and a completed answer ends in Close, which undoes the hiding and
 * wakes the bubbles.
 */
#include "tiles/bridges/map_commit_bridge_window.h"

#include "engine/assets/type_registry.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"

namespace sy {

SY_REGISTER_COMPONENT(MapCommitBridgeWindow);

void MapCommitBridgeWindow::Start() {
    subscriptions_ += TileBridgeController::OnGhostBridgeAskToCommit.Subscribe(
        [this](TileBridge& bridge) { Show(bridge, BuildAction::BUILD); });
    subscriptions_ += TileBridgeController::OnBridgeAskToBeDestroyed.Subscribe(
        [this](TileBridge& bridge) { Show(bridge, BuildAction::DESTROY); });
}

void MapCommitBridgeWindow::OnDestroy() {
    subscriptions_.Clear();
}

void MapCommitBridgeWindow::Show(TileBridge& bridge, BuildAction action) {
    focused_ = &bridge;
    action_ = action;
    showing_ = true;
    if (const TileBridgeController* controller = TileBridgeController::instance())
        controller->LockBridgeTileInput(bridge);
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) {
        // Noted only on the first Show before a Close. A second one would read Hidden, and Close
        // would then leave the drawer hidden.
        if (!drawerHidden_) dockBefore_ = static_cast<int>(drawer->currentDockingState());
        drawer->DockTileDrawer(TrackTileDrawer::DockType::Hidden);
        drawerHidden_ = true;
    }
}

void MapCommitBridgeWindow::Close() {
    focused_.Reset();
    showing_ = false;
    // Restores the drawer only if Show hid it, so a Close without a Show leaves its docking alone.
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this); drawer && drawerHidden_)
        drawer->DockTileDrawer(static_cast<TrackTileDrawer::DockType>(dockBefore_));
    drawerHidden_ = false;
    // The map is back in the edit mode's state: bubbles answer again.
    if (BridgeBuildBubbleController* bubbles = BridgeBuildBubbleController::instance())
        bubbles->HandleStateChanged();
}

void MapCommitBridgeWindow::HandleBuildButton() {
    TileBridge* bridge = focused_.Get();
    TileBridgeController* controller = TileBridgeController::instance();
    // A button that does not fit the current action does nothing and leaves the window open.
    if (!bridge || !controller || action_ != BuildAction::BUILD) return;
    controller->CommitBridge(*bridge);
    controller->UnlockBridgeTileInput(*bridge);
    bridge->PlayCreationSFX();
    OnBuiltBridge.Invoke();
    Close();
}

void MapCommitBridgeWindow::HandleDestroyButton() {
    TileBridge* bridge = focused_.Get();
    TileBridgeController* controller = TileBridgeController::instance();
    if (!bridge || !controller || action_ != BuildAction::DESTROY) return;
    // Unlocked while the bridge still stands, since the next call destroys it.
    controller->UnlockBridgeTileInput(*bridge);
    controller->DestroyActiveBridge(*bridge);
    OnDestroyedBridge.Invoke();
    Close();
}

bool MapCommitBridgeWindow::ProcessCancelButton() {
    TileBridge* bridge = focused_.Get();
    TileBridgeController* controller = TileBridgeController::instance();
    // With the bridge or controller gone there is nothing to unlock, but Close still runs so the
    // drawer and bubbles come back.
    if (bridge && controller) {
        controller->UnlockBridgeTileInput(*bridge);
        // Only a build is called off; cancelling a destroy leaves the built bridge as it was.
        if (action_ == BuildAction::BUILD) controller->CancelBuildingBridge(*bridge);
    }
    Close();
    return true;
}

}  // namespace sy
