#pragma once
// Toggle: an on/off control; a click or submit flips it. Its `graphic` (the check mark) shows while on.
// In a ToggleGroup at most one toggle is on, and, unless the group allows switching off, one stays on.
#include "engine/event/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnEnable() override;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Behaviour {
  public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
