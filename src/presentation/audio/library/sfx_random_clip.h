#pragma once
// SFXRandomClip: a pooled source that plays one of its clips, picked at random each time. Its clips are
// authored as sound-bank groups: every variation of each group named is one clip.
#include <memory>
#include <random>
#include <vector>

#include "engine/routine/routine.h"
#include "presentation/audio/library/sfx_pooled.h"

namespace sy {

class SFXRandomClip : public SFXPooled {
  public:
    static constexpr const char* BANK = "audio/sound_bank";

    std::vector<std::shared_ptr<const engine::AudioClip>> clips;

    /// Authored: the pool's fields and "clips", a list of the bank's group names.
    void Read(const engine::FieldReader& r);

    void Play(float pitch);
    /// Plays at the source's current pitch (the argument is not used).
    void PlayCurrentPitch(float pitch);
    /// After `seconds` of game time (at once when 0 or less), at pitch 1.
    void PlayWithDelay(float seconds);
    std::shared_ptr<const engine::AudioClip> PickRandomClip();

  private:
    engine::Routine Delayed(float seconds);
    // Its own random source: which clip plays must not move the game's random sequence.
    std::minstd_rand random_{9173u};
};

}  // namespace sy
