#pragma once
// Settings_SendFeedbackButton: the settings screen's button that opens a feedback mail to the developers.
// It does nothing while the automated player runs and shows the internet-unavailable alert without
// network.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
}

namespace sy {

class Settings_SendFeedbackButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;  // the one on the same object when unset

    void HandlePressed();

  protected:
    void Start() override;

  private:
    engine::Subscription pressed_;
};

}  // namespace sy
