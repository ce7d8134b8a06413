#pragma once
// The round's answer to the save owner's question "is a round or a tutorial playing?": a due save waits
// while the Game state has focus or a tutorial step lets the round play, and is written once the round
// stops playing. Writing a save mid-round cost the frame it fell on.
#include "playerdata/save/save_seams.h"

namespace sy {

class RoundSavePlayActivity final : public ISavePlayActivity {
  public:
    explicit RoundSavePlayActivity(const bool& playing) : playing_(playing) {}
    bool IsCurrentlyPlaying() const override { return playing_; }

    /// Gives the save owner, if there is one, both answers (the round's and the tutorial's). They read
    /// the states' flags and live for the whole program, so the owner can never hold a stale one.
    static void Install();

  private:
    const bool& playing_;
};

}  // namespace sy
