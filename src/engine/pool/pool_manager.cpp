#include "engine/pool/pool_manager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"

namespace engine {

namespace {

// The pools found so far, by name. Effects ask for their pool each time they play, and a walk of the whole
// world each time was a large part of a train's spawn. An entry is checked on each use (alive, the component
// not marked for destroying, still so named: what the walk would accept), so a pool gone or renamed is
// looked for again; an id is never reused for another object, so an entry from an earlier world cannot
// resolve to something else.
std::vector<std::pair<std::string, Ref<Pool>>>& Found() {
    static std::vector<std::pair<std::string, Ref<Pool>>> found;
    return found;
}

bool Usable(const Pool* p, std::string_view name) {
    return p && !p->IsMarkedForDestroy() && p->PoolName() == name;
}

}  // namespace

Pool* PoolManager::TryFind(std::string_view name) {
    auto& found = Found();
    const auto entry =
        std::find_if(found.begin(), found.end(), [name](const auto& e) { return e.first == name; });
    if (entry != found.end()) {
        if (Pool* p = entry->second.Get(); Usable(p, name)) return p;
    }
    World* w = World::Current();
    if (!w) return nullptr;
    for (Pool* p : w->FindObjectsOfType<Pool>(true)) {
        if (p->PoolName() != name) continue;
        if (entry != found.end()) {
            entry->second = p;
        } else {
            found.emplace_back(std::string(name), p);
        }
        return p;
    }
    return nullptr;
}

Pool* PoolManager::Find(std::string_view name) {
    if (Pool* p = TryFind(name)) return p;
    Log::Error("Couldn't find the object pool \"{0}\"", name);
    return nullptr;
}

}  // namespace engine
