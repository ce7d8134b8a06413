/*
 * Draws a toggle in two colours that depend on its selection state and on whether it is on.
 * Selection changes and changes of the toggle's value, to which Start subscribes, both lead to
 * DoStateTransition. That reports a change into or out of Disabled, chooses the pair of colours,
 * exchanges them if the settings ask for it and fades the graphics. While the toggle flashes in
 * its Normal state, Update paints over the result on each frame.
 */
#include "ui/controls/two_tone_toggle.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

SY_REGISTER_COMPONENT(TwoToneToggle);

using engine::ui::SelectionState;

// The subscription belongs to the original; a copy subscribes itself when it starts.
TwoToneToggle::TwoToneToggle(const TwoToneToggle& other)
    : engine::ui::Toggle(other),
      IFlashable(other),
      elementGraphics(other.elementGraphics),
      elementColors(other.elementColors),
      swapColorsWhilePressed(other.swapColorsWhilePressed),
      swapColorsWhileOn(other.swapColorsWhileOn),
      isFlashing(other.isFlashing),
      flashSpeed(other.flashSpeed),
      currentState(other.currentState) {}

// One event for all toggles, with the toggle concerned as its argument; it is never freed and so
// outlives them.
engine::Event<TwoToneToggle&>& TwoToneToggle::OnChangeInteractable() {
    static auto* event = new engine::Event<TwoToneToggle&>();
    return *event;
}

void TwoToneToggle::Start() {
    // Set before the base starts, so that a transition run from there is compared with the real
    // state and not taken for a change of interactability.
    currentState = currentSelectionState();
    Toggle::Start();
    toggled_ = onValueChanged.Subscribe([this](bool on) { HandleOnToggled(on); });
}

void TwoToneToggle::OnDestroy() {
    // Dropped before the base is torn down, so a value change raised during that would no longer
    // reach the handler.
    toggled_.Reset();
    Toggle::OnDestroy();
}

void TwoToneToggle::HandleOnToggled(bool) {
    OnPropertyUpdated();
}

void TwoToneToggle::InternalEvaluateAndTransitionToSelectionState(bool instant) {
    SelectionState state = currentSelectionState();
    if (gameObject().activeInHierarchy() && !IsInteractable()) state = SelectionState::Disabled;
    DoStateTransition(state, instant);
}

const engine::ui::ColorBlock& TwoToneToggle::GetColorBlock(bool primary) const {
    const bool swapped = isOn() && swapColorsWhileOn;
    // The comparison covers all four cases: unswapped, primary gives colors and secondary gives
    // elementColors; swapped, primary gives elementColors and secondary gives colors.
    return primary == swapped ? elementColors : colors;
}

void TwoToneToggle::DoStateTransition(SelectionState state, bool instant) {
    // Normal to Disabled or Disabled to Highlighted raises the event, Normal to Pressed does not.
    // It is raised while currentState still holds the old state and before any colour changes.
    if (state != currentState &&
        (state == SelectionState::Disabled || currentState == SelectionState::Disabled))
        OnChangeInteractable().Invoke(*this);
    currentState = state;

    const bool swappedOn = isOn() && swapColorsWhileOn;
    // A pressed toggle that is on shows its highlighted pair, not its pressed one.
    SelectionState shown = state;
    if (state == SelectionState::Pressed && isOn()) shown = SelectionState::Highlighted;
    engine::Color primary = two_tone::ColourOf(colors, shown);
    engine::Color secondary = two_tone::ColourOf(elementColors, shown);
    // The order of the cases matters. Disabled is never exchanged; otherwise an on toggle with
    // swapColorsWhileOn is exchanged in every state, pressed or not; swapColorsWhilePressed counts
    // only for a toggle that is off. So pressing an on toggle with swapColorsWhileOn shows the
    // highlighted pair exchanged.
    const bool swap = state == SelectionState::Disabled             ? false
                      : swappedOn                                   ? true
                      : state == SelectionState::Pressed && !isOn() ? swapColorsWhilePressed
                                                                    : false;
    if (swap) std::swap(primary, secondary);
    // Only the painting is skipped for an inactive object; the event and currentState above are
    // kept up to date regardless.
    if (!gameObject().activeInHierarchy()) return;
    switch (transition) {
        case engine::ui::Transition::ColorTint:
            StartColorTween(two_tone::Scaled(primary, colors.colorMultiplier),
                            two_tone::Scaled(secondary, elementColors.colorMultiplier), instant);
            break;
        case engine::ui::Transition::SpriteSwap:
        case engine::ui::Transition::Animation:
            // The base gets the real state here, so a pressed toggle that is on still shows its
            // pressed sprite or trigger, unlike in the tint path.
            Toggle::DoStateTransition(state == SelectionState::Selected ? SelectionState::Highlighted : state,
                                      instant);
            break;
        case engine::ui::Transition::None:
            break;
    }
}

void TwoToneToggle::StartColorTween(const engine::Color& primary, const engine::Color& secondary,
                                    bool instant) {
    two_tone::CrossFade(targetGraphic.Get(), primary, instant ? 0.0f : colors.fadeDuration);
    two_tone::CrossFade(elementGraphics, secondary, instant ? 0.0f : elementColors.fadeDuration);
}

void TwoToneToggle::Update() {
    Toggle::Update();
    // Any state but Normal keeps its own colours, so flashing pauses under the pointer, whereas
    // the two-tone button goes on flashing while highlighted.
    if (!isFlashing || currentSelectionState() != SelectionState::Normal) return;
    // The pressed pair alternates, as the two-tone button's does.
    const bool swapped = two_tone::FlashPhase(flashSpeed) == 0;
    const engine::Color& a = swapped ? elementColors.pressedColor : colors.pressedColor;
    const engine::Color& b = swapped ? colors.pressedColor : elementColors.pressedColor;
    StartColorTween(two_tone::Scaled(a, colors.colorMultiplier),
                    two_tone::Scaled(b, elementColors.colorMultiplier), true);
}

}  // namespace sy
