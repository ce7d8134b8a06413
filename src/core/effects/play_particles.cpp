/*
 * Both components turn authored paths into references first and play from the resolved list on
 * request. One looks its paths up in its own hierarchy when it wakes. The other loads its
 * templates while reading and looks for a pool when asked to play, then keeps the one it found.
 */
#include "core/effects/play_particles.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayParticles);
SY_REGISTER_COMPONENT(PlayParticlesFromPool);

void PlayParticles::Read(const engine::FieldReader& r) {
    r.Read("particles", particlePaths_);
}

void PlayParticles::Awake() {
    for (const std::string& path : particlePaths_) {
        // An empty path selects this object's own transform. A path that Find can't resolve and an
        // object without a particle system both end in the error below.
        const engine::Transform* at = path.empty() ? &transform() : transform().Find(path);
        engine::ParticleSystem* system =
            at ? at->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
        if (!system) {
            engine::Log::Error(
                this, "PlayParticles on '{0}': field 'particles' names '{1}', which has no particle system",
                gameObject().name, path);
            // A bad path costs its own entry alone; the paths after it are still resolved.
            continue;
        }
        particles.emplace_back(*system);
    }
}

void PlayParticles::DoPlayParticles() const {
    for (const engine::Ref<engine::ParticleSystem>& ref : particles)
        if (engine::ParticleSystem* p = ref.Get()) p->Play(true);
}

void PlayParticlesFromPool::Read(const engine::FieldReader& r) {
    std::vector<std::string> paths;
    r.Read("particles", paths);
    // Clearing first makes a repeated read replace the list instead of adding to it.
    particles.clear();
    for (const std::string& path : paths) {
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        if (!prefab) r.Fail("particles", "no particle template at '" + path + "'");
        particles.push_back(std::move(prefab));
    }
}

std::vector<engine::ParticleSystem*> PlayParticlesFromPool::DoPlayParticles() {
    std::vector<engine::ParticleSystem*> played;
    // The order is the pool already held, then the override, then the shared pool. Because the
    // choice is stored, a new override has no effect while spawnPool still resolves.
    if (!spawnPool.Get()) {
        if (engine::Pool* over = spawnPoolOverride.Get()) {
            spawnPool = engine::Ref<engine::Pool>(*over);
        } else if (engine::Pool* shared = engine::PoolManager::TryFind(DEFAULT_POOL)) {
            spawnPool = engine::Ref<engine::Pool>(*shared);
        }
    }
    engine::Pool* pool = spawnPool.Get();
    if (!pool) {
        engine::Log::Error(this, "Could not find spawn pool '{0}'!", DEFAULT_POOL);
        return played;
    }
    const engine::Transform* at = spawnPoint.Get() ? spawnPoint.Get() : &transform();
    for (const std::shared_ptr<const engine::Prefab>& prefab : particles) {
        if (!prefab) continue;
        engine::Transform* spawned = pool->Spawn(*prefab, at->position(), at->rotation());
        // The result can be shorter than the template list: a null template, a failed spawn or an
        // instance without a particle system adds nothing to it.
        if (!spawned) continue;
        if (auto* p = spawned->gameObject().GetComponent<engine::ParticleSystem>()) {
            p->Play(true);
            played.push_back(p);
        }
    }
    return played;
}

}  // namespace sy
