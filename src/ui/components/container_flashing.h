#pragma once
// Flashing that tells the player a reward container waits:
// - FlashWhileContainersAvailable: its flashables flash while the shop bar has a container to open (or,
//   without a container display, while its item can be bought), and, with a quit button, only while that
//   button can show; with `xpBarMustHaveContianers`, exactly while the bar shows a container. They are
//   told only when that changes. A screen that knows its own containers gives `containersWaiting`
//   instead: they flash exactly while it answers true.
// - FlashButtonBeforeFirstContainer: the two-tone button on its object flashes while the bar neither has
//   nor is about to have a container and the tutorial condition holds.
// The shop bar, the quit button's rule and tutorial conditions live above the UI kit (UIShopSignals).
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/controls/two_tone_button.h"

namespace engine {
class FieldReader;
}

namespace sy {

class FlashWhileContainersAvailable : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Component>> flashables;  // those that are IFlashable are told
    bool xpBarMustHaveContianers = false;
    engine::Ref<engine::GameObject> quitButton;  // optional
    /// When set, the only source: containers wait (and the flashing may show) while it answers true.
    std::function<bool()> containersWaiting;

    void Update() override;
    void Read(const engine::FieldReader& r);
    bool flashing() const { return lastFlag_; }

  private:
    bool lastFlag_ = false;
};

class FlashButtonBeforeFirstContainer : public engine::Behaviour {
  public:
    nlohmann::json tutorialFlagCondition;

    void Start() override;
    void Update() override;
    void Read(const engine::FieldReader& r);

  private:
    engine::Ref<TwoToneButton> button_;
};

}  // namespace sy
