/*
 * Picks a track for a blocked train that has lost patience and connects it there through the
 * train's controller. The controller's impatience event starts a search; TrainUpdate then shows a
 * connection to the picked track and finalises it once the search has lasted long enough. Player
 * input or a track change ends the search early. Two clocks run side by side: timeSpentSearching
 * decides when to finalise, and randomConnectionTimer when the next pick is due.
 */
#include "trains/components/route/train_impatience_random_track.h"

#include "core/containers/list_utils.h"
#include "engine/math/random.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "track/world/level_world.h"
#include "trains/component_base/train_component_types.h"
#include "trains/control/train_controller.h"
#include "trains/control/train_controller_round.h"
#include "trains/data/component_controller_data.h"
#include "trains/data/component_misc_data.h"
#include "trains/environment/game_pace_source.h"
#include "trains/train.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainImpatienceRandomTrack);

using Mode = ComponentTrainImpatienceRandomTrackData::TrackSelectionMode;

namespace {

Train* OwnerOf(ITrainHost* host) {
    return host ? dynamic_cast<Train*>(&host->trainBehaviour()) : nullptr;
}

/// A tutorial runs in the round of the train `host` drives.
bool TutorialRunning(ITrainHost* host) {
    Train* train = OwnerOf(host);
    TrainsRound* trains = train ? train->round() : nullptr;
    const ITrainControllerRound* round = trains ? trains->controllerRound() : nullptr;
    return round && round->IsTutorialRunning();
}

}  // namespace

TrainController* TrainImpatienceRandomTrack::Controller() const {
    return train() ? train()->GetTrainComponent<TrainController>() : nullptr;
}

void TrainImpatienceRandomTrack::AttachedToTrain(ITrainHost& host,
                                                 const std::shared_ptr<TrainComponentData>& d) {
    componentData = std::dynamic_pointer_cast<ComponentTrainImpatienceRandomTrackData>(d);
    postInitialise_ = host.OnPostInitialise().Subscribe([this, &host] {
        postInitialise_.Reset();
        if (Train* owner = OwnerOf(&host))
            trackChanged_ = owner->OnTrainTrackChanged.Subscribe(
                [this](Train&, Track*, Heading) { isSearchingForConnections = false; });
        if (TrainController* controller = host.GetTrainComponent<TrainController>())
            restarted_ =
                controller->OnImpatienceStartMoving.Subscribe([this](Train&) { OnImpatienceRestart(); });
    });
}

void TrainImpatienceRandomTrack::CleanUp() {
    postInitialise_.Reset();
    trackChanged_.Reset();
    restarted_.Reset();
}

// A controller that is not blocked, or a running tutorial, leaves the state untouched.
void TrainImpatienceRandomTrack::OnImpatienceRestart() {
    const TrainController* controller = Controller();
    if (!controller || !controller->IsBlocked() || TutorialRunning(train())) return;
    // The pick timer is left as it is: it has usually run below zero, so the first track comes at once.
    isSearchingForConnections = true;
    timeSpentSearching = 0.0f;
}

// The pick timer is not reset, so a new search soon after may have to wait for it.
void TrainImpatienceRandomTrack::StopSearching() {
    connectingTo.Reset();
    isSearchingForConnections = false;
    timeSpentSearching = 0.0f;
}

bool TrainImpatienceRandomTrack::CanRandomizeTrack() const {
    return componentData && componentData->selectionMode == Mode::Random &&
           componentData->randomizeSelectedTrackContinuously;
}

// The first pick finds connectingTo empty and passes; after that a live target is kept unless the
// data asks for continuous random picks.
bool TrainImpatienceRandomTrack::CanSelectNewTrack() const {
    return !connectingTo.IsAlive() || CanRandomizeTrack();
}

// Null means nothing to pick; the caller then still waits a full interval before trying again.
Track* TrainImpatienceRandomTrack::GetTrackToConnectTo() const {
    const Train* owner = OwnerOf(train());
    if (!owner || !componentData) return nullptr;
    switch (componentData->selectionMode) {
        case Mode::Closest:
            return owner->GetClosestTrack();
        case Mode::Furthest:
            return owner->GetFurthestTrack();
        case Mode::Random:
            break;
    }
    Track* current = owner->GetCurrentTrackPosition().track();
    // The train's own track names its world; the object search covers a train without one.
    LevelWorld* world =
        current && current->world() ? current->world() : engine::FindObjectOfType<LevelWorld>();
    if (!world) return nullptr;
    const std::vector<Track*> tracks = world->Tracks();
    // A level whose only track is the train's own has nothing to pick.
    if (tracks.empty() || (tracks.size() == 1 && tracks.front() == current)) return nullptr;
    return ListUtils::RandomItemNot(tracks, current);
}

void TrainImpatienceRandomTrack::TrainUpdate() {
    TrainController* controller = Controller();
    if (isSearchingForConnections && controller && componentData) {
        if (controller->IsHandlingInput()) {
            // The player took the train over: their drag wins.
            if (controller->IsMakingConnection()) controller->DestroyConnection();
            StopSearching();
        } else {
            // With an interval of 0.5 s, a pick at timer 0 sets it to 0.5 and the next comes about
            // half a second later, if CanSelectNewTrack allows one.
            if (randomConnectionTimer <= 0.0f && CanSelectNewTrack()) {
                connectingTo = GetTrackToConnectTo();
                if (Track* target = connectingTo.Get()) {
                    const engine::Vector3 point =
                        TrackUtils::GetPositionAtDistance(*target, engine::Random::Range(0.0f, 1.0f));
                    controller->UpdateTrack(OwnerOf(train()), point);
                }
                randomConnectionTimer = componentData->timeBetweenTrackRandomizations;
            }
            // New picks do not reset this, so a target changed every 0.5 s is still finalised once
            // the total passes showFor, say 1.5 s, and the last pick wins.
            timeSpentSearching += IGamePace::DeltaTime();
            const auto& data = controller->data();
            const float showFor = data ? data->impatienceData.timeToShowConnectionBeforeFinalising : 0.0f;
            // The second test keeps the search going past the limit when no connection is up yet.
            if (timeSpentSearching > showFor && controller->IsMakingConnection()) {
                controller->FinalizeConnection();
                // Input is blocked after finalising, and the search ends last so that the next
                // frame does not pick again.
                controller->BlockPlayerInputForGameSeconds(
                    TrainInputBlockReason::Impatient, componentData->timeToBlockInputAfterFinalizingTrack);
                StopSearching();
            }
        }
    }
    // Counts down even while idle and on engine time, whereas the search time above uses the paced
    // clock.
    randomConnectionTimer -= engine::Time::deltaTime();
}

}  // namespace sy
