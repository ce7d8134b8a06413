/*
 * Reads sound triggers from data and carries them out on the audio manager. The firing methods
 * first ask MayAct whether the switch lets the action through; Act then turns the action and an
 * optional transform into one manager call. FireWithPlaybackTracking makes its plays itself,
 * because it needs the voice number for the coroutine that raises OnPlayHeadChanged. Without an
 * audio manager, firing does nothing.
 */
#include "presentation/audio/cues/sfx_group_trigger.h"

#include "core/routines/coroutine_runner.h"
#include "engine/audio/audio_manager.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {
namespace {

// Takes the trigger by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine TrackPlayHead(SFXGroupTrigger trigger, int voice) {
    for (;;) {
        // Fetched again each frame, since the manager may have gone during the wait.
        engine::AudioManager* m = engine::AudioManager::Instance();
        if (!m || !m->IsVoicePlaying(voice)) co_return;
        SFXGroupTrigger::OnPlayHeadChanged.Invoke(trigger, m->VoicePosition(voice));
        co_await engine::NextFrame{};
    }
}

// A null transform means the whole group. Neither the switch nor the name is tested here, so
// callers ask MayAct first.
void Act(const SFXGroupTrigger& t, engine::AudioManager& m, engine::Transform* on) {
    switch (t.action) {
        case SFXEventType::PLAY_GROUP:
            if (on) {
                m.PlaySound3DFollow(t.groupname, *on, t.playVolume);
            } else {
                m.PlaySound(t.groupname, t.playVolume);
            }
            break;
        case SFXEventType::PAUSE_GROUP:
            if (on) {
                m.PauseSoundOnTransform(t.groupname, *on);
            } else {
                m.PauseSoundGroup(t.groupname);
            }
            break;
        case SFXEventType::STOP_GROUP:
            if (on) {
                m.StopSoundOnTransform(t.groupname, *on);
            } else {
                m.StopAllOfSound(t.groupname);
            }
            break;
        case SFXEventType::FADE_OUT_GROUP:
            if (on) {
                m.FadeOutSoundOnTransform(t.groupname, *on, t.timeToUseForFade);
            } else {
                m.FadeOutAllOfSound(t.groupname, t.timeToUseForFade);
            }
            break;
    }
}

}  // namespace

SFXGroupTrigger SFXGroupTrigger::Read(const engine::FieldReader& r, std::string_view key, Type fallbackType) {
    SFXGroupTrigger t;
    t.type = fallbackType;
    // A missing key gives a trigger with an empty group, which IsValid reports and Fire ignores.
    if (!r.Has(key)) return t;
    // A bare string sets only the group: "Bell" with fallback SFX becomes a play of "Bell" at
    // volume 1 under the sound-effect switch.
    if (r.json().at(key).is_string()) {
        t.groupname = r.Get<std::string>(key);
        return t;
    }
    const engine::FieldReader c = r.Child(key);
    c.Read("groupname", t.groupname);
    t.action = ReadAction(c, "action", SFXEventType::PLAY_GROUP);
    c.Read("playVolume", t.playVolume);
    c.Read("timeToUseForFade", t.timeToUseForFade);
    const int type = c.Get<int>("type", static_cast<int>(fallbackType));
    if (type < 0 || type > 1) c.Fail("type", "expected 0 (music) or 1 (sound effect)");
    t.type = static_cast<Type>(type);
    return t;
}

SFXEventType SFXGroupTrigger::ReadAction(const engine::FieldReader& r, std::string_view key,
                                         SFXEventType fallback) {
    const int action = r.Get<int>(key, static_cast<int>(fallback));
    // The range mirrors SFXEventType: 3 is a fade out and 4 is an error. A new action needs this
    // limit raised and a case in Act.
    if (action < 0 || action > 3) r.Fail(key, "expected 0..3 (play, pause, stop, fade out)");
    return static_cast<SFXEventType>(action);
}

bool SFXGroupTrigger::SwitchOn() const {
    return type == Type::Music ? SFXVolumeControl::MusicActive : SFXVolumeControl::SFXActive;
}

// Only a start waits for the switch. A stop, pause or fade always acts: a loop asked to end while the
// sound was off must not still be running when it comes back on.
bool SFXGroupTrigger::MayAct() const {
    return action != SFXEventType::PLAY_GROUP || SwitchOn();
}

void SFXGroupTrigger::Fire() const {
    if (!MayAct() || groupname.empty() || groupname == NONE) return;
    if (engine::AudioManager* m = engine::AudioManager::Instance()) Act(*this, *m, nullptr);
}

void SFXGroupTrigger::FireWithTransform(engine::Transform& transform) const {
    // The name goes through as it stands, so a caller that may hold "[None]" has to filter it
    // first.
    if (!MayAct()) return;
    if (engine::AudioManager* m = engine::AudioManager::Instance()) Act(*this, *m, &transform);
}

void SFXGroupTrigger::FireWithPlaybackTracking() {
    if (!MayAct()) return;
    engine::AudioManager* m = engine::AudioManager::Instance();
    if (!m) return;
    // These actions start no voice to follow. Tracking from an earlier play is not cancelled here;
    // it ends once its voice no longer plays.
    if (action != SFXEventType::PLAY_GROUP) return Act(*this, *m, nullptr);
    const engine::AudioManager::PlayResult result = m->PlaySound(groupname, playVolume);
    // Done even if the new play failed, so this trigger's handle never stands for more than one
    // tracking. The earlier voice itself is not stopped.
    CoroutineRunner::EndCoroutine(playHeadCoroutine);
    // Cleared before *this is copied below, so the routine's copy does not carry the ended handle.
    playHeadCoroutine = {};
    CoroutineRunner* runner = CoroutineRunner::instance();
    if (!runner || !result.played) return;
    playHeadCoroutine = engine::StartRoutine(*runner, TrackPlayHead(*this, result.voice));
}

}  // namespace sy
