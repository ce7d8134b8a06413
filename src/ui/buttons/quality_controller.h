#pragma once
// QualityController: two buttons that step the graphics quality up and down by one level, and a label that
// shows the name of the level in use (refreshed every frame, so a change made elsewhere shows too). The
// levels come from the render layer through UIPlatformHooks; without them the buttons do nothing and the
// label is left alone.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace sy {

class QualityController : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> upButton, downButton;
    engine::Ref<engine::ui::Text> label;

    void Start() override;
    void Update() override;
    /// Moves the level by `step`, kept within the levels there are.
    void Step(int step);

  private:
    void Refresh();
    engine::Subscription up_, down_;
};

}  // namespace sy
