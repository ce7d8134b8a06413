#include "presentation/audio/round/round_event_sfx.h"

#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/feedback/impatience/train_impatience_helper.h"
#include "round/level/game_timer.h"
#include "trains/train.h"

namespace sy {

void RoundEventSFX::OnEnable() {
    CountdownSounds::SetCurrent(this);
    RoundSounds::SetCurrent(this);
    events_ += Train::OnTrainScoreCounted.Subscribe(
        [this](Train&, bool success) { HandleTrainScoreCounted(success); });
    events_ += CargoDeliveryManager::OnCargoSuccessfullyDelivered.Subscribe(
        [this](const Cargo&, const Destination&) { HandleCargoDelivered(); });
    const RoundContext* round = RoundContext::Of(*this);
    if (GameTimer* timer = round ? round->timer() : nullptr)
        events_ += timer->OnLastThreeSeconds.Subscribe([this](int) { sounds.countdownTick.Fire(); });
    events_ += TrainImpatienceHelper::OnSoundCue.Subscribe([](const char* cue) { SFXEvents::Play(cue); });
}

void RoundEventSFX::OnDisable() {
    events_.Clear();
    CountdownSounds::Clear(this);
    RoundSounds::Clear(this);
}

bool RoundEventSFX::SFXActive() const {
    return SFXVolumeControl::SFXActive;
}

void RoundEventSFX::PlaySound(const std::string& sound) {
    SFXEvents::Play(sound);
}

void RoundEventSFX::PauseAllSoundEffects() {
    SFXLibrary::PauseAllSounds();
}

void RoundEventSFX::ResumeAllSoundEffects() {
    SFXLibrary::UnpauseAllSounds();
}

void RoundEventSFX::HandleTrainScoreCounted(bool success) {
    (success ? sounds.exitCorrect : sounds.exitWrong).Fire();
}

void RoundEventSFX::HandleCargoDelivered() {
    sounds.coin.Fire();
}

}  // namespace sy
