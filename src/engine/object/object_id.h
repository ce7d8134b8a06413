#pragma once
// Object ids: an index and a generation, as in Box2D's ids. Index 0 is never used, so an all-zero id is
// "not set"; a destroyed object's slot bumps its generation, so stale ids are detected instead of dangling.
#include <cstdint>

namespace engine {

class Object;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsSet() const { return index != 0; }
    bool operator==(const ObjectId&) const = default;
};

/// The live object behind an id, or nullptr once it has been destroyed (or for an unset id).
Object* ResolveObject(ObjectId id);
inline bool IsAlive(ObjectId id) {
    return ResolveObject(id) != nullptr;
}

}  // namespace engine
