/*
 * Listens to a button's state changes and writes one of two alphas to a canvas group.
 */
#include "ui/components/canvas_group_alpha_button.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/core/canvas_group.h"
#include "ui/controls/two_tone_button.h"

namespace sy {

SY_REGISTER_COMPONENT(CanvasGroupAlphaButton);

void CanvasGroupAlphaButton::Start() {
    // References already assigned are kept; only unset ones are looked up on this object.
    if (!button.IsSet()) button = GetComponent<TwoToneButton>();
    if (!canvasGroup.IsSet()) canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (!button) return;
    // Nothing is written here, so the group keeps its alpha until the first state change.
    stateChanged_ = button->OnStateChanged.Subscribe([this](engine::ui::SelectionState state) {
        if (engine::ui::CanvasGroup* g = canvasGroup.Get()) {
            g->alpha = state == engine::ui::SelectionState::Disabled ? disabledAlpha : enabledAlpha;
        }
    });
}

}  // namespace sy
