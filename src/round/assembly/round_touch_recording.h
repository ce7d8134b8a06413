#pragma once
// RoundTouchRecording: `--record FILE` writes the round's touches when it ends or the game quits;
// `--playback FILE` replays such a recording into the round.
#include <string>

#include "engine/object/game_object.h"

namespace sy {

class RoundTouchRecording {
  public:
    /// A touch recorder under the round whose touches go to `file`.
    static void AddRecording(engine::GameObject& round, const std::string& file);
    /// A playback of the recording in `file` under the round; logged and left out when it cannot be read.
    static void AddPlayback(engine::GameObject& round, const std::string& file);
};

}  // namespace sy
