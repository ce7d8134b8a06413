#include "engine/pool/pool_manager.h"

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"

namespace engine {

Pool* PoolManager::TryFind(std::string_view name) {
    // Pools are looked up once by their users, so a walk of the world beats keeping a registry in step.
    if (World* w = World::Current()) {
        for (Pool* p : w->FindObjectsOfType<Pool>(true)) {
            if (p->PoolName() == name) return p;
        }
    }
    return nullptr;
}

Pool* PoolManager::Find(std::string_view name) {
    if (Pool* p = TryFind(name)) return p;
    Log::Error("Couldn't find the object pool \"{0}\"", name);
    return nullptr;
}

}  // namespace engine
