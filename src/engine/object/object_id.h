#pragma once
// Object ids: an index and a generation, as in Box2D's ids. Index 0 is never used, so an all-zero id is
// "not set"; a destroyed object's slot bumps its generation, so stale ids are detected instead of dangling.
#include <cstddef>
#include <cstdint>

namespace engine {

class Object;

namespace detail {
struct IdSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
/// Where the id table's slots are, kept current by the table as it grows, so that resolving a handle
/// (done on every handle access, many times a frame) is an inline look-up.
struct IdTableView {
    const IdSlot* slots = nullptr;
    std::size_t size = 0;
};
extern IdTableView idTable;
}  // namespace detail

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsSet() const { return index != 0; }
    bool operator==(const ObjectId&) const = default;
};

/// The live object behind an id, or nullptr once it has been destroyed (or for an unset id).
inline Object* ResolveObject(ObjectId id) {
    const detail::IdTableView& table = detail::idTable;
    if (id.index == 0 || id.index >= table.size) return nullptr;
    const detail::IdSlot& s = table.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}
inline bool IsAlive(ObjectId id) {
    return ResolveObject(id) != nullptr;
}

}  // namespace engine
