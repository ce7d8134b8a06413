#pragma once
// CountCarriagesTrigger: a trigger volume that counts the distinct carriages and trains passing through it,
// for objectives. A carriage is counted once however often it passes; a train is counted once while it
// lives (it is forgotten when it is about to be destroyed).
#include <unordered_set>

#include "core/physics_layers.h"
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class ITriggerZoneTrain;

class CountCarriagesTrigger : public engine::Behaviour {
  public:
    /// The running counts.

    /// The physics layer of the carriages to count.
    int collidesWithLayer = PhysicsLayers::TRAINS;
    bool countCarriages = true;
    bool countTrains = false;
    bool countCrashedTrains = true;

    int numberOfCarriages = 0;
    int numberOfTrains = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    /// The train is about to be destroyed: it no longer counts as seen.
    void HandleTrainWillBeDestroyed(ITriggerZoneTrain& train);

    void Read(const engine::FieldReader& r);

  private:
    std::unordered_set<int> countedCarriageHash;
    std::unordered_set<const ITriggerZoneTrain*> countedTrainHash;
};

}  // namespace sy
