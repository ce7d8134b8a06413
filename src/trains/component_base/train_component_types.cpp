/*
 * Keeps the registered component classes in one list, searched from front to back by name or by
 * type.
 */
#include "trains/component_base/train_component_types.h"

#include <vector>

#include "engine/log/log.h"

namespace sy {
namespace {
std::vector<TrainComponentTypes::Entry>& ComponentTypeEntries() {
    // Built on first use, so a registration in another source file can run before this file's own
    // statics are set up.
    static std::vector<TrainComponentTypes::Entry> entries;  // filled by static registrations
    return entries;
}
}  // namespace

void TrainComponentTypes::Add(Entry e) {
    if (Find(e.name)) {
        engine::Log::Error("Train component class '{0}' is registered twice", e.name);
        return;
    }
    ComponentTypeEntries().push_back(std::move(e));
}

// The pointer leads into the vector, so a later Add may invalidate it; use it at once.
const TrainComponentTypes::Entry* TrainComponentTypes::Find(std::string_view name) {
    for (const Entry& e : ComponentTypeEntries())
        if (e.name == name) return &e;
    return nullptr;
}

const TrainComponentTypes::Entry* TrainComponentTypes::Find(std::type_index type) {
    for (const Entry& e : ComponentTypeEntries())
        if (e.type == type) return &e;
    return nullptr;
}

}  // namespace sy
