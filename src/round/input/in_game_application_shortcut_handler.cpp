#include "round/input/in_game_application_shortcut_handler.h"

#include "core/boot/application_shortcut_manager.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(InGameApplicationShortcutHandler);

void InGameApplicationShortcutHandler::Awake() {
    // Tied to this object: the handler leaves the event when the object is destroyed.
    ApplicationShortcutManager::OnApplicationShortcutFound.Subscribe(id(), [] {
        if (ApplicationShortcutManager* shortcuts = ApplicationShortcutManager::instance())
            shortcuts->UseShortcut();
    });
}

}  // namespace sy
