/*
 * Keeps the switch and the stored setting in step: ShowStored copies the setting to the toggle,
 * and the subscription made in Start writes the player's changes back.
 */
#include "roundscreens/settings/notification_toggle.h"

#include "engine/assets/type_registry.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/toggle.h"

namespace sy {

SY_REGISTER_COMPONENT(NotificationToggle);

bool NotificationToggle::NotificationsEnabled() {
    // An absent key reads as 0, so notifications count as off until they are switched on.
    return engine::Settings::Main().GetInt(ENABLED_KEY, 0) > 0;
}

void NotificationToggle::SetNotificationsEnabled(bool enabled) {
    engine::Settings::Main().SetInt(ENABLED_KEY, enabled ? 1 : 0);
}

void NotificationToggle::ShowStored() {
    // Set without notifying, or showing the stored value would run the change handler and write it
    // straight back.
    if (engine::ui::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(NotificationsEnabled());
}

void NotificationToggle::Start() {
    ShowStored();
    if (engine::ui::Toggle* t = toggle.Get())
        changed_ = t->onValueChanged.Subscribe([](bool on) { SetNotificationsEnabled(on); });
}

void NotificationToggle::OnEnable() {
    ShowStored();
}

}  // namespace sy
