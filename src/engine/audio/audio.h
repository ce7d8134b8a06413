#pragma once
// Audio: the device the engine's sound goes through, one for the process (like the window's renderer).
// Until one is opened it is a null device, so code and tests can always play; OpenForGame opens the sound
// card unless the run is headless and says once when the game is silent.
#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

class Audio {
  public:
    static AudioDevice& Device();
    /// Replaces the device (null: back to a null device).
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    /// Installs a new null device (between tests).
    static void Reset() { SetDevice(nullptr); }
    /// The sound card through SDL2_mixer, or a null device when `silent` (no window) or when none opens;
    /// the silent cases print one line saying so.
    static void OpenForGame(bool silent);
};

}  // namespace engine
