#pragma once
// CrashMultiplierView: a crash round's multiplier on the HUD ("x3"), stepping with the crash counter; its
// animator (when set) gets the new value and a step trigger.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class CrashMultiplierView : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    /// Animator integer parameter id; 0: not set.
    int multiplierValue = 0;
    /// Animator trigger id; 0: not fired.
    int stepTrigger = 0;
    engine::Ref<engine::ui::Text> multiplierLabel;
    /// A localisation key: {0} the multiplier.
    std::string multiplierFormat = "UI_Round_CrashMultiplier";
    int currentValue = 0;

    /// Shows `n`, unless it is the value already shown.
    void UpdateMultiplier(int n);
    /// How many times the view stepped.
    int steps() const { return steps_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription changed_;
    int steps_ = 0;
};

}  // namespace sy
