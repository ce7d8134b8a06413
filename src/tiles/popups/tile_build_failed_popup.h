#pragma once
// TileBuildFailedPopup: the flashing marker on a cell that refused a tile; it removes itself after
// `length` seconds.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
}

namespace sy {

class TileBuildFailedPopup : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> popupAnimator;
    std::string startAnimation = "Flash";
    float length = 3.0f;

    void StartFlashing();
    bool flashing() const { return timeLeft_ >= 0.0f; }

  protected:
    void Update() override;

  private:
    float timeLeft_ = -1.0f;
};

}  // namespace sy
