#include "engine/object/object.h"

#include <vector>

namespace engine {

detail::IdTableView detail::idTable;

namespace {

using Slot = detail::IdSlot;

// The id table behind every handle. Slot 0 stays unused so that a zero id means "not set".
struct Registry {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeList;

    Registry() { Publish(); }
    void Publish() const { detail::idTable = {slots.data(), slots.size()}; }

    ObjectId Add(Object* o) {
        std::uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back(Slot{});
            Publish();
        }
        slots[index].object = o;
        return ObjectId{index, slots[index].generation};
    }
    void Remove(ObjectId id) {
        if (id.index == 0 || id.index >= slots.size()) return;
        Slot& s = slots[id.index];
        if (s.generation != id.generation) return;
        s.object = nullptr;
        ++s.generation;
        freeList.push_back(id.index);
    }
};

Registry& Ids() {
    // The process's one id table. Never destroyed: objects held in other static storage (asset caches)
    // unregister during exit, after a plain static would already be gone.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

Object::Object() : id_(Ids().Add(this)) {}
Object::Object(std::string n) : name(std::move(n)), id_(Ids().Add(this)) {}
Object::Object(const Object& other) : name(other.name), id_(Ids().Add(this)) {}
Object::~Object() {
    Ids().Remove(id_);
}

}  // namespace engine
