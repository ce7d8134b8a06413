/*
 * Turns contact reports and the round's crash events into particle spawns. Carriage contacts, on
 * both enter and stay, go through one handler that filters by layer and then by time. The crash
 * particles load their templates in Read, subscribe in Start and look up the pool only when an
 * effect is due. Smoke also depends on the crash count kept by TrainCrashLives.
 */
#include "trains/crash/crash_effects.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/time/time.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/crash_lives.h"
#include "trains/crash/train_collision.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainCrashParticles);

namespace {

// An absent key is allowed and gives null, while a path that loads nothing is reported through
// Fail under its key.
std::shared_ptr<engine::Prefab> ReadParticles(const engine::FieldReader& r, const char* key) {
    if (!r.Has(key)) return nullptr;
    const std::string path = r.Get<std::string>(key);
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) r.Fail(key, "no particle template '" + path + "'");
    return prefab;
}

}  // namespace

void TrainCrashParticles::Read(const engine::FieldReader& r) {
    impactParticles = ReadParticles(r, "impactParticles");
    smokeParticles = ReadParticles(r, "smokeParticles");
    smokeTrailParticles = ReadParticles(r, "smokeTrailParticles");
}

void CarriageCollision::Start() {
    // A pool assigned beforehand is kept; the lookup only fills an empty reference.
    if (!spawnPool) spawnPool = engine::PoolManager::Find(SPAWN_POOL_ID);
    if (!spawnPool) engine::Log::Error("Cant find particle pool");
}

bool CarriageCollision::HandleCollision(const engine::Collision& collision) {
    const engine::ContactPoint* contact = nullptr;
    for (const engine::ContactPoint& c : collision.contacts) {
        // The collider is held by reference and may be gone, so it is tested before its layer is
        // read. The first matching contact is the only one used, however many the report holds.
        const engine::Collider* other = c.otherCollider.Get();
        if (other && other->gameObject().layer == COLLISION_LAYER) {
            contact = &c;
            break;
        }
    }
    if (!contact) return false;
    engine::Collider* other = contact->otherCollider.Get();
    const double now = engine::Time::realtimeSinceStartup();
    // The limit is shared by all colliders. The initial time of -1.0e9 lets the first contact
    // through.
    if (now - lastImpactTime > minTimeBetweenParticles) {
        lastImpactCollider = other;
        lastImpactTime = now;
        if (spawnPool && !impactParticlesPrefab.empty()) {
            if (auto prefab = engine::Resources::Load<engine::Prefab>(impactParticlesPrefab))
                spawnPool->Spawn(*prefab, contact->point + offset, rotation);
        }
        return true;
    }
    // A body sliding along the same ground stays quiet for as long as it slides.
    if (lastImpactCollider.Get() == other) lastImpactTime = now;
    return false;
}

engine::Pool* TrainCrashParticles::Pool() {
    if (!spawnPool) spawnPool = engine::PoolManager::TryFind(CarriageCollision::SPAWN_POOL_ID);
    if (!spawnPool && !missingPoolReported_) {
        missingPoolReported_ = true;
        engine::Log::Error("Could not find spawn pool '{0}'!", CarriageCollision::SPAWN_POOL_ID);
    }
    return spawnPool.Get();
}

void TrainCrashParticles::Start() {
    subscriptions_ +=
        TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe([this](const TrainCollisionData& data) {
            // Without an impact template the pool is not looked up, so no missing pool is logged.
            engine::Pool* pool = impactParticles ? Pool() : nullptr;
            if (pool) pool->Spawn(*impactParticles, data.collisionPoint, engine::IdentityQuaternion());
        });
    subscriptions_ += TrainsRound::Of(*this).trains.OnTrainCrashed.Subscribe(
        [this](Train& train, const TrainCollisionData&) {
            TrainCrashLives* lives = TrainCrashLives::instance();
            // This reads the count as it stands when the event arrives, so the collision must
            // already have been counted in TrainCrashLives for its smoke to appear.
            if (!lives || !lives->HasExceededAllowedCrashes()) return;
            Carriage* loco = train.Locomotive();
            engine::Pool* pool = loco ? Pool() : nullptr;
            if (!pool) return;
            for (const auto& prefab : {smokeParticles, smokeTrailParticles})
                if (prefab)
                    pool->Spawn(*prefab, loco->transform().position(), engine::IdentityQuaternion(),
                                &loco->transform());
        });
}

}  // namespace sy
