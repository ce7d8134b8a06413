/*
 * Turns authored platform names into enum values and, on waking, looks for the running platform
 * among them. An empty list matches nothing, so the object is then switched off on every platform.
 */
#include "presentation/quality/runtime_dependent_object.h"

#include <algorithm>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(RuntimeDependentObject);

void RuntimeDependentObject::Read(const engine::FieldReader& r) {
    // Without the field the list set in code stays; with it the list is replaced, not extended, so
    // a list of unknown names alone ends up empty.
    if (!r.Has("activeRuntimes")) return;
    activeRuntimes.clear();
    for (const std::string& name : r.Get<std::vector<std::string>>("activeRuntimes")) {
        if (const auto platform = engine::RuntimePlatformFromName(name)) {
            activeRuntimes.push_back(*platform);
        } else {
            engine::Log::Error("{0}: {1} names no runtime platform: '{2}' is left out", r.file(),
                               r.FieldPath("activeRuntimes"), name);
        }
    }
}

bool RuntimeDependentObject::ActiveOn(engine::RuntimePlatform platform) const {
    return std::find(activeRuntimes.begin(), activeRuntimes.end(), platform) != activeRuntimes.end();
}

void RuntimeDependentObject::Awake() {
    if (!ActiveOn(engine::CurrentRuntimePlatform())) gameObject().SetActive(false);
}

}  // namespace sy
