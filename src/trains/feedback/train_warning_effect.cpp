/*
 * Places a pooled particle effect near the entrance gate of a waiting train and takes it away when
 * that train begins its entry. Attaching sets up both triggers: the end of initialisation, or at
 * once for a train that already stands there, starts the effect, and the round's entry event
 * removes the component. SpawnParticles asks ParticlePlace for position and facing, and
 * ClearParticles hands the effect back to the pool both on a respawn and on clean-up.
 */
#include "trains/feedback/train_warning_effect.h"

#include "core/heading.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_indicator_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainWarningEffect);

Train* TrainWarningEffect::owner() const {
    return train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
}

void TrainWarningEffect::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentWarningEffectData>(d);
    postInitialise_ = host.OnPostInitialise().Subscribe([this] { SpawnParticles(); });
    beganEntry_ = TrainsRound::Of(host.trainBehaviour()).trains.OnTrainBeganEntry.Subscribe([this](Train& t) {
        Train_OnTrainBeganEntry(t);
    });
    // Added to a train that already stands behind its entrance (by the round, as it spawns): play now.
    Train* t = owner();
    // Should the initialisation event still follow, SpawnParticles clears the effect started here
    // before making another, so two never stay tracked.
    if (t && t->alive && !host.HasBegunEntering()) SpawnParticles();
}

bool TrainWarningEffect::ParticlePlace(engine::Vector3& position, engine::Quaternion& rotation) const {
    Train* t = owner();
    const TrackGate* gate = t ? t->GetEntranceGate() : nullptr;
    if (!gate || !gate->track || !data) return false;
    const Track& track = *gate->track;
    const float h = HeadingUtils::GetValue(gate->EntranceHeading());
    const float length = track.FullLength();
    // Positions on the track are fractions of its length, so the authored distance is divided by
    // it. On a track of length 50 a distance of 5 gives 0.1: a gate at 0 with heading value 1
    // leads to 0.1, a gate at 1 with heading value -1 to 0.9. A track without length uses the
    // gate's own position.
    const float at =
        gate->distanceOnTrack() + (length > 0.0f ? data->distanceInFrontOfEntrance / length : 0.0f) * h;
    position = TrackUtils::GetPositionAtDistance(track, at);
    // The track's tangent follows its own direction; the heading value turns it to the way the
    // train travels.
    engine::Vector3 along = TrackUtils::GetTangentAtDistance(track, at) * h;
    // A zero tangent cannot be normalised, so the x axis along the heading stands in for it.
    if (glm::dot(along, along) <= 0.0f) along = engine::Vector3(h, 0.0f, 0.0f);
    rotation = engine::LookRotation(glm::normalize(along)) * engine::Euler(90.0f, 90.0f, 0.0f);
    return true;
}

void TrainWarningEffect::SpawnParticles() {
    engine::Pool* pool = engine::PoolManager::TryFind(SPAWN_POOL);
    if (!pool) {
        engine::Log::Error("unable to find particle pool");
        return;
    }
    // Data without a prefab means no effect and is not logged, unlike a path that fails to load.
    if (!data || data->warningParticlesPrefab.empty()) return;
    auto prefab = engine::Resources::Load<engine::Prefab>(data->warningParticlesPrefab);
    if (!prefab) {
        engine::Log::Error("No particle template at '{0}' ({1}.warningParticlesPrefab)",
                           data->warningParticlesPrefab, data->name);
        return;
    }
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!ParticlePlace(position, rotation)) return;
    // The old effect is cleared only after the pool, prefab and place are known to be there, so a
    // failed attempt leaves a running effect alone.
    ClearParticles();
    engine::Transform* spawned = pool->Spawn(*prefab, position, rotation);
    auto* ps = spawned ? spawned->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    if (!ps) return;
    ps->Play();
    createdParticles = *ps;
}

void TrainWarningEffect::ClearParticles() {
    engine::ParticleSystem* ps = createdParticles.Get();
    // The handle is emptied before the effect stops, so a second call finds nothing to do.
    createdParticles = {};
    if (!ps) return;
    ps->Stop();
    // The live particles play out; then the effect goes back to its pool.
    engine::Pool* pool = engine::PoolManager::TryFind(SPAWN_POOL);
    // The delay is the longest lifetime a particle can start with: if lifetimes go up to 2 s, the
    // object is despawned 2 s after emission stops.
    if (pool && pool->IsSpawned(ps->gameObject()))
        pool->Despawn(ps->gameObject(), ps->settings.startLifetime.max());
}

void TrainWarningEffect::Train_OnTrainBeganEntry(Train& entering) {
    // The event comes for all trains of the round; only the entry of this component's own train
    // ends the warning.
    if (&entering != owner()) return;
    beganEntry_.Reset();
    RemoveFromTrain();
}

void TrainWarningEffect::CleanUp() {
    ClearParticles();
    postInitialise_.Reset();
    beganEntry_.Reset();
}

}  // namespace sy
