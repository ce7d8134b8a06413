#pragma once
// StopFlashingWhenClicked: a button (or toggle) that flashes to draw the eye stops flashing once the
// player presses it.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class IFlashable;
class TwoToneButton;
class TwoToneToggle;

class StopFlashingWhenClicked : public engine::Behaviour {
  public:
    engine::Ref<TwoToneButton> button;
    engine::Ref<TwoToneToggle> toggle;

    void TurnOffFlashing();

  protected:
    void Awake() override;
    void OnDestroy() override { listener_ = {}; }

  private:
    IFlashable* flasher() const;
    engine::Subscription listener_;
};

}  // namespace sy
