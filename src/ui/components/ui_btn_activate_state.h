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

/// What holds a UIBtnActivateState back, each true while its reason holds; the purchase, tutorial and popup
/// checks are set by those subsystems when they land.
struct UIStateBlocks {
    static inline std::function<bool()> purchaseInProgress = [] { return false; };
    static inline std::function<bool()> tutorialRunning = [] { return false; };
    static inline std::function<bool()> safeForPopups = [] { return true; };
};

class UIBtnActivateState : public engine::Behaviour {
  public:
    SimpleStateRef state;
    bool blockIfTutorialIsRunning = false;
    bool checkIfSafeForPopups = false;

    virtual void OnClicked();

  protected:
    void Start() override;

  private:
    engine::Subscription clicked_;
};

}  // namespace sy
