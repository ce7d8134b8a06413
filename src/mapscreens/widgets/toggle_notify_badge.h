#pragma once
// ToggleNotifyBadge: a badge marking something new on a tab's toggle; it goes for good the first time the
// toggle of its parent object turns on. Turning the toggle off does nothing, and a toggle that is already
// on leaves the badge until it turns on again.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Toggle;
}

namespace sy {

class ToggleNotifyBadge : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Toggle> toggle;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { changed_ = {}; }

  private:
    engine::Subscription changed_;
};

}  // namespace sy
