#pragma once
// TwoToneButton: a button drawn in two colours: its own graphics take the primary colour of a state's pair
// and its decorations (icon, text, border) the secondary; while pressed the pair can swap. It can flash
// (alternate the pressed pair) to draw attention while it is idle.
#include <algorithm>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "ui/controls/two_tone_colours.h"

namespace sy {

class TwoToneButton : public engine::ui::Button, public IFlashable {
  public:
    using ButtonSelectedState = engine::ui::SelectionState;

    TwoToneButton();

    std::vector<engine::Ref<engine::ui::Graphic>> buttonGraphics;
    std::vector<engine::Ref<engine::ui::Graphic>> elementGraphics;
    engine::ui::ColorBlock elementColors;
    bool swapColorsWhilePressed = true;
    bool isFlashing = false;
    float flashSpeed = 2.0f;

    engine::Event<ButtonSelectedState> OnStateChanged;

    void StartFlashing() override { isFlashing = true; }
    /// Stops, and shows its present state's colours again.
    void StopFlashing() override {
        isFlashing = false;
        ForceUpdate();
    }
    /// Shows the current state again with its fades, or at once.
    void OnPropertyUpdated() { InternalEvaluateAndTransitionToSelectionState(false); }
    void ForceUpdate() { InternalEvaluateAndTransitionToSelectionState(true); }
    bool IsPressed() const { return isPointerDown(); }
    /// Colours the button's face: `face` at rest, a little lighter under the pointer, `pressed` when held.
    void SetFaceColors(engine::Color face, engine::Color pressed) {
        colors.normalColor = face;
        colors.highlightedColor =
            engine::Color(std::min(1.0f, face.r * 1.12f), std::min(1.0f, face.g * 1.12f),
                          std::min(1.0f, face.b * 1.12f), 1.0f);
        colors.pressedColor = pressed;
    }
    bool CanFlashInState() const;
    void Update() override;

  protected:
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
    virtual void Flash();
    void StartColorTween(const engine::Color& primary, const engine::Color& secondary, bool instant);

  private:
    void InternalEvaluateAndTransitionToSelectionState(bool instant);
};

}  // namespace sy
