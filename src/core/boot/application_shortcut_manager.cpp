/*
 * Holds one pending shortcut and the authored list of offers. An arriving shortcut overwrites the
 * pending one and raises an event, and it stays pending until someone calls UseShortcut.
 */
#include "core/boot/application_shortcut_manager.h"

#include "core/utils/action_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(ApplicationShortcutManager);

void ApplicationShortcutManager::Read(const engine::FieldReader& r) {
    shortcutConfigurations.clear();
    for (const engine::FieldReader& c : r.Array("shortcutConfigurations")) {
        ApplicationShortcutConfiguration config;
        const int type = c.Get<int>("type", 0);
        // The upper bound is the last enumerator, so a type added after ShowFreeTile is reported
        // here until the bound moves too. A missing "type" reads as 0 (None) and passes; -1 and 5
        // do not.
        if (type < 0 || type > static_cast<int>(ApplicationShortcutType::ShowFreeTile)) {
            c.Fail("type", "not a shortcut type: " + std::to_string(type));
        }
        config.type = static_cast<ApplicationShortcutType>(type);
        c.Read("title", config.title);
        c.Read("subtitle", config.subtitle);
        c.Read("icon", config.icon);
        c.Read("requiredTutorials", config.requiredTutorials);
        c.Read("shouldBeMenuOption", config.shouldBeMenuOption);
        shortcutConfigurations.push_back(std::move(config));
    }
}

void ApplicationShortcutManager::ForceShortcut(ApplicationShortcutType type) {
    // Stored before the event, so that a listener asking GetShortcut already sees the new value.
    shortcutType = type;
    ActionUtils::CallSafe(OnApplicationShortcutFound);
}

}  // namespace sy
