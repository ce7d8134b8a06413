#pragma once
// Selectable: the base of every control. Its state is one of five (normal, highlighted, pressed, selected,
// disabled) from whether it is interactable (itself and every canvas group above), pressed, selected and
// under the pointer; each change of state runs the transition: a colour tint cross-faded on the target
// graphic, a sprite swap on the target image, or an animation trigger on the object's animator.
// DoStateTransition can be overridden for a control's own look.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/events/event_handlers.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint, SpriteSwap, Animation };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IPointerCancelHandler {
  public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    /// Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerCancel(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Shows the current state again from the next frame on (after `colors` changed).
    void RefreshTransition() { shownValid_ = false; }

  protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    /// Shows `state`; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

  private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
};

}  // namespace engine::ui
