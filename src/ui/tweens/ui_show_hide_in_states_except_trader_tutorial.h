#pragma once
// UIShowHideInStatesExceptTraderTutorial: as UIShowHideInStates, and also shown while one of
// `allowedTutorialStates` has the focus during a tutorial step that forces the tile trader open. The
// tutorials sit above the UI kit, so the step tells this class through `SetTraderTutorialSource` whether it
// lets the trader open, and raises `OnTraderTutorialStepBegan` when it begins.
#include <functional>
#include <vector>

#include "ui/tweens/ui_show_hide_in_states.h"

namespace sy {

class UIShowHideInStatesExceptTraderTutorial : public UIShowHideInStates {
  public:
    std::vector<SimpleStateRef> allowedTutorialStates;

    /// Whether a running tutorial step lets the tile trader open; without a source, never.
    static void SetTraderTutorialSource(std::function<bool()> allowsTrader);
    static bool TutorialAllowsTileTraderToOpen();
    static engine::Event<>& OnTraderTutorialStepBegan();

  protected:
    void Start() override;
    void OnDestroy() override;
    bool ShouldShow() const override;

  private:
    engine::Subscription stepBegan_;
};

}  // namespace sy
