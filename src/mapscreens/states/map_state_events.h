#pragma once
// MapStateEvents: republishes the focus of the map's main state (the state on its own object) as two
// static events, and raises the one that matches the state's focus when it starts.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class MapStateEvents : public engine::Behaviour {
  public:
    static inline engine::Event<> OnMapStateGainedFocus;
    static inline engine::Event<> OnMapStateLostFocus;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription gained_;
    engine::Subscription lost_;
};

}  // namespace sy
