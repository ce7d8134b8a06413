#pragma once
// ShareCrashGifButton: the pause screen's button that shares a crash recording. Each time the round's
// play state loses focus (the pause screen opens over it) the button's group is shown when a recording is
// saved and hidden otherwise.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace sy {

class ShareCrashGifButton final : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::CanvasGroup> canvas;
    engine::Ref<engine::ui::Button> button;

    ShareCrashGifButton() = default;
    ShareCrashGifButton(const ShareCrashGifButton& other)
        : Behaviour(other), canvas(other.canvas), button(other.button) {}

    /// Shows or hides the group by whether a recording is saved.
    void Refresh();

    void Start() override;
    void OnDestroy() override;

  private:
    bool subscribed_ = false;
    engine::Subscription clickSub_;
};

}  // namespace sy
