/*
 * Compares each listed platform with the active one and switches the object at the same index on
 * or off accordingly.
 */
#include "presentation/quality/platform_game_objects.h"

#include <cstddef>

namespace sy {

void PlatformGameObjects::UpdateObject() {
    const DeviceUtils::Platforms active = DeviceUtils::GetActivePlatform();
    const auto& keys = platformObjects.enumList();
    const auto& objects = platformObjects.valueList();
    // The shorter list bounds the walk: 2 keys with 1 object visit index 0 only.
    for (std::size_t i = 0; i < keys.size() && i < objects.size(); ++i)
        if (engine::GameObject* go = objects[i].Get()) go->SetActive(keys[i] == active);
}

}  // namespace sy
