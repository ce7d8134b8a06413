#pragma once
// AutoPlayBoot: the desktop's start path of the automated player. With --autoplay the player starts once
// the first scene has loaded, the run's summary joins each round as it is built, and it is printed as one
// JSON line when the game quits. The game's assembly holds one for the run.
#include <memory>

#include "autoplay/auto_play_summary.h"
#include "engine/event/event.h"

namespace sy {

class RoundLevelController;

class AutoPlayBoot {
  public:
    /// Starts the automated player when the command line asks for it (after the first scene's load).
    void StartIfAsked();
    /// The summary of the run under way hears `level` from now on; nothing without --autoplay.
    void JoinRound(RoundLevelController& level);

  private:
    std::unique_ptr<AutoPlaySummary> summary_;
    engine::Subscription quitting_;
};

/// Registers the round part by which the summary of `boot`'s run joins each round (the game's assembly
/// calls it; without a boot the part joins nothing).
void RegisterAutoPlaySummaryPart(AutoPlayBoot* boot);

}  // namespace sy
