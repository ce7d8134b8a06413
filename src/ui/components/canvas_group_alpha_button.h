#pragma once
// CanvasGroupAlphaButton: dims a canvas group while its two-tone button is disabled.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
namespace engine::ui {
class CanvasGroup;
}

namespace sy {

class TwoToneButton;

class CanvasGroupAlphaButton : public engine::Behaviour {
  public:
    engine::Ref<TwoToneButton> button;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float enabledAlpha = 1.0f;
    float disabledAlpha = 0.0f;

  protected:
    void Start() override;

  private:
    engine::Subscription stateChanged_;
};

}  // namespace sy
