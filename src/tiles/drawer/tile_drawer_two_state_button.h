#pragma once
// TileDrawerTwoStateButton: a drawer button whose animator shows a pressed look while the pointer is down
// on it, and an alternative look on request. Its flags are left alone until the animator is ready (has a
// controller and runs).
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {
class Animator;
}

namespace sy {

class TileDrawerTwoStateButton : public engine::Behaviour,
                                 public engine::ui::IPointerDownHandler,
                                 public engine::ui::IPointerUpHandler {
  public:
    engine::Ref<engine::Animator> buttonAnimator;
    /// Ids (Animator::StringToHash) of the animator's pressed flag and alternative-look flag.
    int downParam = 0;
    int altStateParam = 0;

    void ShowAltState() { SetFlag(altStateParam, true); }
    void HideAltState() { SetFlag(altStateParam, false); }
    bool IsInAltState() const;

    void OnPointerDown(engine::ui::PointerEventData&) override { SetFlag(downParam, true); }
    void OnPointerUp(engine::ui::PointerEventData&) override { SetFlag(downParam, false); }

  private:
    engine::Animator* ReadyAnimator() const;
    void SetFlag(int id, bool value);
};

}  // namespace sy
