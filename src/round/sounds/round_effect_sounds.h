#pragma once
// RoundEffectSounds: the one-shot sounds that the round's extras (stars, pickups) ask for by name. The
// sound subsystem implements it and sets it on the round's context while it is enabled; without it the
// extras play nothing.
#include <string>

#include "round/assembly/round_context.h"

namespace sy {

class RoundEffectSounds {
  public:
    virtual ~RoundEffectSounds() = default;
    /// The player has sound effects on.
    virtual bool SFXActive() const = 0;
    /// Plays the named sound; `variation`, when not empty, names the variation to play.
    virtual void PlaySound(const std::string& sound, const std::string& variation = {}) = 0;

    /// Plays through the sounds of `round`, if it has any.
    static void Play(const RoundContext* round, const std::string& sound, const std::string& variation = {}) {
        if (RoundEffectSounds* sounds = round ? round->effectSounds() : nullptr)
            sounds->PlaySound(sound, variation);
    }
};

}  // namespace sy
