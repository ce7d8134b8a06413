#pragma once
// Settings_LeaveReviewButton: the settings screen's button that opens the store's review page of the game
// (which also records the review date). It does nothing while the automated player runs and shows the
// internet-unavailable alert without network.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
}

namespace sy {

class Settings_LeaveReviewButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;  // the one on the same object when unset

    void HandlePressed();

  protected:
    void Start() override;

  private:
    engine::Subscription pressed_;
};

}  // namespace sy
