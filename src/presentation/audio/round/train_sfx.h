#pragma once
// TrainSFX: the sounds of the round's trains. A spawning train sounds its entry warning (a horn by
// destination and archetype) and starts its running loop; a stopped train brakes, a restarted one pulls
// away; crashes sound where they happen; carriages clack over each junction, and a train on a connection
// has its connection loop until its last carriage is off every connection.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "presentation/audio/library/sound_library_settings.h"
#include "trains/train_definition.h"

namespace engine {
class Transform;
}

namespace sy {

class Carriage;
class Train;
class TrainEngine;
struct TrainCollisionData;

class TrainSFX : public engine::Behaviour {
  public:
    TrainSoundSettings sounds;
    /// The trains whose connection loop plays, by object id.
    std::set<std::uint64_t> trainsOnConnections;

    void OnEnable() override;
    void OnDisable() override;

    /// The entry warning's group for a train (empty: none).
    std::string EntryWarning(TrainArchetype archetype, const Destination& destination) const;
    const std::string& BrakeFor(TrainArchetype archetype) const;

    void HandleTrainSpawned(Train& train);
    void HandleTrainStopped(Train& train);
    void HandleTrainRestarted(Train& train);
    void HandleTrainCrashed(Train& train);
    void HandleCollision(const TrainCollisionData& data);
    void HandleTrainWillBeDestroyed(Train& train);
    void HandleCarriageEnteredConnection(Carriage& carriage);
    void HandleCarriageExitedConnection(Carriage& carriage);

  private:
    /// The running loop and highlight groups of the train's archetype.
    std::pair<const std::string*, const std::string*> MovementGroups(const Train& train) const;
    void StartMovementLoop(Train& train);
    void StopMovementLoop(Train& train);
    void StopConnectionLoop(Train& train);
    engine::SubscriptionSet events_;
};

}  // namespace sy
