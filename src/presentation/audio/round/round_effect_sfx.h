#pragma once
// RoundEffectSFX: the round's effect sounds (stars, star power, tokens) played through the sound bank.
// While enabled it is the effect sounds on the round's context, so the extras are heard without knowing the
// audio layer. A sound plays only while sound effects are on.
//
// A named variation picks one recipe of a group. The bank's star and token groups hold one recipe each, so
// the group's recipe is the named one and the group is played.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/sounds/round_effect_sounds.h"

namespace sy {

class RoundEffectSFX : public engine::Behaviour, public RoundEffectSounds {
  public:
    void OnEnable() override;
    void OnDisable() override;

    bool SFXActive() const override;
    void PlaySound(const std::string& sound, const std::string& variation = {}) override;

  private:
    engine::Ref<RoundContext> round_;  // the round it plays for while enabled
};

}  // namespace sy
