#pragma once
// UIShowHideInStates: shows its tween while one of its world-map UI states has the focus and hides it
// otherwise, checked on every state change (not at start: until the first change the tween keeps the
// placement it was made with).
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy {

class UIShowHideTween;

class UIShowHideInStates : public engine::Behaviour {
  public:
    engine::Ref<UIShowHideTween> tweener;
    std::vector<SimpleStateRef> activeStates;

    /// Whether one of the states has the focus.
    static bool AnyFocused(const std::vector<SimpleStateRef>& states);

  protected:
    void Start() override;
    void OnDestroy() override { stateChanged_.Reset(); }
    /// Shows or hides the tween by `ShouldShow`.
    void Check();
    virtual bool ShouldShow() const { return AnyFocused(activeStates); }

  private:
    engine::Subscription stateChanged_;
};

}  // namespace sy
