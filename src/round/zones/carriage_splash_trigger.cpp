/*
 * Handles objects of one physics layer entering the water's trigger. A fixed set of slots, made in
 * Start, limits the splashes: OnTriggerEnter takes a slot for the collider and Tick counts its
 * time down each frame until it is free again. Drag and floating are applied to the body whether
 * or not a slot was found. New splashes are announced on the round context's zone events.
 */
#include "round/zones/carriage_splash_trigger.h"

#include "core/utils/action_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"

namespace sy {

SY_REGISTER_COMPONENT(CarriageSplashTrigger);

void CarriageSplashTrigger::Read(const engine::FieldReader& r) {
    r.Read("impactParticlesPrefab", impactParticlesPrefab);
    if (r.Has("offset")) offset = r.Get<engine::Vector3>("offset");
    if (r.Has("rotation")) rotation = r.Get<engine::Vector3>("rotation");
    r.Read("waterDrag", waterDrag);
    r.Read("collidesWithLayer", collidesWithLayer);
    r.Read("waterLayer", waterLayer);
    r.Read("minTimeBetweenParticles", minTimeBetweenParticles);
    r.Read("maxParticlesToPlayAtOnce", maxParticlesToPlayAtOnce);
    // A negative count is logged and becomes 0, which leaves no slots and so no splashes; drag and
    // floating still work.
    if (maxParticlesToPlayAtOnce < 0) {
        engine::Log::Error("{0}: field 'maxParticlesToPlayAtOnce' is {1}; no splashes are played", r.file(),
                           maxParticlesToPlayAtOnce);
        maxParticlesToPlayAtOnce = 0;
    }
}

// The slots are sized here, so a later change of `maxParticlesToPlayAtOnce` does not alter their
// number. A pool or collider that is already set is kept.
void CarriageSplashTrigger::Start() {
    particles.assign(static_cast<std::size_t>(std::max(0, maxParticlesToPlayAtOnce)), SplashParticle{});
    if (!spawnPool) spawnPool = engine::PoolManager::Find(SPAWN_POOL_ID);
    if (!spawnPool) engine::Log::Error("Cant find particle pool");
    if (!myCollider) myCollider = GetComponent<engine::BoxCollider>();
    const RoundContext* round = RoundContext::Of(*this);
    const RoundWeather* weather = round ? round->weather() : nullptr;
    // Rain is checked once, so rain that begins later adds no collider. The new object is a child
    // of this one and copies the trigger box's centre and size.
    if (weather && weather->IsRaining() && !waterCollider && myCollider) {
        engine::GameObject& go = engine::GameObject::Create("WaterCollider", &transform());
        go.layer = waterLayer;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.center = myCollider->center;
        box.size = myCollider->size;
        waterCollider = &box;
    }
}

void CarriageSplashTrigger::Update() {
    Tick(engine::Time::deltaTime());
}

// Time keeps falling below 0 in a free slot. With a time of 1.0 and steps of 0.25, the slot
// reaches 0 after four steps and counts as free, but forgets its collider only on the fifth, when
// it drops below 0.
void CarriageSplashTrigger::Tick(float dt) {
    for (SplashParticle& p : particles) {
        p.time -= dt;
        if (p.time < 0.0f) {
            p.collider = nullptr;
            p.particle = nullptr;
        }
    }
}

// All slots are searched for the collider before a free one is chosen; otherwise a free slot early
// in the list could give the same collider a second splash. With five slots, a sixth collider
// arriving while all are busy gets -1.
int CarriageSplashTrigger::GetFreeSplashParticleIndex(const engine::Collider& collider) {
    for (SplashParticle& p : particles) {
        if (p.collider.Get() == &collider) {
            p.time = minTimeBetweenParticles;
            return -1;
        }
    }
    for (std::size_t i = 0; i < particles.size(); ++i)
        if (particles[i].time <= 0.0f) return static_cast<int>(i);
    return -1;
}

void CarriageSplashTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!engine::IsAlive(other.id()) || other.gameObject().layer != collidesWithLayer) return;
    if (const int slot = GetFreeSplashParticleIndex(other); slot >= 0) {
        // The splash appears at the point of the trigger's bounds nearest to the piece, or at this
        // object's position if there is no collider, moved by `offset`.
        const engine::Vector3 at =
            (myCollider ? myCollider->bounds().ClosestPoint(other.transform().position())
                        : transform().position()) +
            offset;
        engine::Transform* splash = nullptr;
        if (spawnPool && !impactParticlesPrefab.empty()) {
            if (auto prefab = engine::Resources::Load<engine::Prefab>(impactParticlesPrefab))
                splash = spawnPool->Spawn(*prefab, at, engine::Euler(rotation));
        }
        // The slot is taken even if no splash could be spawned, so the same collider does not try
        // again until its time has run out.
        SplashParticle& p = particles[static_cast<std::size_t>(slot)];
        p.collider = &other;
        p.particle = splash;
        p.time = minTimeBetweenParticles;
        // The event passes the splash by dereferencing it, so it is raised only when there is one.
        RoundContext* round = splash ? RoundContext::Of(*this) : nullptr;
        if (round) ActionUtils::CallSafe(round->zones().OnSplashParticlesCreated, *splash);
    }
    // Whether it splashed or not, the piece is in the water now.
    if (engine::Rigidbody* body = other.attachedRigidbody()) {
        // Replaces the body's own drag; the old value is not kept here.
        body->drag = waterDrag;
        // Only the first behaviour that can float is used. A body with several colliders may come
        // through here several times, and the IsFloating check keeps it from being started again.
        // The water height is this object's y position, without `offset`.
        for (engine::Behaviour* b : body->gameObject().GetComponents<engine::Behaviour>()) {
            auto* floats = dynamic_cast<IFloatsOnWater*>(b);
            if (!floats) continue;
            if (!floats->IsFloating()) floats->StartFloating(transform().position().y);
            break;
        }
    }
}

}  // namespace sy
