#pragma once
// RoundEffectSounds: the one-shot sounds that the round's extras (stars, pickups) ask for by name. The
// sound subsystem implements it and registers it while it exists; without it the extras play nothing.
#include <string>

#include "round/assembly/round_link.h"

namespace sy {

class RoundEffectSounds : public RoundLink<RoundEffectSounds> {
  public:
    /// The player has sound effects on.
    virtual bool SFXActive() const = 0;
    /// Plays the named sound; `variation`, when not empty, names the variation to play.
    virtual void PlaySound(const std::string& sound, const std::string& variation = {}) = 0;

    /// Plays through the registered sounds, if any.
    static void Play(const std::string& sound, const std::string& variation = {}) {
        if (RoundEffectSounds* sounds = Current()) sounds->PlaySound(sound, variation);
    }
};

}  // namespace sy
