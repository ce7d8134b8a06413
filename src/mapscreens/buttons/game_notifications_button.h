#pragma once
// GameNotificationsButton: asks the player for permission to send notifications (of waiting port
// cargo, or of objectives). It shows only while it is wanted (the location window wants it for a
// factory), the player's tutorial flags allow it, the player has not registered yet and can register.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "services/notification_controller.h"

namespace engine::ui {
class Button;
}

namespace sy {

class GameNotificationsButton : public engine::Behaviour {
  public:
    TutorialFlagCondition enablePanelWithFlags;
    engine::Ref<engine::ui::Button> button;
    NotificationController::NotificationType noteType =
        NotificationController::NotificationType::PORT_NOTIFICATION;
    /// Asks the platform for the permission (unset: the scene's notification controller).
    std::function<void(NotificationController::NotificationType)> requestNotifications;

    bool shouldBeActive() const;
    void SetShouldBeActive(bool value);
    void UpdateState();
    void HandleClick();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override {
        if (started_) UpdateState();
    }
    void OnApplicationPause(bool paused) override;

  private:
    bool _shouldBeActive = false;
    bool started_ = false;
    engine::Subscription click_;
};

}  // namespace sy
