#pragma once
// TrainEvents: what every train of a round raises about its life (spawned, entering, exiting, crashed,
// scored) and about the player's touches on it. One set per round, on the round's TrainsRound.
#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/math/types.h"

namespace sy {

class Track;
class TrackConnection;
class Train;
struct TrainCollisionData;

struct TrainEvents {
    // A train's life, raised by the train.
    engine::Event<Train&> OnTrainSpawned;
    engine::Event<Train&> OnTrainWillBeDestroyed;
    engine::Event<Train&> OnTrainBeganEntry;
    engine::Event<Train&> OnTrainBeganExit;
    engine::Event<Train&> OnTrainFinishedExiting;
    engine::Event<Train&, const TrainCollisionData&> OnTrainCrashed;
    engine::Event<Train&, bool> OnTrainScoreCounted;

    // The player's hand on a train, raised by its controller (finger id, world position).
    engine::Event<Train&, int, const engine::Vector3&> OnTouchBeganOnTrain;
    engine::Event<Train&, int, const engine::Vector3&> OnTouchOnTrainMoved;
    engine::Event<Train&, int, const engine::Vector3&> OnTouchOnTrainEnded;
    engine::Event<Train&> OnTouchOnTrainCancelled;
    engine::Event<Train&> OnPlayerStoppedTrain;
    engine::Event<Train&> OnTrainHeld;
    engine::Event<Train&, Track*, Heading> OnTrackHover;
    engine::Event<Train&> OnTrackEndHover;
    engine::Event<Train&> OnHitPointOfNoReturn;
    engine::Event<Train&, TrackConnection&> OnFinalizedTrackConnection;
};

}  // namespace sy
