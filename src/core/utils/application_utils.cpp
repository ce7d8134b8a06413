/*
 * Finds scene objects by name and, from each component's Start, switches objects on or off or
 * creates new ones under them. Start works from the fields that Read fills, and names are resolved
 * when they are needed rather than while reading. A name or template that can't be found is logged
 * and skipped, so the remaining entries are still handled.
 */
#include "core/utils/application_utils.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_COMPONENT(EnableObjectAfterDelay);
SY_REGISTER_COMPONENT(DisableOnPlatform);
SY_REGISTER_COMPONENT(DisableComponentOnDevice);
SY_REGISTER_COMPONENT(CreateGameObjectOnTransform);

engine::GameObject* ApplicationUtils::FindObjectByName(const std::string& name) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    // With duplicate names the first in the world's order wins. Objects already marked for
    // destruction are passed over, so a replacement with the same name can be found while the old
    // object is still listed.
    for (engine::GameObject* go : world->AllObjects()) {
        if (go->name == name && !go->IsMarkedForDestroy()) return go;
    }
    return nullptr;
}

void EnableObjectAfterDelay::Read(const engine::FieldReader& r) {
    r.Read("gameObjectsToEnable", gameObjectsToEnable);
    r.Read("delay", delay);
}

void EnableObjectAfterDelay::Start() {
    engine::StartRoutine(*this, EnableLater());
}

engine::Routine EnableObjectAfterDelay::EnableLater() {
    // The names are looked up after the wait, so objects created during the delay are found too.
    co_await engine::WaitSeconds{delay};
    for (const std::string& name : gameObjectsToEnable) {
        if (engine::GameObject* go = ApplicationUtils::FindObjectByName(name)) {
            go->SetActive(true);
        } else {
            engine::Log::Error("EnableObjectAfterDelay on {0}: no object '{1}'", gameObject().name, name);
        }
    }
}

void DisableOnPlatform::Read(const engine::FieldReader& r) {
    // Cleared first so that reading again replaces the list instead of adding to it. Names must
    // match in letter case: "IOS" is accepted, "iOS" goes to Fail.
    enabledOnPlatforms.clear();
    for (const std::string& name : r.Get<std::vector<std::string>>("enabledOnPlatforms", {})) {
        if (name == "Android") {
            enabledOnPlatforms.push_back(DeviceUtils::Platforms::Android);
        } else if (name == "IOS") {
            enabledOnPlatforms.push_back(DeviceUtils::Platforms::IOS);
        } else if (name == "Desktop") {
            enabledOnPlatforms.push_back(DeviceUtils::Platforms::Desktop);
        } else {
            r.Fail("enabledOnPlatforms", "not a platform: " + name);
        }
    }
}

void DisableOnPlatform::Start() {
    const DeviceUtils::Platforms now = DeviceUtils::GetActivePlatform();
    // An empty list matches no platform, so the object is then deactivated everywhere.
    const bool enabled =
        std::find(enabledOnPlatforms.begin(), enabledOnPlatforms.end(), now) != enabledOnPlatforms.end();
    gameObject().SetActive(enabled);
}

void DisableComponentOnDevice::Read(const engine::FieldReader& r) {
    r.Read("components", components);
    r.Read("disableOn", disableOn);
}

void CreateGameObjectOnTransform::Read(const engine::FieldReader& r) {
    createPrefabs.clear();
    for (const engine::FieldReader& c : r.Array("createPrefabs")) {
        Creator creator;
        creator.prefab = GameObjectResourceReference(c.Get<std::string>("prefab"));
        c.Read("tx", creator.tx);
        createPrefabs.push_back(std::move(creator));
    }
}

void CreateGameObjectOnTransform::Start() {
    for (Creator& c : createPrefabs) {
        // An empty name picks this object itself; otherwise the parent may be anywhere in the
        // scene, and inactive.
        engine::GameObject* parent = c.tx.empty() ? &gameObject() : ApplicationUtils::FindObjectByName(c.tx);
        if (!parent) {
            engine::Log::Error("CreateGameObjectOnTransform on {0}: no parent '{1}'", gameObject().name,
                               c.tx);
            continue;
        }
        std::shared_ptr<engine::Prefab> prefab = c.prefab.LoadResource();
        if (!prefab) {
            engine::Log::Error("CreateGameObjectOnTransform on {0}: no template '{1}'", gameObject().name,
                               c.prefab.resourceName);
            continue;
        }
        engine::Instantiate(*prefab, &parent->transform());
    }
    // Removes this component, not its object, because copies created under the object would be
    // destroyed along with it. This happens even when some entries were skipped.
    engine::Destroy(this);
}

}  // namespace sy
