/*
 * Turns touches on a train into taps, holds and drags. The touch handlers mostly record state:
 * which finger it is, where it last was and whether it has moved beyond a tap. UpdateTrainInput
 * reads that state to reshape the pending connection, scale the locomotive and set a speed
 * multiplier, until TouchEnded finalises the connection or takes a short press as start or stop.
 * The same update drives impatience and checks whether a fitting exit can still be reached. The
 * round may be absent, so its services and events are looked up at each use and checked for null.
 */
#include "trains/control/train_controller.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "core/utils/game_object_utils.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "track/connections/connection_particles.h"
#include "track/gates/track_gate.h"
#include "track/graph/connection_graph.h"
#include "track/track.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller_round.h"
#include "trains/data/component_controller_data.h"
#include "trains/environment/game_pace_source.h"
#include "trains/environment/wind_source.h"
#include "trains/train.h"
#include "trains/train_animator.h"
#include "trains/train_impatience.h"
#include "trains/trains_round.h"

namespace sy {

Track* TrainController::highlightedTrack() const {
    return highlightedTrack_.Get();
}
Track* TrainController::previousTargetTrack() const {
    return previousTargetTrack_.Get();
}

SY_REGISTER_TRAIN_COMPONENT(TrainController);

namespace {
constexpr float LARGEST = std::numeric_limits<float>::max();
}

TrainController::TrainController() = default;
TrainController::~TrainController() = default;

void TrainController::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& data) {
    owner_ = dynamic_cast<Train*>(&host);
    if (!owner_) {
        engine::Log::Error("TrainController needs a Train to steer; it does nothing");
        return;
    }
    data_ = std::dynamic_pointer_cast<ComponentControllerData>(data);
    if (!data_) {
        // Every tap and connection rule reads the settings: play with the defaults rather than not at all.
        engine::Log::Error("TrainController on {0} was given no controller settings; it uses the defaults",
                           owner_->ToString());
        data_ = std::make_shared<ComponentControllerData>();
    }
    // Registered only once data_ is in place, because the speed and stopping rules read it without
    // a check.
    owner_->SetTrainController(this);
    // Keeps touch input running on the round's tutorial-paused event; TrainUpdate itself leaves
    // impatience out while a tutorial is running.
    if (ITrainControllerRound* round = RoundServices())
        tutorialPausedUpdate_ = round->OnTutorialPausedUpdate.Subscribe([this] { TrainUpdate(); });
    // Decided once, at attachment: with a wind source present impatience_ stays null, and the
    // calls that go through it do nothing or report no warning.
    if (IsImpatienceEnabled()) impatience_ = ITrainImpatience::Create(*this);
}

Train* TrainController::owner() const {
    return owner_.Get();
}

TrainEvents* TrainController::RoundEvents() const {
    Train* train = owner_.Get();
    TrainsRound* round = train ? train->round() : nullptr;
    return round ? &round->trains : nullptr;
}

ITrainControllerRound* TrainController::RoundServices() const {
    Train* train = owner_.Get();
    TrainsRound* round = train ? train->round() : nullptr;
    return round ? round->controllerRound() : nullptr;
}

const TrainControllerSettings& TrainController::RoundSettings() const {
    Train* train = owner_.Get();
    TrainsRound* round = train ? train->round() : nullptr;
    // The default settings stand in for a missing round, so callers get a valid reference either
    // way.
    return round ? round->controllerSettings() : ITrainControllerRound::DefaultSettings();
}

// Input is given up while owner_ is still set, since clearing the round's handler and raising the
// cancel event both go through the train. Unregistering from the train comes last.
void TrainController::CleanUp() {
    if (!owner_) return;
    hasHitPointOfNoReturn_ = false;
    impatience_.reset();
    tutorialPausedUpdate_.Reset();
    ClearSelectedTrack();
    if (IsHandlingInput()) {
        if (ITrainControllerRound* round = RoundServices()) round->ClearTouchHandler(*this);
        CancelTouch();
    }
    // A controller removed from a live train must not leave a pending connection lying about.
    DestroyConnection();
    // Components leave on the train's destroyed event, after the train stopped being alive.
    if (!owner_->alive) HandleTrainDestroyed();
    // Only if the train still names this controller, so that one set in its place stays
    // registered.
    if (owner_->controller() == this) owner_->SetTrainController(nullptr);
}

void TrainController::HandleTrainDestroyed() {
    timeHandlingInputScale_ = 1.0f;
    ApplyLocoScale(RoundSettings().scaleOnRelease, 1.0f);
    UnblockPlayerInput();
}

// ---- Touches ---------------------------------------------------------------------------------------

void TrainController::TouchBegan(const TrainTouch& touch) {
    // A touch refused here leaves touchId_ as it was, so TouchEnded does not take that finger's
    // release for a tap.
    if (!owner_ || IsPlayerInputBlocked()) return;
    startingTouchPosition_ = touch.worldPos;
    lastTouchPosition_ = touch.worldPos;
    hasTouchMovedBeyondTap_ = false;
    hasTouchLeftDeadArea_ = false;
    timeHandlingInputScale_ = 0.0f;
    timeHandlingInputSpeed_ = 0.0f;
    // A chain belongs to one touch; a new one starts without it, which also makes the commit lock
    // available again.
    isBuildingConnectionChain_ = false;
    touchId_ = touch.fingerId;
    if (TrainEvents* events = RoundEvents())
        events->OnTouchBeganOnTrain.Invoke(*owner_, touch.fingerId, touch.worldPos);
}

void TrainController::TouchMoved(const TrainTouch& touch) {
    if (!owner_ || IsPlayerInputBlocked()) return;
    lastTouchPosition_ = touch.worldPos;
    if (!hasTouchMovedBeyondTap_) {
        const engine::Vector3 d = touch.worldPos - startingTouchPosition_;
        // Stays set until the touch ends or is cancelled, so a drag that returns to its starting
        // point does not turn back into a tap. Both sides are squared distances.
        if (glm::dot(d, d) > TAP_DISTANCE_SQ) hasTouchMovedBeyondTap_ = true;
    }
    if (TrainEvents* events = RoundEvents())
        events->OnTouchOnTrainMoved.Invoke(*owner_, touch.fingerId, touch.worldPos);
}

void TrainController::TouchEnded(const TrainTouch& touch) {
    // Accepts only the finger that began the touch. The input block is not consulted, so a touch
    // that began before a block still ends and clears its state.
    if (!owner_ || touchId_ == INVALID_TOUCH_ID || touchId_ != touch.fingerId) return;
    // Takes in the last position first: a finger that passes the tap distance only with this event
    // still counts as a drag, unless input is blocked.
    TouchMoved(touch);
    TrainEngine* engine = owner_->engine();
    if (hasTouchMovedBeyondTap_) {
        FinalizeConnection();
        hasTouchMovedBeyondTap_ = false;
        // FinalizeConnection starts the engine itself when it has a connection; this covers a drag
        // that ended with nothing pending.
        if (data_->restartEngineONCancelledConnection && engine && !engine->engineOn) engine->StartEngine();
    } else if (timeHandlingInputSpeed_ <= data_->tapTimeThreshold) {
        if (engine && !engine->engineOn) {
            engine->StartEngine();
        } else if (engine && IsTrainStoppable() && owner_->HasBegunEntering() && !owner_->IsExiting()) {
            // Stopping is narrower than starting: the train must have begun entering, must not be
            // exiting, and must be on a spot where stopping is allowed. A tap starts a stopped
            // engine without these checks.
            engine->StopEngine();
            if (TrainEvents* events = RoundEvents()) events->OnPlayerStoppedTrain.Invoke(*owner_);
        }
    }
    ClearSelectedTrack();
    timeHandlingInputScale_ = 0.0f;
    timeHandlingInputSpeed_ = 0.0f;
    touchId_ = INVALID_TOUCH_ID;
    if (TrainEvents* events = RoundEvents())
        events->OnTouchOnTrainEnded.Invoke(*owner_, touch.fingerId, touch.worldPos);
}

void TrainController::TouchCancelled() {
    if (!owner_ || !IsHandlingInput()) return;
    CancelTouch();
}

// Unlike TouchEnded, drops the pending connection instead of finalising it and leaves the engine
// as it is.
void TrainController::CancelTouch() {
    timeHandlingInputScale_ = 0.0f;
    timeHandlingInputSpeed_ = 0.0f;
    touchId_ = INVALID_TOUCH_ID;
    hasTouchMovedBeyondTap_ = false;
    hasTouchLeftDeadArea_ = false;
    ClearSelectedTrack();
    DestroyConnection();
    if (TrainEvents* events = RoundEvents()) events->OnTouchOnTrainCancelled.Invoke(*owner_);
}

bool TrainController::IsTrainStoppable() const {
    if (!data_->isStoppable) return false;
    const TrackPosition p = owner_->CurrentTrackPosition();
    // With no current track there is nothing to forbid the stop, so it is allowed.
    return p.track == nullptr || p.track->CanStopAtPositionOnTrack(p.trackParameter, p.heading);
}

// ---- Input blocking --------------------------------------------------------------------------------

void TrainController::BlockPlayerInput(InputBlockReason reason) {
    playerInputBlocked_ |= static_cast<int>(reason);
}

void TrainController::UnblockPlayerInput(InputBlockReason reason) {
    // Reasons are separate bits, so lifting one leaves the others: with 1 and 2 both set the value
    // is 3, and taking out 2 leaves 1.
    playerInputBlocked_ &= ~static_cast<int>(reason);
}

void TrainController::BlockPlayerInputForGameSeconds(InputBlockReason reason, float seconds) {
    BlockPlayerInput(reason);
    if (!owner_) return;
    // Held weakly so that the waiting callback does not keep a removed controller alive; if it is
    // gone by then, nothing happens.
    std::weak_ptr<TrainComponent> weak = weak_from_this();
    GameObjectUtils::ExecuteAfterGameTimeDelay(*owner_, seconds, [weak, reason] {
        if (auto c = weak.lock()) static_cast<TrainController&>(*c).UnblockPlayerInput(reason);
    });
}

// ---- Impatience ------------------------------------------------------------------------------------

bool TrainController::IsImpatienceEnabled() {
    return IWindSource::Current() == nullptr;
}

bool TrainController::IsShowingImpatientWarning() const {
    return impatience_ && impatience_->isShowingImpatientWarning();
}

void TrainController::CatchViralImpatience() {
    if (impatience_) impatience_->CatchViralImpatience();
}

void TrainController::DoOnImpatienceWarningChanged(bool warning) {
    if (owner_) OnImpatienceWarningChanged.Invoke(*owner_, warning);
}

void TrainController::DoOnImpatienceStartMoving() {
    if (owner_) OnImpatienceStartMoving.Invoke(*owner_);
}

// ---- Updates ---------------------------------------------------------------------------------------

void TrainController::TrainUpdate() {
    if (!owner_) return;
    const ITrainControllerRound* round = RoundServices();
    const bool roundAllows = !round || (!round->IsTutorialRunning() && !round->IsWaitingForCrash());
    if (roundAllows && impatience_ && IsImpatienceEnabled())
        impatience_->UpdateImpatience(IGamePace::DeltaTime());
    // Once reported, the check is not repeated; CleanUp resets the flag.
    if (!hasHitPointOfNoReturn_) CheckIfHitPointOfNoReturn();
    UpdateTrainInput();
}

void TrainController::UpdateTrainInput() {
    const TrainControllerSettings& settings = RoundSettings();
    const float dt = engine::Time::deltaTime();
    TrainEngine* engine = owner_->engine();
    // Made once: the key is too long for a string's own buffer, and this runs for every train each frame.
    static const std::string touchKey(TOUCH_SPEED_MULTIPLIER_ID);
    if (!IsHandlingInput() && !isBeingHeldDuringTutorial_) {
        isBeingHeld_ = false;
        // The end of a touch sets this to 0 and it then runs below zero, so its negation is the
        // time since release: after 0.2 seconds it is -0.2 and the curve is read at 0.2.
        timeHandlingInputScale_ -= dt;
        ApplyLocoScale(settings.scaleOnRelease, -timeHandlingInputScale_);
        // The engine keeps the multiplier until told otherwise, so the first update after a
        // release takes it out.
        if (engine && engine->ContainsSpeedMultiplier(touchKey)) engine->RemoveSpeedMultiplier(touchKey);
        return;
    }
    const float heldBefore = timeHandlingInputSpeed_;
    OnHandlingTrainInput.Invoke(*this);
    // The order matters: the lock check may finalise the connection and begin a chain, and the
    // dead area is asked only if the lock lets the drag go on. If either returns true, the pending
    // connection stays as it is for this update.
    if (hasTouchMovedBeyondTap_ && !CheckCommitLockingForMultipleConnections(lastTouchPosition_) &&
        !OnConnectionContinueMovingDeadArea()) {
        UpdateTrack(owner_.Get(), lastTouchPosition_);
    }
    isBeingHeld_ = !hasTouchMovedBeyondTap_;
    timeHandlingInputScale_ += dt;
    ApplyLocoScale(settings.scaleOnTouch, timeHandlingInputScale_);
    if (owner_->HasBegunEntering() && !owner_->IsExiting()) {
        // The held time grows while the finger rests and shrinks during a drag, which moves the
        // speed back along the curve. Holding for 0.6 seconds and then dragging for 0.1 at a
        // multiplier of 2 leaves 0.6 - 0.2 = 0.4.
        if (!hasTouchMovedBeyondTap_)
            timeHandlingInputSpeed_ += dt;
        else
            timeHandlingInputSpeed_ -= dt * data_->connectionMadeSpeedEaseInMultiplier;
        if (engine)
            engine->AddOrUpdateSpeedMultiplier(
                touchKey, data_->holdTrainMaxSpeedCurve.Evaluate(timeHandlingInputSpeed_));
    }
    // Comparing the time before and after raises the event only in the update that crosses the
    // threshold: at 0.3, going from 0.29 to 0.31 raises it and going from 0.31 to 0.33 does not.
    if (heldBefore < data_->tapTimeThreshold && timeHandlingInputSpeed_ >= data_->tapTimeThreshold)
        if (TrainEvents* events = RoundEvents()) {
            events->OnTrainHeld.Invoke(*owner_);
        }
}

void TrainController::ApplyLocoScale(const engine::AnimationCurve& curve, float t) {
    TrainAnimator* animator = owner_ ? owner_->trainAnimator.Get() : nullptr;
    if (!animator) return;
    // An unauthored curve (no keys) would shrink the locomotive to nothing; it keeps its size instead.
    const float value = curve.keys.empty() ? 1.0f : curve.Evaluate(t);
    animator->transform().localScale = engine::Vector3(value);
}

// Matters only when the exit ahead does not match the train's destination. The point is reached
// when the connection search from the end of the path finds no way to the best exit's track.
void TrainController::CheckIfHitPointOfNoReturn() {
    const TrackHistory& history = owner_->trackHistory();
    if (history.IsEmpty()) return;
    const TrackSection& section = history.CurrentSection();
    if (!section.IsExitable() || !section.track) return;
    if (section.track->GetExitGate(section.heading()).MatchesDestination(owner_->destination())) return;
    TrackGate* best = owner_->GetBestTargetExit();
    if (!best || !best->track) return;
    // A local copy, as the search may move the start it is given; here only the existence of a
    // result counts.
    ConnectionPoint start = history.GetEndOfNextConnection();
    if (FindTrackConnectionPoint(start, best->track.Get(), best->distanceOnTrack(), true,
                                 owner_->destination()))
        return;
    hasHitPointOfNoReturn_ = true;
    if (TrainEvents* events = RoundEvents()) events->OnHitPointOfNoReturn.Invoke(*owner_);
}

// ---- Speed near the end of the path ----------------------------------------------------------------

float TrainController::GetTrainSpeedSlowEffectForNoMoreConnection(float speed) const {
    if (!owner_) return 1.0f;
    // The distance the train would cover in this update. If no more than that is left, the result
    // is 0, so the train does not run past the end.
    const float step = engine::Time::deltaTime() * speed;
    float a = GetDistanceToBlockage();
    if (a <= step) return 0.0f;
    if (IsMakingConnection() && !owner_->IsExiting()) {
        const float d = GetDistanceFromRunningOutOfConnection();
        if (d <= step) return 0.0f;
        // The nearer of the blockage and the last place to leave the track decides.
        a = std::min(a, d);
    }
    const float slow = data_->slowBeforeRunOutOfConnections;
    // Falls evenly over the slowing distance: with 10 to slow in, 6 left and a step of 1, the
    // train keeps (6 - 1) / 10 = 0.5. A slowing distance of 0 does not reach the division, because
    // a - step is above 0 here.
    if (a - step < slow) return std::clamp((a - step) / slow, 0.0f, 1.0f);
    return 1.0f;
}

bool TrainController::IsBlocked() const {
    if (!owner_) return false;
    float position = 0.0f;
    return owner_->trackHistory().IsBlocked(data_->slowBeforeRunOutOfConnections, position);
}

float TrainController::GetDistanceToBlockage() const {
    if (!owner_) return LARGEST;
    const TrackHistory& history = owner_->trackHistory();
    float position = 0.0f;
    // The largest float means nothing is in the way, so the caller's comparisons need no special
    // case.
    if (!history.IsBlocked(data_->slowBeforeRunOutOfConnections, position)) return LARGEST;
    const TrackSection& section = history.CurrentSection();
    // The heading's sign keeps the distance positive when the train runs toward lower positions:
    // from 0.5 to a blockage at 0.3 with heading value -1 on a track 200 long, it is -0.2 * -1 *
    // 200 = 40.
    return (position - history.normalisedDistanceOnCurrentTrack()) *
           HeadingUtils::GetValue(section.heading()) * section.track->FullLength();
}

float TrainController::GetDistanceFromRunningOutOfConnection() const {
    const ConnectionGraph* graph = ConnectionGraph::instance();
    if (!owner_ || !conn_ || !graph) return LARGEST;
    const ConnectionPoint& from = conn_->from();
    // The graph gives the last place on the current track from which the target can still be
    // reached; the result is the distance left to it.
    const float last =
        graph->GetLastConnectionPointBetweenTracks(from.track.Get(), from.heading, conn_->to().track.Get());
    return owner_->trackHistory().DistanceToPointOnTrack(from.track.Get(), from.heading, last);
}

// ---- Highlighted target ----------------------------------------------------------------------------

void TrainController::SetSelectedTrack(Track* track, Heading heading) {
    // The same track again raises no events, even with another heading, so a drag resting on one
    // target does not repeat them on every update.
    if (!owner_ || highlightedTrack_ == track) return;
    if (Track* previous = highlightedTrack_.Get()) previous->UnhighlightTrack();
    highlightedTrack_ = track;
    if (track) track->HighlightTrack(heading);
    if (TrainEvents* events = RoundEvents()) events->OnTrackHover.Invoke(*owner_, track, heading);
    // The connection particles, which sit below the trains, hear it as the track's hover.
    if (track) TrackHoverEvents::OnTrackHover.Invoke(owner_.Get(), *track, heading);
}

// The end-of-hover events go out even if nothing was highlighted, so listeners must accept
// repeats.
void TrainController::ClearSelectedTrack() {
    if (Track* previous = highlightedTrack_.Get()) previous->UnhighlightTrack();
    highlightedTrack_ = nullptr;
    if (TrainEvents* events = RoundEvents()) events->OnTrackEndHover.Invoke(*owner_);
    TrackHoverEvents::OnTrackEndHover.Invoke(owner_.Get());
}

}  // namespace sy
