#pragma once
// State_CommitBridgeChanges: the map event of a bridge waiting for the player's word. When the player
// taps the build bubble of a planned bridge (or asks to take a built one down), it keeps the bridge and
// what was asked, holds the camera and centres it close up on the bridge, and shows its state over the
// edit mode while the bridge window decides; the state closes itself once the window has closed, and the
// camera is given back.
//
// It shows only while no map tutorial runs.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "mapscreens/states/i_state_runner.h"
#include "tiles/bridges/map_commit_bridge_window.h"

namespace sy {

class TileBridge;

class State_CommitBridgeChanges : public IStateRunner {
  public:
    TileBridge* bridgeToCommit() const { return bridge_.Get(); }
    MapCommitBridgeWindow::BuildAction buildAction() const { return action_; }
    bool HasBridge() const { return bridge_.IsAlive(); }
    void ClearFocusedBridge() { bridge_.Reset(); }

    bool ShouldShow() override;
    void Init() override;
    void Show() override {}
    void Cleanup() override { subscriptions_.Clear(); }

    /// Keeps the bridge, holds and centres the camera, and asks the map's queue to show the state.
    void EnterBridgeAction(TileBridge& bridge, MapCommitBridgeWindow::BuildAction action);

  private:
    void HandleOwnUpdate();

    engine::Ref<TileBridge> bridge_;
    MapCommitBridgeWindow::BuildAction action_ = MapCommitBridgeWindow::BuildAction::BUILD;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
