/*
 * Tracks whether a control is pressed, hovered, selected or disabled and shows that as a tint, a
 * sprite or an animator trigger. Event handlers only change flags and then call
 * EvaluateAndTransition, which derives one state from them and passes it to DoStateTransition when
 * it differs from the one shown. Update repeats the check, because interactability also depends on
 * canvas groups that send no event here.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"

namespace engine::ui {

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      transition(other.transition),
      colors(other.colors),
      spriteState(other.spriteState),
      animationTriggers(other.animationTriggers),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {}

void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    if (!v) {
        // Drops the press, so enabling the control again does not show it as pressed.
        pointerDown_ = false;
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order is the priority: a control that is selected, hovered and held shows Pressed, and after
// release Selected, not Highlighted.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Only asks the event system, and does nothing without one; selected_ changes in OnSelect and
// OnDeselect.
void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
    pointerDown_ = true;
    EvaluateAndTransition(false);
}
void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a control disabled during a press does not stay
    // pressed.
    pointerDown_ = false;
    EvaluateAndTransition(false);
}
void Selectable::OnPointerCancel(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition(false);
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}
void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    EvaluateAndTransition(false);
}
void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // Forces the first evaluation through even if the state equals the last one shown, and at
    // once, without a fade.
    shownValid_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    // Bypasses EvaluateAndTransition, so shown_ no longer matches what is visible; the reset below
    // makes the next evaluation apply its state. selected_ is left as it is.
    DoStateTransition(SelectionState::Normal, true);
    shownValid_ = false;
}

void Selectable::Update() {
    // A canvas group above may have changed what is allowed.
    EvaluateAndTransition(false);
}

void Selectable::EvaluateAndTransition(bool instant) {
    const SelectionState s = currentSelectionState();
    // Update comes here repeatedly; without this test fades would restart and triggers fire each
    // time. It also means that edited colours or sprites show only at the next state change.
    if (shownValid_ && s == shown_) return;
    shown_ = s;
    shownValid_ = true;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
        case Transition::None:
            return;
        case Transition::ColorTint: {
            Graphic* g = targetGraphic.Get();
            if (!g) return;
            // Indexed by the state's number, so the order here and in the two arrays below must
            // follow SelectionState.
            const Color c[] = {colors.normalColor, colors.highlightedColor, colors.pressedColor,
                               colors.selectedColor, colors.disabledColor};
            const Color pick = c[static_cast<int>(state)];
            // Alpha is multiplied too: a multiplier of 2 turns an alpha of 0.4 into 0.8.
            const Color tint(pick.r * colors.colorMultiplier, pick.g * colors.colorMultiplier,
                             pick.b * colors.colorMultiplier, pick.a * colors.colorMultiplier);
            g->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
            return;
        }
        case Transition::SpriteSwap: {
            auto* img = dynamic_cast<Image*>(targetGraphic.Get());
            if (!img) return;
            // Normal has no override, hence the null. `instant` plays no part here or for the
            // animator.
            const std::shared_ptr<Sprite> s[] = {nullptr, spriteState.highlightedSprite,
                                                 spriteState.pressedSprite, spriteState.selectedSprite,
                                                 spriteState.disabledSprite};
            img->SetOverrideSprite(s[static_cast<int>(state)]);
            return;
        }
        case Transition::Animation: {
            auto* animator = GetComponent<Animator>();
            if (!animator) return;
            const std::string* t[] = {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                      &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                      &animationTriggers.disabledTrigger};
            // Clears triggers still waiting from earlier states, so that only the current state's
            // one is left set.
            for (const std::string* name : t)
                animator->ResetTrigger(*name);
            animator->SetTrigger(*t[static_cast<int>(state)]);
            return;
        }
    }
}

}  // namespace engine::ui
