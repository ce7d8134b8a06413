/*
 * Decides the button's visibility from one wish flag and three outside conditions. The answer is
 * applied again at start, on enabling, on return from a pause, after a tap and when the wish is
 * set.
 */
#include "mapscreens/buttons/game_notifications_button.h"

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"

namespace sy {

bool GameNotificationsButton::shouldBeActive() const {
    return _shouldBeActive && enablePanelWithFlags.CheckCondition() &&
           !NotificationController::HasRegisteredForNotifications() &&
           NotificationController::CanRegisterForNotifications();
}

void GameNotificationsButton::SetShouldBeActive(bool value) {
    _shouldBeActive = value;
    UpdateState();
}

void GameNotificationsButton::UpdateState() {
    const bool active = shouldBeActive();
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void GameNotificationsButton::Awake() {
    if (engine::ui::Button* b = button.Get()) click_ = b->onClick.Subscribe([this] { HandleClick(); });
}

void GameNotificationsButton::Start() {
    // Until this is set OnEnable does not update: the wish is still false then, and an update
    // would switch the object off.
    started_ = true;
    _shouldBeActive = true;
    UpdateState();
}

void GameNotificationsButton::OnApplicationPause(bool paused) {
    // The permission can change outside the game while it is paused, so the answer is taken again
    // on return.
    if (!paused) UpdateState();
}

void GameNotificationsButton::HandleClick() {
    if (requestNotifications)
        requestNotifications(noteType);
    else if (NotificationController* controller = NotificationController::instance())
        controller->PerformRequestNotifications(noteType);
    UpdateState();
}

}  // namespace sy
