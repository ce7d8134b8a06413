/*
 * Draws one kind at random from those allowed, then makes the slot's buttons agree with the draw.
 * Start makes the first draw and subscribes later ones to focus events; it settles the independent
 * buttons once, and later draws leave them alone.
 */
#include "presentation/map/promo/ui_promo_area.h"

#include "presentation/map/promo/ui_promo_button.h"
#include "ui/windows/simple_state.h"

namespace sy {

UIPromoButton* UIPromoArea::GetButton(ButtonTypes type) const {
    const auto i = static_cast<std::int32_t>(type);
    if (i < 0 || i >= static_cast<std::int32_t>(buttons.size())) return nullptr;
    return buttons[static_cast<std::size_t>(i)].Get();
}

bool UIPromoArea::ButtonTypeAllowed(ButtonTypes type) const {
    if (const UIPromoButton* b = GetButton(type)) return b->IsShowable();
    // Without a button only NONE passes, so a weighted kind whose entry is empty or out of range
    // drops out of the draw.
    return type == ButtonTypes::NONE;
}

UIPromoArea::ButtonTypes UIPromoArea::SelectButtonToDisplay() const {
    WeightedSelector<ButtonTypes> allowed;
    for (const auto& entry : weightings.list())
        if (ButtonTypeAllowed(entry.Value)) allowed.Add(entry.Value, entry.Weight);
    return allowed.Any() ? allowed.Select() : ButtonTypes::NONE;
}

void UIPromoArea::CheckWhichButtonToDisplay() {
    shown_ = SelectButtonToDisplay();
    UIPromoButton* chosen = GetButton(shown_);
    // The chosen button is skipped, so one drawn twice running stays up and OnWillShow does not
    // run again.
    for (const auto& ref : buttons)
        if (UIPromoButton* b = ref.Get(); b && b != chosen) b->Hide();
    if (chosen) chosen->Show();
}

void UIPromoArea::Start() {
    CheckWhichButtonToDisplay();
    for (SimpleStateRef& ref : reevaluateOnShow)
        if (SimpleState* state = ref.state())
            focus_ += state->OnGainedFocus.Subscribe([this](SimpleState&) { CheckWhichButtonToDisplay(); });
    for (const auto& ref : independentButtons)
        if (UIPromoButton* b = ref.Get()) {
            if (b->IsShowable())
                b->Show();
            else
                b->Hide();
        }
}

}  // namespace sy
