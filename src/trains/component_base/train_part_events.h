#pragma once
// TrainPartEvents: what the carriages, driving components and feedback of a round's trains raise. One set
// per round, on the round's TrainsRound.
#include "engine/event/event.h"

namespace engine {
class Transform;
}

namespace sy {

class Carriage;
class Destination;
class EmitParticlesOnTrainCollision;
class Train;
class TrainEfficiencyMonitor;
class TrainEngine;

struct TrainPartEvents {
    // Carriages.
    /// A carriage has left the level.
    engine::Event<Carriage&> OnCarriageExited;
    /// A carriage's front moved onto / off a track connection.
    engine::Event<Carriage&> OnCarriageEnteredConnection;
    engine::Event<Carriage&> OnCarriageExitedConnection;
    /// A carriage's score was counted: whether it left on its destination's track.
    engine::Event<Carriage&, bool> OnCarriageScoreCounted;

    // Driving.
    /// An engine stopped / started again (after the engine's own events).
    engine::Event<TrainEngine&> OnTrainStopped;
    engine::Event<TrainEngine&> OnTrainRestarted;
    /// A boost took hold of a train / let it go (the boosted train may not collect cargo).
    engine::Event<Train&> OnTrainBoosted;
    engine::Event<Train&> OnTrainEndedBoost;
    /// A train's efficiency monitor began / ended its watch.
    engine::Event<TrainEfficiencyMonitor&> OnEfficiencyMonitorStarted;
    engine::Event<TrainEfficiencyMonitor&> OnEfficiencyMonitorFinished;
    /// The paused tutorial update ran: trains that must not stop without a path check theirs.
    engine::Event<> OnTutorialPausedUpdate;

    // Feedback.
    /// A destination marker (or a breadcrumb of its trail) was placed.
    engine::Event<engine::Transform&, const Destination&, bool /*breadcrumb*/> OnSpawnedMarker;
    /// The sparks of a close scrape between two trains began / ended.
    engine::Event<EmitParticlesOnTrainCollision&> OnBeginSparks;
    engine::Event<EmitParticlesOnTrainCollision&> OnEndSparks;
};

}  // namespace sy
