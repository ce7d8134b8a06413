#pragma once
// UIMultiStateWindow: a window that shows while any of a list of world-map UI states is focused (and its
// tutorial flags are complete), checked again after every change of the state stack.
#include <cstdint>
#include <vector>

#include "ui/windows/state_manager.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy {

class UIMultiStateWindow : public UIWindowCanvas {
  public:
    std::vector<SimpleStateRef> activeStates;
    std::uint32_t onlyShowWhenFlagsAreSet = 0;

    bool ShouldBeActive() const;
    bool IsVisibilityFlagSet() const;
    void CheckIfActive();
    /// Pops the top state when one of the listed states is focused; otherwise nothing.
    void CloseWindow();

  protected:
    void Start() override;

  private:
    engine::Subscription stateChanged_;
};

}  // namespace sy
