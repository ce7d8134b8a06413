#pragma once
// UIStateWindow: a window that follows one world-map UI state: it shows while that state is focused
// (FOCUSED_IN_HIERARCHY) or while it is active, also under child states (ACTIVE_IN_HIERARCHY). Its OK and
// Cancel buttons ask the subclass, and an answer of true closes the window by popping its state. Tutorial
// flags, when set, must all be complete for the window to show at start.
#include <cstdint>
#include <functional>

#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"
#include "ui/windows/ui_window_canvas.h"

namespace engine::ui {
class Button;
}

namespace sy {

/// The tutorial flags the active player has completed, as bits; state-bound windows test theirs against
/// it. Until the tutorials exist nothing is complete.
using TutorialFlagsSource = std::function<std::uint32_t()>;
TutorialFlagsSource& CompletedTutorialFlags();
bool AreTutorialFlagsSet(std::uint32_t required);

class UIStateWindow : public UIWindowCanvas {
  public:
    enum class StateFocus { ACTIVE_IN_HIERARCHY = 0, FOCUSED_IN_HIERARCHY = 1 };

    engine::Ref<engine::ui::Button> btnOK;
    engine::Ref<engine::ui::Button> btnCancel;
    SimpleStateRef activeState;
    std::uint32_t onlyShowWhenFlagsAreSet = 0;
    StateFocus focused = StateFocus::ACTIVE_IN_HIERARCHY;

    bool hasBeenInitialised() const { return hasBeenInitialised_; }
    bool shouldBeActive() const;
    bool IsVisibilityFlagSet() const { return AreTutorialFlagsSet(onlyShowWhenFlagsAreSet); }
    bool IsFocused() const;
    /// Pops the top state when the followed state is focused; otherwise nothing.
    void CloseWindow();
    void HandleOKButtonClick();
    void HandleCancelButtonClick();

  protected:
    /// A window its state does not show yet is see-through from the start: a scene loads, and draws,
    /// before its windows' first step hides them.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual bool ProcessOKButton() = 0;
    virtual bool ProcessCancelButton() = 0;

  private:
    void AddButtonListeners();
    void RemoveButtonListeners();
    void HandleGainedFocus();
    void HandleLostFocus();

    bool hasBeenInitialised_ = false;
    engine::SubscriptionSet stateSubscriptions_;
    engine::SubscriptionSet buttonSubscriptions_;
};

}  // namespace sy
