#pragma once
// Gives the objectives their doors to the tutorials: whether a tutorial is completed, queueing one,
// finishing one without playing it, and the news that a tutorial succeeded. The objective panel, the
// debug options panel and the round's event dressing are not on the map yet, so their hooks stay unset
// and the objectives keep their safe answers. The game's assembly holds one for the run and installs it
// before the first scene loads; it passes successes on while it is installed and lives.
#include "engine/event/event.h"

namespace sy {

class ObjectiveTutorialsLink {
  public:
    /// Fills the hooks and passes successes on (a second call changes nothing).
    void Install();
    /// Unsets the hooks and stops passing successes on.
    void Uninstall();

  private:
    engine::Subscription successRelay_;
};

}  // namespace sy
