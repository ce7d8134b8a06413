#pragma once
// OverridableTouchInputModule: the scene's touch input module. While `usingOverriddenTouches` is set it
// reads its touches from the injected list instead of the device (the automated player drives the game
// so); injected touches live for one frame, so a held finger is injected again every frame. Every active
// touch can be cancelled at once: the pressed and dragged objects hear nothing more from those fingers.
#include <vector>

#include "engine/ui/events/touch_input_module.h"
#include "ui/input/faked_touch.h"

namespace sy {

class OverridableTouchInputModule : public engine::ui::TouchInputModule {
  public:
    void AddTouch(const FakedTouch& touch) { overrideTouches_.push_back(touch); }
    bool usingOverriddenTouches() const { return usingOverriddenTouches_; }
    void setUsingOverriddenTouches(bool on) { usingOverriddenTouches_ = on; }

    int TouchCount() const;
    FakedTouch GetTouch(int i) const;

    void Process(engine::ui::EventSystem& system) override;
    void OnDisable() override;

    /// Sends a cancel up from the selected object, then cancels the current module's touches. Logs an
    /// error when there is no event system.
    static void CancelAllTouches();

  protected:
    std::vector<engine::Touch> CurrentTouches() const override;

  private:
    bool usingOverriddenTouches_ = false;
    std::vector<FakedTouch> overrideTouches_;
};

}  // namespace sy
