#pragma once
// PickupsCollectedView: the number of tokens picked up in the round.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy {

class PickupsCollectedView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> valueLabel;
    int numCollected = 0;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription picked_;
};

}  // namespace sy
