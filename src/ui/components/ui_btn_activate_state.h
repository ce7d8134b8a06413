#pragma once
// UIBtnActivateState: a button that shows a world-map UI state, unless a purchase, a tutorial or an
// unsafe moment for popups holds it back.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy {

/// What holds a UIBtnActivateState back, each asked when the button is clicked; whoever makes the button
/// sets the checks it has. Unset, nothing holds it back.
struct UIStateBlocks {
    std::function<bool()> purchaseInProgress;
    std::function<bool()> tutorialRunning;
    std::function<bool()> safeForPopups;
};

class UIBtnActivateState : public engine::Behaviour {
  public:
    SimpleStateRef state;
    bool blockIfTutorialIsRunning = false;
    bool checkIfSafeForPopups = false;
    UIStateBlocks blocks;

    virtual void OnClicked();

  protected:
    void Start() override;

  private:
    engine::Subscription clicked_;
};

}  // namespace sy
