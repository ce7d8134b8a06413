#pragma once
// HudMultiplierView: the score multiplier on the HUD ("x2"), following the scoring system; it pulses when
// the multiplier changes.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class MultiplierText;

class HudMultiplierView : public engine::Behaviour {
  public:
    engine::Ref<MultiplierText> text;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription changed_;
};

}  // namespace sy
