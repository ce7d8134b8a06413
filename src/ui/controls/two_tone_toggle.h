#pragma once
// TwoToneToggle: a toggle drawn in two colours like the two-tone button: its own graphic takes the primary
// colour of a state's pair and its decorations the secondary, the pair swaps while it is on (and, while
// off, while it is pressed), and it can flash its pressed pair while idle. Every change between usable and
// disabled is announced on one event shared by all two-tone toggles.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/toggle.h"
#include "ui/controls/two_tone_colours.h"

namespace sy {

class TwoToneToggle : public engine::ui::Toggle, public IFlashable {
  public:
    TwoToneToggle() = default;
    TwoToneToggle(const TwoToneToggle& other);

    std::vector<engine::Ref<engine::ui::Graphic>> elementGraphics;
    engine::ui::ColorBlock elementColors{};  // all zero until scene data sets it
    bool swapColorsWhilePressed = true;
    bool swapColorsWhileOn = true;
    bool isFlashing = false;
    float flashSpeed = 2.0f;
    engine::ui::SelectionState currentState = engine::ui::SelectionState::Normal;

    /// Raised with the toggle when it becomes disabled or stops being disabled.
    static engine::Event<TwoToneToggle&>& OnChangeInteractable();

    void StartFlashing() override { isFlashing = true; }
    void StopFlashing() override { isFlashing = false; }
    void HandleOnToggled(bool on);
    /// Shows the current state again with its fades, or at once.
    void OnPropertyUpdated() { InternalEvaluateAndTransitionToSelectionState(false); }
    void ForceUpdate() { InternalEvaluateAndTransitionToSelectionState(true); }
    /// The block the primary (or secondary) colours come from in the toggle's present state.
    const engine::ui::ColorBlock& GetColorBlock(bool primary) const;
    void Update() override;

  protected:
    void Start() override;
    void OnDestroy() override;
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
    void StartColorTween(const engine::Color& primary, const engine::Color& secondary, bool instant);

  private:
    void InternalEvaluateAndTransitionToSelectionState(bool instant);
    engine::Subscription toggled_;
};

}  // namespace sy
