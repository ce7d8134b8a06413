#pragma once
// State_LocationLevelUp: the map event of the location level-up. It sits on the level-up state's object,
// works with the scene's LocationLevelUpManager (on its own object, or on an always-active one) and shows
// when the manager has level-ups queued and ready and none is showing; showing it plays the manager's
// sequence, which pops the state when it ends. The manager's readiness is passed on to the event queue one
// frame later.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "mapscreens/states/i_state_runner.h"

namespace sy {

class LocationLevelUpManager;

class State_LocationLevelUp : public IStateRunner {
  public:
    bool ShouldShow() override;
    void Init() override;
    void WillShow() override;
    void Show() override;
    void Cleanup() override { ready_ = {}; }

  private:
    LocationLevelUpManager* manager() const;
    engine::Ref<LocationLevelUpManager> manager_;
    engine::Subscription ready_;
};

}  // namespace sy
