#pragma once
// Tells the UI kit's shop components what the currencies and the tutorials know: a spend refused for want
// of a currency is passed on by the currency's name, and an authored tutorial flag condition is tested
// against the active save's tutorial progress. The tabbed shop, the shop bar's containers and the round's
// quit button have no owner yet and keep the kit's fallbacks. The game's assembly holds one for the run
// and installs it before the first scene loads; it passes refusals on while it is installed and lives.
#include "engine/event/event.h"

namespace sy {

class UIShopSignalsLink {
  public:
    /// Fills the kit's shop signals and passes refusals on (a second call changes nothing).
    void Install();
    /// Unsets them and stops passing refusals on.
    void Uninstall();

  private:
    engine::Subscription refusalRelay_;
};

}  // namespace sy
