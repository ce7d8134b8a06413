/*
 * Keeps two lists, of component types and of data asset types, which let the engine make or copy
 * objects by a type's name or its C++ type. Resources looks up a file's "type" here, and CopyTree
 * copies components through Clone. Lookups are linear, and the pointers they return lead into the
 * lists, so a later Add may leave them dangling.
 */
#include "engine/assets/type_registry.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

namespace engine {
namespace {
// Filled by static initialisers before main; read-only afterwards.
std::vector<ComponentTypes::Entry>& ComponentEntries() {
    // Made on first use, so initialisers in other source files can register in whatever order they
    // run.
    static std::vector<ComponentTypes::Entry> entries;
    return entries;
}
std::vector<DataAssetTypes::Entry>& AssetEntries() {
    static std::vector<DataAssetTypes::Entry> entries;
    return entries;
}
}  // namespace

void ComponentTypes::Add(Entry e) {
    for (auto& existing : ComponentEntries()) {
        if (existing.name == e.name) {
            // A name registered twice keeps its place in the list, and the later entry wins.
            existing = std::move(e);
            return;
        }
    }
    ComponentEntries().push_back(std::move(e));
}

const ComponentTypes::Entry* ComponentTypes::Find(std::string_view name) {
    for (const auto& e : ComponentEntries()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Matches the exact type only: a class derived from a registered one is not found.
const ComponentTypes::Entry* ComponentTypes::Find(std::type_index type) {
    for (const auto& e : ComponentEntries()) {
        if (e.type == type) return &e;
    }
    return nullptr;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> names;
    for (const auto& e : ComponentEntries())
        names.push_back(e.name);
    return names;
}

std::unique_ptr<Component> ComponentTypes::Clone(const Component& c) {
    // On a reference to a polymorphic object typeid gives the actual class, not Component.
    const Entry* e = Find(std::type_index(typeid(c)));
    if (!e || !e->clone) {
        Log::Error("Component {0} on {1} can't be copied: its type is not registered as copyable",
                   typeid(c).name(), c.gameObject().name);
        return nullptr;
    }
    return e->clone(c);
}

void DataAssetTypes::Add(Entry e) {
    for (auto& existing : AssetEntries()) {
        if (existing.name == e.name) {
            existing = std::move(e);
            return;
        }
    }
    AssetEntries().push_back(std::move(e));
}

const DataAssetTypes::Entry* DataAssetTypes::Find(std::string_view name) {
    for (const auto& e : AssetEntries()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// In order of registration, which between source files is not fixed; sort the result where order
// matters.
std::vector<std::string> DataAssetTypes::Names() {
    std::vector<std::string> names;
    for (const auto& e : AssetEntries())
        names.push_back(e.name);
    return names;
}

const DataAssetTypes::Entry* DataAssetTypes::Find(std::type_index type) {
    for (const auto& e : AssetEntries()) {
        if (e.type == type) return &e;
    }
    return nullptr;
}

}  // namespace engine
