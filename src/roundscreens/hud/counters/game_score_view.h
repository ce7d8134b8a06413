#pragma once
// GameScoreView: the round's score on the HUD. A carriage leaving by its exit makes the label count, one
// frame later (when the score has been added), to the round's score, over a third of a second.
#include "core/display/fluid_number_display.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Text;
}

namespace sy {

class GameScoreView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> valueLabel;

    int shownScore() const { return fluidScoreValue_.value(); }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Routine TakeScoreNextFrame();

    FluidNumberDisplay fluidScoreValue_;
    engine::Subscription exited_;
};

}  // namespace sy
