#pragma once
// NotificationToggle: the settings screen's switch for local notifications. It shows the stored choice
// (the notification controller's "AndroidHasEnabledNotifications") when it starts and each time it is
// enabled, and stores each change at once.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Toggle;
}

namespace sy {

class NotificationToggle : public engine::Behaviour {
  public:
    /// The notification controller's stored setting (1 on, 0 or absent off).
    static constexpr const char* ENABLED_KEY = "AndroidHasEnabledNotifications";

    engine::Ref<engine::ui::Toggle> toggle;

    static bool NotificationsEnabled();
    static void SetNotificationsEnabled(bool enabled);

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void ShowStored();
    engine::Subscription changed_;
};

}  // namespace sy
