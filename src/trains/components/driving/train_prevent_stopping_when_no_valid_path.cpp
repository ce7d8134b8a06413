/*
 * Bans stopping once no track connection leads from the train's coming path to its best exit. The
 * check runs on the round's tutorial paused update and, after one ban, does nothing more until
 * CleanUp lifts it.
 */
#include "trains/components/driving/train_prevent_stopping_when_no_valid_path.h"

#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainPreventStoppingWhenNoValidPath);

void TrainPreventStoppingWhenNoValidPath::AttachedToTrain(ITrainHost& host,
                                                          const std::shared_ptr<TrainComponentData>&) {
    pausedUpdate_ = TrainsRound::Of(host.trainBehaviour()).parts.OnTutorialPausedUpdate.Subscribe([this] {
        CheckPath();
    });
}

void TrainPreventStoppingWhenNoValidPath::CheckPath() {
    // The engine counts bans, so adding one on every update would leave some behind after the
    // single release in CleanUp.
    if (hasPreventedStopping || !train()) return;
    Train* owner = dynamic_cast<Train*>(&train()->trainBehaviour());
    if (!owner) return;
    TrackGate* best = owner->GetBestTargetExit();
    // No ban is needed when the train already heads for its best exit.
    if (!best || best == owner->GetExitGate() || !best->track) return;
    // The search starts where the next connection ends, not at the train's present position.
    TrackConnection::ConnectionPoint start = owner->trackHistory().GetEndOfNextConnection();
    if (TrainController::FindTrackConnectionPoint(start, best->track.Get(), best->distanceOnTrack(), true,
                                                  owner->destination()))
        return;
    TrainEngine* engine = train()->engine();
    if (!engine) return;
    engine->DisallowStopping();
    hasPreventedStopping = true;
}

void TrainPreventStoppingWhenNoValidPath::CleanUp() {
    pausedUpdate_.Reset();
    TrainEngine* engine = train() ? train()->engine() : nullptr;
    // Only a ban placed here is released, leaving those of other components in force.
    if (hasPreventedStopping && engine) engine->ReAllowStopping();
    hasPreventedStopping = false;
}

}  // namespace sy
