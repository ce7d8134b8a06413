#pragma once
// OpenExternalWebsite: a settings button that opens a web page of the platform the game runs on, with the
// system's address opener (the internet-unavailable alert without network). On a platform without an
// address the button is not shown.
#include <array>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
}

namespace sy {

class OpenExternalWebsite : public engine::Behaviour {
  public:
    /// One address per platform, by DeviceUtils::Platforms: Android (Google Play) 0, iOS 1.
    std::array<std::string, 2> urls;
    engine::Ref<engine::ui::Button> button;  // the one on the same object when unset

    /// The address of the platform the game runs on; empty when it has none.
    const std::string& ActiveUrl() const;
    void HandlePressed();

  protected:
    void Start() override;

  private:
    engine::Subscription pressed_;
};

}  // namespace sy
