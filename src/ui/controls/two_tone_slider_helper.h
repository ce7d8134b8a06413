#pragma once
// TwoToneSliderHelper: a two-colour graphic on a slider that swaps its colours while the slider is being
// handled (pressed or dragged) and swaps back when the finger lets go.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "ui/controls/two_tone_graphic.h"

namespace sy {

class ImprovedUISlider;

class TwoToneSliderHelper : public TwoToneGraphic {
  public:
    engine::Ref<ImprovedUISlider> slider;

    void HandleOnStateChanged(ImprovedUISlider& slider);

  protected:
    void Start() override;
    void OnDestroy() override { stateChanged_.Reset(); }

  private:
    engine::Subscription stateChanged_;
};

}  // namespace sy
