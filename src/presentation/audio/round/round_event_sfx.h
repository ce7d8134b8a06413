#pragma once
// RoundEventSFX: the round's own event sounds: a train leaving by the right or the wrong exit, coins for
// delivered cargo, the countdown's whistles and the pause of every sound with the round. While enabled it is
// the round's sounds on its context, so the round plays through it without knowing the audio layer.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/library/sound_library_settings.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "round/states/run_ready_start_go.h"

namespace sy {

class RoundEventSFX : public engine::Behaviour, public CountdownSounds, public RoundSounds {
  public:
    RoundEventSoundSettings sounds;

    void OnEnable() override;
    void OnDisable() override;

    // CountdownSounds.
    bool SFXActive() const override;
    void PlaySound(const std::string& sound) override;
    // RoundSounds.
    void PauseAllSoundEffects() override;
    void ResumeAllSoundEffects() override;

    void HandleTrainScoreCounted(bool success);
    void HandleCargoDelivered();

  private:
    engine::SubscriptionSet events_;
    engine::Ref<RoundContext> round_;  // the round it plays for while enabled
};

}  // namespace sy
