/*
 * Dresses queued objects with decorations from the current set. Register adds an object to a
 * queue, and Update empties it, resolving the set type to a loaded set and instantiating one
 * random template under each live attachment point. The set is looked up at dressing time, not at
 * registration, so it must be chosen before the Update that handles the object. Changing it later
 * leaves dressed objects as they are.
 */
#include "presentation/dressing/decorator.h"

#include "core/boot/boot_core_singletons.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "objectives/objective_seams.h"

namespace sy::EventDressing {

SY_REGISTER_COMPONENT(Decorator);
SY_REGISTER_CORE_SINGLETON("EventDressing.Decorator", [] { Decorator::SafeInit(); });

// Only the sets are copied. The queue starts empty, the current set is None and the random source
// starts again from its seed.
Decorator::Decorator(const Decorator& other)
    : SingletonResource<Decorator>(other), decorationSets(other.decorationSets) {}

void Decorator::Read(const engine::FieldReader& r) {
    decorationSets.clear();
    const auto paths = r.Get<std::vector<std::string>>("decorationSets", {});
    for (const std::string& path : paths) {
        // An empty entry is a type without decorations; a set that cannot be loaded is logged by the
        // resources and dresses nothing.
        decorationSets.push_back(path.empty() ? nullptr : engine::Resources::Load<DecorationSet>(path));
    }
}

void Decorator::JoinObjectives(objectives::ObjectiveSeams& seams) {
    // The callback holds a Ref rather than a bare pointer, so a call made after the decorator is
    // gone does nothing.
    seams.setRoundDecoration = [self = engine::Ref<Decorator>(this)](const std::string& name) {
        if (Decorator* d = self.Get()) d->SetDecorationSet(name);
    };
}

void Decorator::Update() {
    DecorateQueued();
}

void Decorator::Register(Decorated& decorated) {
    toDecorate.emplace_back(&decorated);
}

void Decorator::SetDecorationSet(const std::string& name) {
    const std::optional<DecorationSetType> type = DecorationSetTypeNamed(name);
    if (!type) engine::Log::Error("Unknown decoration set '{0}'; the round is not dressed", name);
    // Falling back to None keeps an unknown name from leaving the previous round's set in force.
    currentDecorationSet = type.value_or(DecorationSetType::None);
}

const DecorationSet* Decorator::GetSetFromType(DecorationSetType type) const {
    const int index = static_cast<int>(type);
    // None is looked up like the other types, at index 0, so an empty list logs an error for it
    // too. With two sets configured, XmasEvent (4) is out of range. A null slot inside the range
    // is returned without a log.
    if (index < 0 || index >= static_cast<int>(decorationSets.size())) {
        engine::Log::Error("Decoration Set ({0}) is not configured", DecorationSetTypeName(type));
        return nullptr;
    }
    return decorationSets[static_cast<std::size_t>(index)].get();
}

void Decorator::Decorate(Decorated& decorated) {
    Decorate(decorated, GetSetFromType(currentDecorationSet));
}

void Decorator::Decorate(Decorated& decorated, const DecorationSet* set) {
    if (!set) return;
    for (const Attachment& attachment : decorated.attachments) {
        const auto* templates = set->Get(attachment.id);
        if (!templates || templates->empty()) continue;
        for (const engine::Ref<engine::Transform>& ref : attachment.transforms) {
            engine::Transform* at = ref.Get();
            if (!at) continue;
            // The index relies on Range leaving out its upper bound: three templates give 0, 1 or
            // 2. The empty list was skipped above, so there is at least one to choose.
            const auto pick = static_cast<std::size_t>(random_.Range(0, static_cast<int>(templates->size())));
            const std::shared_ptr<engine::Prefab>& made = (*templates)[pick];
            if (!made) continue;
            // Under the point with the template's own local pose, not its world placement.
            engine::Instantiate(*made, at);
        }
    }
}

// Leaves currentDecorationSet unchanged and adds to whatever already hangs there; call Undecorate
// first to see one set alone.
void Decorator::PreviewDecorate(Decorated& decorated, DecorationSetType type) {
    Decorate(decorated, GetSetFromType(type));
}

void Decorator::Undecorate(Decorated& decorated) {
    for (const Attachment& attachment : decorated.attachments)
        for (const engine::Ref<engine::Transform>& ref : attachment.transforms)
            if (engine::Transform* at = ref.Get())
                for (engine::Transform* child : std::vector<engine::Transform*>(at->children()))
                    engine::Destroy(&child->gameObject());
}

void Decorator::DecorateQueued() {
    while (!toDecorate.empty()) {
        // Taken off the queue before dressing, so an object registered meanwhile is handled in
        // this same call. One destroyed while waiting gives null and is dropped.
        engine::Ref<Decorated> next = toDecorate.front();
        toDecorate.pop_front();
        if (Decorated* d = next.Get()) Decorate(*d);
    }
}

}  // namespace sy::EventDressing
