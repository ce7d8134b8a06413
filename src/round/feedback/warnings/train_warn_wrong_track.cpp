/*
 * Watches one train and switches a warning on and off as its situation changes. TrainUpdate
 * compares the current test result with isWarning and calls StartWarning or StopWarning on a
 * change, which handle the hand and the round's pace together. The hand's finished event schedules
 * the next hint, so the gesture repeats until StopHint breaks the chain. CleanUp undoes all of it
 * when the component goes.
 */
#include "round/feedback/warnings/train_warn_wrong_track.h"

#include "core/heading.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "round/feedback/warnings/pointing_hand.h"
#include "round/spawning/game_pace.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/data/component_indicator_data.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainWarnWrongTrack);

bool TrainWarnWrongTrack::ShouldWarn(const ComponentTrainWarnWrongTrack& data, const Situation& s) {
    // The speed must exceed MOVING_SPEED, so a train at exactly 0.01 counts as standing; a
    // distance equal to the warning distance already warns.
    return s.speed > MOVING_SPEED && !s.onTargetTrack && s.distanceToExit <= data.distanceFromExitWarning &&
           s.hasBestExit && !s.bestExitIsCurrentExit && s.canReachBestExit;
}

Train* TrainWarnWrongTrack::owner() const {
    // Null when not attached, or when the host's behaviour is not a Train; callers test for it.
    return train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
}

void TrainWarnWrongTrack::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    wrongTrackData = std::dynamic_pointer_cast<ComponentTrainWarnWrongTrack>(d);
    // With data of another type wrongTrackData stays null, which makes CheckIfShouldBeWarning
    // return false from then on.
    if (!wrongTrackData) {
        engine::Log::Error("TrainWarnWrongTrack needs ComponentTrainWarnWrongTrack data; it stays quiet");
        return;
    }
    // The instance id gives each train its own pace key, so ending one warning does not lift
    // another's. It is set before the early return below because the pace changes even without a
    // hand.
    pacingName = PACE_KEY_PREFIX + std::to_string(host.trainBehaviour().gameObject().GetInstanceID());
    if (wrongTrackData->handyHintPrefab.empty()) return;
    // The template is looked up now, so that a missing one is reported as the train comes; the hand
    // itself is made the first time this train hints (most trains never do).
    handPrefab_ = engine::Resources::Load<engine::Prefab>(wrongTrackData->handyHintPrefab);
    if (!handPrefab_) ReportNoHand();
}

void TrainWarnWrongTrack::ReportNoHand() const {
    engine::Log::Error("No pointing hand template at '{0}' ({1}.handyHintPrefab); the warning shows no hand",
                       wrongTrackData->handyHintPrefab, wrongTrackData->name);
}

PointingHand* TrainWarnWrongTrack::EnsureHand() {
    if (PointingHand* hand = handyHint.Get()) return hand;
    if (!handPrefab_) return nullptr;
    // Moving the template out leaves handPrefab_ null, so after a failure later hints return null
    // early instead of instantiating and reporting again.
    const std::shared_ptr<engine::Prefab> prefab = std::move(handPrefab_);  // one try per train
    PointingHand* hand = engine::Instantiate(*prefab).GetComponent<PointingHand>();
    if (!hand) {
        ReportNoHand();
        return nullptr;
    }
    handyHint = *hand;
    // This subscription is what makes the gesture repeat.
    handFinished_ = hand->OnHandyHintFinished.Subscribe([this] { HandleOnHandyHintFinished(); });
    return hand;
}

bool TrainWarnWrongTrack::CheckIfShouldBeWarning() const {
    Train* t = owner();
    if (!t || !wrongTrackData) return false;
    Situation s;
    const TrainEngine* engine = t->engine();
    // A train without an engine counts as standing still, so it does not warn.
    s.speed = engine ? engine->currentTrainSpeed : 0.0f;
    s.onTargetTrack = t->IsOnTargetTrack();
    s.distanceToExit = t->GetDistanceToCurrentExit();
    TrackGate* best = t->GetBestTargetExit();
    s.hasBestExit = best != nullptr;
    s.bestExitIsCurrentExit = best == t->GetExitGate();
    // Only a train that would warn otherwise pays for the connection search.
    s.canReachBestExit = true;
    if (!ShouldWarn(*wrongTrackData, s)) return false;
    // The best exit cannot be null here, since ShouldWarn has required hasBestExit.
    if (!best->track) return false;
    TrackConnection::ConnectionPoint start = t->trackHistory().GetEndOfNextConnection();
    return TrainController::FindTrackConnectionPoint(start, best->track.Get(), best->distanceOnTrack(), true,
                                                     t->destination())
        .has_value();
}

void TrainWarnWrongTrack::TrainUpdate() {
    const bool warn = CheckIfShouldBeWarning();
    // Acting on changes alone keeps each Scale of the pace matched by one Unscale, and leaves a
    // running gesture undisturbed.
    if (warn == isWarning) return;
    isWarning = warn;
    if (warn) {
        StartWarning();
    } else {
        StopWarning();
    }
}

void TrainWarnWrongTrack::StartWarning() {
    // The hint may show nothing, for want of a hand or a target; the pace is scaled regardless.
    DoHint();
    GamePace::Scale(pacingName, wrongTrackData ? wrongTrackData->gamePaceWhenWarning : 1.0f);
}

void TrainWarnWrongTrack::StopWarning() {
    StopHint();
    GamePace::Unscale(pacingName);
}

bool TrainWarnWrongTrack::HintTarget(engine::Vector3& to) const {
    Train* t = owner();
    TrackGate* best = t ? t->GetBestTargetExit() : nullptr;
    if (!best || !best->track || !wrongTrackData) return false;
    const Track& track = *best->track;
    const float length = track.FullLength();
    // Turns the distance into a fraction of the track to match distanceOnTrack: 10 on a track of
    // length 200 gives 0.05. A track of zero length gives no offset, so the hand ends at the gate.
    // The entrance heading's value then sets the direction of the offset.
    const float along = length > 0.0f ? wrongTrackData->handyHintDistanceFromGate / length : 0.0f;
    to = TrackUtils::GetPositionAtDistance(
        track, best->distanceOnTrack() + along * HeadingUtils::GetValue(best->EntranceHeading()));
    return true;
}

void TrainWarnWrongTrack::DoHint() {
    Train* t = owner();
    engine::Vector3 to;
    // Start and target are worked out anew for each repeat, so the hand follows the moving train.
    // Without a target no gesture starts, and so no finish event comes to ask for another.
    if (!t || !HintTarget(to)) return;
    if (PointingHand* hand = EnsureHand()) hand->MoveToFrom(t->GetPosition(), to);
}

void TrainWarnWrongTrack::HandleOnHandyHintFinished() {
    StopHintCoroutine();
    // The restart goes through a routine whose handle is kept, so that StopHint can still cancel
    // it between two gestures.
    hintCorountine_ = CoroutineRunner::DoAfterDelay(0.0f, [this] {
        // The handle is cleared first because this routine is already running and must not be
        // ended later as if it were pending.
        hintCorountine_ = {};
        DoHint();
    });
}

void TrainWarnWrongTrack::StopHintCoroutine() {
    if (hintCorountine_.IsSet()) CoroutineRunner::EndCoroutine(hintCorountine_);
    hintCorountine_ = {};
}

void TrainWarnWrongTrack::StopHint() {
    // The pending restart is cancelled as well, or the hand would reappear after being hidden.
    StopHintCoroutine();
    if (PointingHand* hand = handyHint.Get()) hand->StopHint();
}

void TrainWarnWrongTrack::CleanUp() {
    if (PointingHand* hand = handyHint.Get()) {
        // Unsubscribed before the hand is stopped and destroyed, so it can no longer call back
        // into this component.
        handFinished_.Reset();
        StopHint();
        engine::Destroy(hand->gameObject());
    }
    handyHint = {};
    handPrefab_.reset();
    // Repeated for the case where the hand was already gone and the block above was skipped.
    handFinished_.Reset();
    StopHintCoroutine();
    // A train leaving in the middle of a warning must release its pace key, or the round would
    // stay slowed.
    if (isWarning) {
        isWarning = false;
        StopWarning();
    }
}

}  // namespace sy
