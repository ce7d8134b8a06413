/*
 * Plays a spark effect while this bag's trigger overlaps bags of other trains, and announces the
 * beginning and end on the round's events. Trigger enters add entries to two parallel lists;
 * trigger exits, crashes and departing trains take them off again. Whichever path empties the
 * lists ends the sparks through StopSparks. Start subscribes to the crash and departure events,
 * and OnDestroy drops those subscriptions.
 */
#include "trains/feedback/emit_particles_on_train_collision.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(EmitParticlesOnTrainCollision);

// Only the base is copied, so the overlap lists, the carriage reference and the subscriptions of a
// copy start empty. Awake and Start then set the copy up for its own object.
EmitParticlesOnTrainCollision::EmitParticlesOnTrainCollision(const EmitParticlesOnTrainCollision& other)
    : engine::Behaviour(other) {}

Train* EmitParticlesOnTrainCollision::train() const {
    const Carriage* c = carriage_.Get();
    return c ? c->train() : nullptr;
}

bool EmitParticlesOnTrainCollision::isSparking() const {
    const engine::ParticleSystem* sparks = ps.Get();
    return sparks && sparks->isPlaying();
}

void EmitParticlesOnTrainCollision::Awake() {
    if (!ps.IsAlive())
        if (auto* own = GetComponent<engine::ParticleSystem>()) ps = *own;
    // Runs after the fallback lookup above, so a particle system found on this object is silenced
    // too.
    if (engine::ParticleSystem* sparks = ps.Get()) sparks->Stop(true);
    if (auto* c = gameObject().GetComponentInParent<Carriage>()) carriage_ = *c;
}

void EmitParticlesOnTrainCollision::Start() {
    if (gameObject().layer != SPARK_LAYER) {
        const Train* t = train();
        const Carriage* c = carriage_.Get();
        engine::Log::Error(
            "{2}.{3} - Sparkbags MUST be on the spark layer, currently on layer {0}... FIXING to {1}",
            gameObject().layer, SPARK_LAYER, t ? t->gameObject().name : std::string("?"),
            c ? c->gameObject().name : gameObject().name);
        gameObject().layer = SPARK_LAYER;
    }
    collisions_ = TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [this](const TrainCollisionData& crash) { TrainCollision_OnTrainCollision(crash); });
    trainsGoing_ = TrainsRound::Of(*this).trains.OnTrainWillBeDestroyed.Subscribe(
        [this](Train& going) { HandleTrainGoing(going); });
}

// The subscriptions capture this, so they must not outlive the component. StopSparks announces
// OnEndSparks here even when nothing was sparking.
void EmitParticlesOnTrainCollision::OnDestroy() {
    StopSparks();
    collisions_.Reset();
    trainsGoing_.Reset();
}

EmitParticlesOnTrainCollision* EmitParticlesOnTrainCollision::OtherTrainsSparkBag(
    engine::Collider& other) const {
    auto* bag = other.gameObject().GetComponent<EmitParticlesOnTrainCollision>();
    if (!bag || bag == this) return nullptr;
    const Train* mine = train();
    const Train* theirs = bag->train();
    // Bags on carriages of the same train are ignored, as is a bag whose carriage has no train.
    // OnTriggerEnter relies on this when it dereferences bag->train().
    if (!theirs || theirs == mine) return nullptr;
    return bag;
}

void EmitParticlesOnTrainCollision::OnTriggerEnter(engine::Collider& other) {
    EmitParticlesOnTrainCollision* bag = OtherTrainsSparkBag(other);
    if (!bag) return;
    // Held-off emission skips only the particles; the event and the bookkeeping below still run.
    if (canEmit())
        if (engine::ParticleSystem* sparks = ps.Get()) sparks->Play(true);
    // Tested before the new entry is added, so OnBeginSparks fires for the first overlap and not
    // for a second one that joins it.
    if (activeCollisionTrains.empty())
        if (TrainsRound* trains = TrainsRound::FindOf(*this)) trains->parts.OnBeginSparks.Invoke(*this);
    // Both lists grow together, so index i means the same overlap in each. EraseEntry depends on
    // that.
    activeCollisionTrains.emplace_back(*bag->train());
    activeBags_.push_back(bag->id());
}

bool EmitParticlesOnTrainCollision::RemoveOne(const Train* t) {
    if (!t) return false;
    // Takes off the first match only: a train that overlaps with two bags keeps one entry after a
    // single call.
    auto it = std::find_if(activeCollisionTrains.begin(), activeCollisionTrains.end(),
                           [&](const engine::Ref<Train>& r) { return r.id() == t->id(); });
    if (it == activeCollisionTrains.end()) return false;
    EraseEntry(static_cast<std::size_t>(it - activeCollisionTrains.begin()));
    return true;
}

void EmitParticlesOnTrainCollision::EraseEntry(std::size_t i) {
    const auto at = static_cast<std::ptrdiff_t>(i);
    activeCollisionTrains.erase(activeCollisionTrains.begin() + at);
    activeBags_.erase(activeBags_.begin() + at);
}

void EmitParticlesOnTrainCollision::OnTriggerExit(engine::Collider& other) {
    // By the bag that began the overlap, not by its train: its carriage may have left the train since.
    const auto* bag = other.gameObject().GetComponent<EmitParticlesOnTrainCollision>();
    if (!bag) return;
    auto it = std::find(activeBags_.begin(), activeBags_.end(), bag->id());
    if (it == activeBags_.end()) return;
    EraseEntry(static_cast<std::size_t>(it - activeBags_.begin()));
    if (activeCollisionTrains.empty()) StopSparks();
}

void EmitParticlesOnTrainCollision::TrainCollision_OnTrainCollision(const TrainCollisionData& crash) {
    if (!train()) return;
    // The non-short-circuiting | is needed because both calls must run. If trains A and B are both
    // listed and crash into each other, || would remove A and leave B's entry behind.
    const bool removed = RemoveOne(crash.train.Get()) | RemoveOne(crash.otherTrain.Get());
    if (removed && activeCollisionTrains.empty()) StopSparks();
}

void EmitParticlesOnTrainCollision::HandleTrainGoing(const Train& going) {
    // With no overlap there is nothing to end, and returning here avoids an OnEndSparks without a
    // matching begin.
    if (activeCollisionTrains.empty()) return;
    // This bag's own train: its carriage goes back to its pool or lies as a wreck, overlapping nothing then.
    if (train() == &going) {
        activeCollisionTrains.clear();
        activeBags_.clear();
        StopSparks();
        return;
    }
    bool removed = false;
    // Walks backwards so that an erase doesn't shift entries still to be visited. With [A, B, A]
    // and A going, index 2 is erased, 1 is kept, 0 is erased, and [B] remains, so the sparks go
    // on.
    for (std::size_t i = activeCollisionTrains.size(); i-- > 0;) {
        if (activeCollisionTrains[i].id() != going.id()) continue;
        EraseEntry(i);
        removed = true;
    }
    if (removed && activeCollisionTrains.empty()) StopSparks();
}

// The round is looked up with FindOf and tested, since this also runs from OnDestroy. Neither list
// is touched here; callers empty them first where needed.
void EmitParticlesOnTrainCollision::StopSparks() {
    if (engine::ParticleSystem* sparks = ps.Get()) sparks->Stop(true);
    if (TrainsRound* trains = TrainsRound::FindOf(*this)) trains->parts.OnEndSparks.Invoke(*this);
}

}  // namespace sy
