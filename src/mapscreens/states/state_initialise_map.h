#pragma once
// State_InitialiseMap: the first queued map event of every World scene. Its state is shown once; on the
// state's first update the map's connections are initialised (the network is worked out and the
// locations learn whether they are connected, which the other runners' conditions read) and the state is
// popped again. It should be asked first.
#include "engine/event/event.h"
#include "mapscreens/states/i_state_runner.h"

namespace sy {

class State_InitialiseMap : public IStateRunner {
  public:
    bool initialised = false;

    bool ShouldShow() override { return !initialised; }
    void Init() override;
    void Show() override { initialised = true; }
    void Cleanup() override { update_ = {}; }

  private:
    void HandleUpdate();

    engine::Subscription update_;
};

}  // namespace sy
