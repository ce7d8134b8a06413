#pragma once
// ThemeToggleBehaviour: a component that recolours itself from themed colours whenever the theme or the
// time of day changes (so a switch between day and night recolours it twice, the first time already
// with the new theme).
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class ThemeToggleBehaviour : public engine::Behaviour {
  public:
    virtual void UpdateColours() = 0;

    void Start() override;
    void OnDestroy() override;

  protected:
    /// Runs first in Start (taking targets from the same object).
    virtual void OnStartTheme() {}

  private:
    engine::Subscription dayNight_;
    engine::Subscription theme_;
};

}  // namespace sy
