#pragma once
// TutorialImpatientHand: the small hand that taps on the tutorial window when the player should tap to go
// on. Show puts it up; Hide lets it sink away; SnapHide takes it off at once (hidden, it has scale 0).
#include "engine/object/component.h"

namespace sy {

class TutorialImpatientHand : public engine::Behaviour {
  public:
    bool isShowing() const { return isShowing_; }
    void Show();
    void Hide();
    void SnapHide();

  protected:
    void Update() override;

  private:
    bool isShowing_ = false;
    float time_ = 0.0f;
    float hideTime_ = -1.0f;
};

}  // namespace sy
