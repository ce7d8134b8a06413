#pragma once
// AutoPlayBoot: the desktop's start path of the automated player. With --autoplay the player starts once
// the first scene has loaded, and the run's summary is printed as one JSON line when the game quits. The
// game's assembly holds one for the run.
#include <memory>

#include "autoplay/auto_play_summary.h"
#include "engine/event/event.h"

namespace sy {

class AutoPlayBoot {
  public:
    /// Starts the automated player when the command line asks for it (after the first scene's load).
    void StartIfAsked();

  private:
    std::unique_ptr<AutoPlaySummary> summary_;
    engine::Subscription quitting_;
};

}  // namespace sy
