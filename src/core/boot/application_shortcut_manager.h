#pragma once
// ApplicationShortcutManager: the pending home-screen shortcut. The platform delivers shortcuts through the
// three ForceShortcut_ entry points; the boot, the world map and the round take them from here.
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"

namespace engine {
class FieldReader;
}

namespace sy {

enum class ApplicationShortcutType : int {
    None = 0,
    OpenEditMode = 1,
    PlayObjective = 2,
    ClearPorts = 3,
    ShowFreeTile = 4,
};

/// How one shortcut is offered on the home screen (titles are localisation keys).
struct ApplicationShortcutConfiguration {
    ApplicationShortcutType type = ApplicationShortcutType::None;
    std::string title;
    std::string subtitle;
    std::string icon;
    int requiredTutorials = 0;  // tutorials to finish before the shortcut is offered (bit mask)
    bool shouldBeMenuOption = false;
};

class ApplicationShortcutManager : public SingletonBehaviour<ApplicationShortcutManager> {
  public:
    static constexpr const char* kResourceName = "ApplicationShortcutManager";

    /// Raised when a shortcut arrives.
    static inline engine::Event<> OnApplicationShortcutFound;

    ApplicationShortcutType shortcutType = ApplicationShortcutType::None;
    std::vector<ApplicationShortcutConfiguration> shortcutConfigurations;

    /// Authored: "shortcutConfigurations": [{"type": 2, "title": …, "subtitle": …, "icon": …,
    /// "requiredTutorials": 0, "shouldBeMenuOption": true}].
    void Read(const engine::FieldReader& r);

    bool HasShortcut() const { return shortcutType != ApplicationShortcutType::None; }
    ApplicationShortcutType GetShortcut() const { return shortcutType; }
    /// The pending shortcut has been acted on.
    void UseShortcut() { shortcutType = ApplicationShortcutType::None; }
    /// A shortcut arrived: it replaces any pending one.
    void ForceShortcut(ApplicationShortcutType type);

    // The platform's entry points.
    void ForceShortcut_PlayObjective() { ForceShortcut(ApplicationShortcutType::PlayObjective); }
    void ForceShortcut_ClearPorts() { ForceShortcut(ApplicationShortcutType::ClearPorts); }
    void ForceShortcut_ShowFreeTile() { ForceShortcut(ApplicationShortcutType::ShowFreeTile); }
};

}  // namespace sy
