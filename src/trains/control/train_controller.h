#pragma once
// TrainController: the train component through which the player steers one train. A touch that the round
// lands on the train is handed here and the controller owns that finger until it lifts or is cancelled. A
// short tap starts or stops the train; holding slows it and swells the locomotive; dragging lays a pending
// connection toward the track the finger aims at (connection_laying.cpp), added to the train's track
// history when the finger lifts. It also slows the train before it runs out of track, raises the
// point-of-no-return signal once, and keeps the train's input-block reasons.
#include <memory>
#include <optional>
#include <vector>

#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_ref.h"
#include "track/track_position.h"
#include "trains/component_base/train_component.h"
#include "trains/control/train_control.h"
#include "trains/control/train_touch.h"

namespace sy {

class ComponentControllerData;
class Destination;
class ITrainImpatience;
class Track;
class Train;
class ITrainControllerRound;
struct TrainControllerSettings;
struct TrainEvents;

class TrainController : public TrainComponentUpdate, public ITrainControl {
  public:
    using InputBlockReason = TrainInputBlockReason;
    using ConnectionPoint = TrackConnection::ConnectionPoint;

    static constexpr int INVALID_TOUCH_ID = -99;
    static constexpr const char* TOUCH_SPEED_MULTIPLIER_ID = "ControllerTouchSpeed";
    /// A finger that moves farther than 25 units from where it began is dragging.
    static constexpr float TAP_DISTANCE_SQ = 625.0f;

    struct ConnectionSettings {
        /// Cost per world unit of starting the connection further along the train's track.
        static constexpr float MOVE_STARTING_POINT_COST = 0.65f;
        /// The farthest a connection may start from where the train's path ends (world units).
        static constexpr float MAX_STARTING_OFFSET = 600.0f;
    };

    // The round's touch events for any train are TrainsRound::trains (OnTouchBeganOnTrain and the rest).
    engine::Event<TrainController&> OnHandlingTrainInput;

    // Per-controller events, raised by the impatience helper.
    engine::Event<Train&, bool> OnImpatienceWarningChanged;
    engine::Event<Train&> OnImpatienceStartMoving;
    void DoOnImpatienceWarningChanged(bool warning);
    void DoOnImpatienceStartMoving();

    TrainController();
    ~TrainController() override;

    // Touches.
    void TouchBegan(const TrainTouch& touch);
    void TouchMoved(const TrainTouch& touch);
    void TouchEnded(const TrainTouch& touch);
    /// The finger was dropped; whichever finger owned the train lets go.
    void TouchCancelled();

    // Input blocking.
    void BlockPlayerInput(InputBlockReason reason) override;
    void UnblockPlayerInput(InputBlockReason reason) override;
    void UnblockPlayerInput() { playerInputBlocked_ = 0; }
    bool IsPlayerInputBlocked() const { return playerInputBlocked_ != 0; }
    /// Blocks now and takes this reason alone off again after `seconds` of round time.
    void BlockPlayerInputForGameSeconds(InputBlockReason reason, float seconds);
    void BeginForceTutorialHold() { isBeingHeldDuringTutorial_ = true; }
    void EndForceTutorialHold() { isBeingHeldDuringTutorial_ = false; }

    // Read-only views.
    int TouchId() const { return touchId_; }
    bool IsHandlingInput() const { return touchId_ != INVALID_TOUCH_ID; }
    bool isBeingHeld() const { return isBeingHeld_; }
    const engine::Vector3& startingTouchPosition() const { return startingTouchPosition_; }
    const engine::Vector3& lastTouchPosition() const { return lastTouchPosition_; }
    bool hasTouchMovedBeyondTap() const { return hasTouchMovedBeyondTap_; }
    bool hasTouchLeftDeadArea() const { return hasTouchLeftDeadArea_; }
    bool hasHitPointOfNoReturn() const { return hasHitPointOfNoReturn_; }
    // Out of line: a Ref's Get needs the whole Track, which this header only names.
    Track* highlightedTrack() const;
    Track* previousTargetTrack() const;
    float timeHandlingInputSpeed() const { return timeHandlingInputSpeed_; }
    float timeHandlingInputScale() const { return timeHandlingInputScale_; }
    const std::shared_ptr<ComponentControllerData>& data() const { return data_; }
    Train* owner() const;

    // Impatience.
    /// No round wind: rounds with wind have no impatience.
    static bool IsImpatienceEnabled();
    bool IsShowingImpatientWarning() const;
    void CatchViralImpatience();

    // Speed near the end of the path.
    float GetTrainSpeedSlowEffectForNoMoreConnection(float speed) const override;
    bool IsBlocked() const;
    float GetDistanceToBlockage() const;
    float GetDistanceFromRunningOutOfConnection() const;

    // Connection laying (connection_laying.cpp).
    /// One connection attempt toward a world position (the train argument is not used).
    void UpdateTrack(Train* t, const engine::Vector3& position);
    void FindBestConnectionOnGraph(const TrackParameter& fromTrack, Heading fromHeading,
                                   const TrackParameter& targetTrack, bool allowFromFudging);
    /// The cheapest connection end from `start` toward `targetPoint` on `toTrack`; `start` may be moved
    /// onto the graph node the connection leaves from.
    static std::optional<ConnectionPoint> FindTrackConnectionPoint(ConnectionPoint& start, Track* toTrack,
                                                                   float targetPoint, bool allowFudging,
                                                                   const Destination& destination);
    void FinalizeConnection();
    void DestroyConnection();
    void CreateConnection();
    TrackConnection* GetTrackConnectionPrefab() const;
    void ConnectToBestTrack() override;
    bool IsMakingConnection() const override { return conn_.IsAlive(); }
    TrackConnection* GetConnectionInProgress() const { return conn_.Get(); }
    bool IsConnectingToDifferentTrack() const;

    // Auto-commit and dead-area holds.
    bool CanDoCommitLock() const;
    bool CheckForTouchCommitAndContinue(const engine::Vector3& touchPosition) const;
    bool CheckForTrackLockingArea(const engine::Vector3& touchPosition) const;
    bool CheckCommitLockingForMultipleConnections(const engine::Vector3& touchPosition);
    bool OnConnectionContinueMovingDeadArea();
    bool isCurrentConnectionLocked() const { return isCurrentConnectionLocked_; }
    bool isBuildingConnectionChain() const { return isBuildingConnectionChain_; }

    // Queries the drag does not consult.
    bool IsValidTrackConnection(TrackConnection& connection) const;
    static bool TrackAcceptsConnectionsWithHeading(const Track& track, Heading heading);
    static bool IsConnectionAShortcut(const Track& track, const engine::Vector3& from,
                                      const engine::Vector3& to);

    // Highlighted target.
    void SetSelectedTrack(Track* track, Heading heading);
    void ClearSelectedTrack();

    /// One update (run by the train's update, or the tutorial-paused update).
    void TrainUpdate() override;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainLateUpdate() override {}

  private:
    /// The events of the owner's round; null without an owner or a round.
    TrainEvents* RoundEvents() const;
    /// What the owner's round offers the controller; null outside a round.
    ITrainControllerRound* RoundServices() const;
    /// The settings of the owner's round, else the defaults.
    const TrainControllerSettings& RoundSettings() const;
    void UpdateTrainInput();
    void CheckIfHitPointOfNoReturn();
    /// The locomotive's model at the curve's value at `t` times the unit scale.
    void ApplyLocoScale(const engine::AnimationCurve& curve, float t);
    bool IsTrainStoppable() const;
    /// What the train's end leaves behind: the locomotive at its released scale and no input block.
    void HandleTrainDestroyed();
    void CancelTouch();

    std::shared_ptr<ComponentControllerData> data_;
    engine::Ref<Train> owner_;
    // Held by reference: the level may end (and take tracks and connections with it) before the train.
    TrackConnectionRef conn_;
    engine::Ref<Track> previousTargetTrack_;
    engine::Ref<Track> highlightedTrack_;
    engine::Vector3 startingTouchPosition_{0.0f};
    engine::Vector3 lastTouchPosition_{0.0f};
    bool hasTouchMovedBeyondTap_ = false;
    bool hasTouchLeftDeadArea_ = false;
    bool hasHitPointOfNoReturn_ = false;
    int touchId_ = INVALID_TOUCH_ID;
    float timeHandlingInputScale_ = 0.0f;
    float timeHandlingInputSpeed_ = 0.0f;
    bool isBeingHeldDuringTutorial_ = false;
    bool isBeingHeld_ = false;
    bool isCurrentConnectionLocked_ = false;
    bool isBuildingConnectionChain_ = false;
    std::unique_ptr<ITrainImpatience> impatience_;
    int playerInputBlocked_ = 0;

    engine::Subscription tutorialPausedUpdate_;
};

}  // namespace sy
