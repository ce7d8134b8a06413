#pragma once
// ReceivedTilesScreen: the world map's answer to tiles the player receives while it is open (a shop
// purchase, a trade). The tiles go into the drawer at once, unless their giver places them itself (the
// trader's machine hands its winner over when the player collects it) or also shows them (a bag's reveal).
// The received-tiles window then announces them over the map: they float in a turning cloud in front of
// the camera until OK or Cancel sends them down to the drawer, and the window closes by itself. It opens
// only over the states named in "showOver", once one of them has been on top for a moment, so a trade (or
// a run of bulk trades) finishes first; tiles received meanwhile wait and are shown together.
//
// Fields (World scene): "state": the window's state, an overlay of the map's states so that the edit mode
// beneath stays; "showOver": the states over which the window may open.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"
#include "tiles/received/tile_collection_animator.h"
#include "tiles/received/track_tile_notification.h"
#include "ui/windows/state_manager.h"

namespace engine {
class Camera;
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class ReceivedTilesScreen : public engine::Behaviour {
  public:
    static constexpr const char* WINDOW_NAME = "TilesReceivedPanel";
    static constexpr int SORTING_ORDER = 24;
    /// How far in front of the camera the cloud floats.
    static constexpr float CLOUD_DISTANCE = 20.0f;
    /// Frames one of the "showOver" states must stay on top before the window opens.
    static constexpr int SETTLE_FRAMES = 2;

    ReceivedTilesScreen() = default;
    ReceivedTilesScreen(const ReceivedTilesScreen& other)
        : Behaviour(other), state(other.state), showOver(other.showOver) {}

    std::string state = "TilesReceived";
    std::vector<std::string> showOver{"Map", "EditLayout"};

    void Read(const engine::FieldReader& r);

    TrackTileNotification* window() const { return window_.Get(); }
    TileCollectionAnimator* animator() const { return animator_.Get(); }
    /// Tiles received and not announced yet.
    const std::vector<TileValueDefinition>& waiting() const { return waiting_; }

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void HandleTilesReceived(const std::vector<TileValueDefinition>& tiles);
    void MakeWindow(engine::Transform& canvas);
    void MakeCloud(engine::Camera& camera);
    bool OverAllowedState() const;

    engine::Ref<TrackTileNotification> window_;
    engine::Ref<TileCollectionAnimator> animator_;
    engine::Ref<engine::Transform> place_;
    engine::Ref<engine::Transform> target_;
    SimpleStateRef state_;
    std::vector<TileValueDefinition> waiting_;
    int settled_ = 0;
    engine::Subscription received_;
};

}  // namespace sy
