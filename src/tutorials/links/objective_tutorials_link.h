#pragma once
// Gives the objectives their doors to the tutorials: whether a tutorial is completed, queueing one,
// finishing one without playing it, and the news that a tutorial succeeded. The game's assembly holds one
// for the run, has it fill the objectives' seams and installs it before the first scene loads; it passes
// successes on while it is installed and lives.
#include "engine/event/event.h"

namespace sy::objectives {
struct ObjectiveSeams;
}

namespace sy {

class ObjectiveTutorialsLink {
  public:
    /// Fills the tutorials' part of `seams` and passes successes on (a second call only fills).
    void Install(objectives::ObjectiveSeams& seams);
    /// Stops passing successes on.
    void Uninstall();

  private:
    engine::Subscription successRelay_;
};

}  // namespace sy
