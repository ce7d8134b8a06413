/*
 * Turns two bridge requests, build and destroy, into one queued state. EnterBridgeAction stores
 * the request and takes the camera, HandleOwnUpdate waits for the bridge window to close, and
 * OnFinished gives the camera back. The stored bridge doubles as the "something to show" flag that
 * ShouldShow reads.
 */
#include "mapscreens/states/state_commit_bridge_changes.h"

#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/map_context.h"
#include "ui/windows/state_manager.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

SY_REGISTER_COMPONENT(State_CommitBridgeChanges);

bool State_CommitBridgeChanges::ShouldShow() {
    return !MapContext::IsTutorialRunningOn(MapContext::Of(*this)) && HasBridge();
}

void State_CommitBridgeChanges::Init() {
    subscriptions_ += TileBridgeController::OnGhostBridgeAskToCommit.Subscribe([this](TileBridge& bridge) {
        EnterBridgeAction(bridge, MapCommitBridgeWindow::BuildAction::BUILD);
        // Only the build request locks the bridge's tile input; the destroy request below does
        // not.
        if (const TileBridgeController* controller = TileBridgeController::instance())
            controller->LockBridgeTileInput(bridge);
    });
    subscriptions_ += TileBridgeController::OnBridgeAskToBeDestroyed.Subscribe([this](TileBridge& bridge) {
        EnterBridgeAction(bridge, MapCommitBridgeWindow::BuildAction::DESTROY);
    });
    // Releases the hold taken in EnterBridgeAction; both must name the same BRIDGES reason.
    subscriptions_ += OnFinished.Subscribe([](IStateRunner&) {
        if (WorldPanning* panning = WorldPanning::instance())
            panning->SafeAllowCameraControl(WorldPanning::BRIDGES);
    });
    if (SimpleState* s = state())
        subscriptions_ += s->OnUpdate.Subscribe([this](SimpleState&) { HandleOwnUpdate(); });
}

void State_CommitBridgeChanges::EnterBridgeAction(TileBridge& bridge,
                                                  MapCommitBridgeWindow::BuildAction action) {
    // Bridge and action are set before SignalReadiness, because ShouldShow refuses while there is
    // no live bridge.
    bridge_ = &bridge;
    action_ = action;
    if (WorldPanning* panning = WorldPanning::instance()) {
        panning->SafeBlockCameraControl(WorldPanning::BRIDGES);
        panning->CenterCameraOnPosition(bridge.transform().position(), engine::Vector2(0.5f, 0.5f),
                                        WorldPanning::ZoomState::CLOSEUP, 0.0f);
    }
    SignalReadiness();
}

void State_CommitBridgeChanges::HandleOwnUpdate() {
    // The bridge window decides; once it has closed (built, destroyed or cancelled) the state goes.
    const MapCommitBridgeWindow* window = engine::FindObjectOfType<MapCommitBridgeWindow>();
    // A window that cannot be found counts as closed.
    if (window && window->isShowing()) return;
    // Cleared even when the pop below does not happen, so the handled bridge cannot make
    // ShouldShow true again.
    ClearFocusedBridge();
    const SimpleState* s = state();
    // Pops only while this state has the focus, so that another state lying over it is not removed
    // instead.
    if (StateManager* manager = StateManager::instance(); manager && s && s->focused()) manager->PopState();
}

}  // namespace sy
