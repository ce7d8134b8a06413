/*
 * Turns what happens in a round into sounds in two ways. The round calls it directly through the
 * two sound interfaces it installs on the context, and it fires its configured triggers from
 * subscriptions to train scores, cargo deliveries and the timer's last seconds. Impatience cues
 * arrive as names and go straight to SFXEvents. OnDisable undoes both ways.
 */
#include "presentation/audio/round/round_event_sfx.h"

#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/feedback/impatience/train_impatience_helper.h"
#include "round/level/game_timer.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

void RoundEventSFX::OnEnable() {
    round_ = RoundContext::Of(*this);
    if (RoundContext* round = round_.Get()) {
        round->SetCountdownSounds(this);
        round->SetSounds(this);
    }
    events_ += TrainsRound::Of(*this).trains.OnTrainScoreCounted.Subscribe(
        [this](Train&, bool success) { HandleTrainScoreCounted(success); });
    events_ += CargoDeliveryManager::OnCargoSuccessfullyDelivered.Subscribe(
        [this](const Cargo&, const Destination&) { HandleCargoDelivered(); });
    // There may be no round, or a round without a timer; either way the countdown tick is left out
    // and the train and cargo subscriptions above still stand.
    if (GameTimer* timer = round_.Get() ? round_.Get()->timer() : nullptr)
        events_ += timer->OnLastThreeSeconds.Subscribe([this](int) { sounds.countdownTick.Fire(); });
    if (RoundContext* round = round_.Get())
        events_ += round->impatience().OnSoundCue.Subscribe([](const char* cue) { SFXEvents::Play(cue); });
}

void RoundEventSFX::OnDisable() {
    events_.Clear();
    if (RoundContext* round = round_.Get()) {
        // The two slots are checked separately, since another object may have replaced this one in
        // either and must not be removed.
        if (round->countdownSounds() == this) round->SetCountdownSounds(nullptr);
        if (round->sounds() == this) round->SetSounds(nullptr);
    }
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
