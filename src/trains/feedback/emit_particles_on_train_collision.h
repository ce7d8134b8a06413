#pragma once
// EmitParticlesOnTrainCollision: a spark bag, a trigger volume on a carriage (on the spark layer) that
// throws sparks while it overlaps a spark bag of another train. It keeps one entry per overlapping spark
// bag of another train; the sparks stop when the last overlap ends or when a crash takes the trains away.
// An overlap ends with the bag that began it, even when that bag's carriage has left its train by then (a
// wreck, or a carriage handed back to its pool). A train that goes (crashed, or gone from the board) takes
// its entries off every spark bag and empties the lists of its own bags, whose carriages, put away, hear no
// end of their overlaps. Otherwise a wreck that a train touched would throw sparks for the rest of the round.
// OnBeginSparks and OnEndSparks tell the sound triggers. Emission can be held off per spark bag (a
// counted request) and for every spark bag at once (SparkEmissionsEnabled); held off, the overlaps and
// the events still run, only no sparks show.
#include <cstddef>
#include <vector>

#include "core/physics_layers.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class ParticleSystem;
}

namespace sy {

class Carriage;
class Train;
struct TrainCollisionData;

class EmitParticlesOnTrainCollision : public engine::Behaviour {
  public:
    static constexpr int SPARK_LAYER = PhysicsLayers::SPARKS;

    static inline bool SparkEmissionsEnabled = true;
    // The round's TrainPartEvents::OnBeginSparks / OnEndSparks tell when this bag's sparks begin and end.

    EmitParticlesOnTrainCollision() = default;
    /// A copy (a pooled carriage's) takes the authored sparks only, none of the overlaps.
    EmitParticlesOnTrainCollision(const EmitParticlesOnTrainCollision& other);
    EmitParticlesOnTrainCollision& operator=(const EmitParticlesOnTrainCollision&) = delete;

    /// The sparks; when not authored, the particle system on the spark bag's own object.
    engine::Ref<engine::ParticleSystem> ps;
    /// One entry per overlapping spark bag of another train.
    std::vector<engine::Ref<Train>> activeCollisionTrains;
    int disableEmitStack = 0;

    /// The train of the carriage the spark bag rides on, or null.
    Train* train() const;
    int activeCollisions() const { return static_cast<int>(activeCollisionTrains.size()); }
    bool canEmit() const { return disableEmitStack == 0 && SparkEmissionsEnabled; }
    bool isSparking() const;

    void EnableEmission() { --disableEmitStack; }
    void DisableEmission() { ++disableEmitStack; }
    void StopSparks();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void TrainCollision_OnTrainCollision(const TrainCollisionData& crash);
    /// A train that goes ends every overlap with it, and every overlap of its own spark bags.
    void HandleTrainGoing(const Train& going);

  private:
    /// The other collider's spark bag when it belongs to another train.
    EmitParticlesOnTrainCollision* OtherTrainsSparkBag(engine::Collider& other) const;
    bool RemoveOne(const Train* t);
    /// Takes entry `i` off both lists.
    void EraseEntry(std::size_t i);

    engine::Ref<Carriage> carriage_;
    /// The spark bag behind each entry of activeCollisionTrains, in the same order.
    std::vector<engine::ObjectId> activeBags_;
    engine::Subscription collisions_;
    engine::Subscription trainsGoing_;
};

}  // namespace sy
