/*
 * Splits a button's look into a primary colour for its own graphics and a secondary one for its
 * decorations. A transition looks up both in their colour blocks, may exchange them while pressed,
 * scales them, fades the two groups and then tells subscribers. While flashing is on and the
 * button is idle, Update paints the alternating pressed pair over the state's colours each frame,
 * which is why stopping the flash has to run a transition again.
 */
#include "ui/controls/two_tone_button.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"

namespace sy {

SY_REGISTER_COMPONENT(TwoToneButton);

using engine::ui::SelectionState;

TwoToneButton::TwoToneButton() {
    elementColors.normalColor = engine::Color::White();
    elementColors.highlightedColor = engine::Color::White();
    elementColors.pressedColor = engine::Color::White();
    // Not used when tinting, because ColourOf gives Selected the highlighted colour.
    elementColors.selectedColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    elementColors.disabledColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    elementColors.colorMultiplier = 1.0f;
    elementColors.fadeDuration = 0.0f;
}

void TwoToneButton::InternalEvaluateAndTransitionToSelectionState(bool instant) {
    SelectionState state = currentSelectionState();
    // Asking IsInteractable here makes a repaint show Disabled whatever the selection state says,
    // but only while the object is active in the hierarchy.
    if (gameObject().activeInHierarchy() && !IsInteractable()) state = SelectionState::Disabled;
    DoStateTransition(state, instant);
}

void TwoToneButton::DoStateTransition(SelectionState state, bool instant) {
    engine::Color primary = two_tone::ColourOf(colors, state);
    engine::Color secondary = two_tone::ColourOf(elementColors, state);
    // The exchange comes before scaling, so a colour is scaled by the multiplier of the group it
    // is painted on, not of the block it came from.
    if (state == SelectionState::Pressed && swapColorsWhilePressed) std::swap(primary, secondary);
    if (gameObject().activeInHierarchy()) {
        switch (transition) {
            case engine::ui::Transition::ColorTint:
                StartColorTween(two_tone::Scaled(primary, colors.colorMultiplier),
                                two_tone::Scaled(secondary, elementColors.colorMultiplier), instant);
                break;
            // Selected is handed on as Highlighted, in line with the tint path, where the two
            // share a colour.
            case engine::ui::Transition::SpriteSwap:
            case engine::ui::Transition::Animation:
                // Sprites and triggers are the button's own; the colour pair is not used.
                Button::DoStateTransition(
                    state == SelectionState::Selected ? SelectionState::Highlighted : state, instant);
                break;
            case engine::ui::Transition::None:
                break;
        }
    }
    // Raised for inactive objects and for repeats of the same state as well, so subscribers must
    // not take it as proof of a change.
    OnStateChanged.Invoke(state);
}

void TwoToneButton::StartColorTween(const engine::Color& primary, const engine::Color& secondary,
                                    bool instant) {
    two_tone::CrossFade(targetGraphic.Get(), primary, instant ? 0.0f : colors.fadeDuration);
    two_tone::CrossFade(buttonGraphics, primary, instant ? 0.0f : colors.fadeDuration);
    two_tone::CrossFade(elementGraphics, secondary, instant ? 0.0f : elementColors.fadeDuration);
}

bool TwoToneButton::CanFlashInState() const {
    const SelectionState s = currentSelectionState();
    return (s == SelectionState::Normal || s == SelectionState::Highlighted) && IsInteractable();
}

void TwoToneButton::Update() {
    Button::Update();
    if (isFlashing && CanFlashInState()) Flash();
}

// Phase 0 shows the pressed pair exchanged and phase 1 shows it straight. Both are painted without
// a fade, since this runs every frame and a fade would be restarted each time.
void TwoToneButton::Flash() {
    const bool swapped = two_tone::FlashPhase(flashSpeed) == 0;
    const engine::Color a = two_tone::Scaled(elementColors.pressedColor, colors.colorMultiplier);
    const engine::Color b = two_tone::Scaled(colors.pressedColor, elementColors.colorMultiplier);
    if (swapped) {
        StartColorTween(a, b, true);
    } else {
        StartColorTween(two_tone::Scaled(colors.pressedColor, colors.colorMultiplier),
                        two_tone::Scaled(elementColors.pressedColor, elementColors.colorMultiplier), true);
    }
}

}  // namespace sy
