/*
 * Runs the music as a small state machine driven by play-head reports. A start method clears the
 * intro flags, raises its own, fires the intro and silences competing groups; HandlePlayHead later
 * swaps the flag for the looping track. Tracks go through PlayTrackNow, which honours the mute and
 * remembers the name for UnmuteMusic. One instance is kept in a static reference, and most audio
 * work is skipped when there is no audio manager.
 */
#include "presentation/audio/music/music_controller.h"

#include "engine/audio/audio_manager.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"

namespace sy {
namespace {

constexpr const char* MAP = "Music_Map";
constexpr const char* MAP_FADE = "Music_Map_Fade";
constexpr const char* SCORE = "Music_Score";
constexpr const char* BOOST = "Music_Gameplay_Boost";
constexpr const char* BOOST_LOOP = "SpeedBoost_Lp";
constexpr const char* MUSIC_GAMEPLAY_BUS = "GameplaySFX";
// The order matters: GetMusicForMelody picks entry 0 for BASIC, 1 for MELODYv1 and 2 for MELODYv2.
const char* const kMelodyTracks[] = {"Music_Gameplay_1", "Music_Gameplay_2", "Music_Gameplay_3"};

// May be null, so callers check the result before using it.
engine::AudioManager* Manager() {
    return engine::AudioManager::Instance();
}

}  // namespace

void MusicController::Configure(const MusicSettings& s) {
    mapMusicDelay = s.mapMusicDelay;
    mapIntro = s.mapIntro;
    gameMusicDelay = s.gameMusicDelay;
    gameIntro = s.gameIntro;
    scoreScreenMusicDelay = s.scoreScreenMusicDelay;
    scoreWinIntro = s.scoreWinIntro;
    scoreLoseIntro = s.scoreLoseIntro;
    portCleared = s.portCleared;
    newCityConnected = s.newCityConnected;
    objectiveComplete = s.objectiveComplete;
}

void MusicController::Awake() {
    // The first live controller wins, and a later one destroys its own game object before
    // subscribing, so play-head reports are not handled twice. A controller already marked for
    // destruction does not count, which lets its successor take over.
    if (MusicController* first = instance.Get(); first && first != this && !first->IsMarkedForDestroy()) {
        engine::Log::Error(first,
                           "Duplicate Music Controller created. Keeping the original, destroying the copy");
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    playHead_ = SFXGroupTrigger::OnPlayHeadChanged.Subscribe(
        [this](const SFXGroupTrigger& t, float seconds) { HandlePlayHead(t, seconds); });
}

void MusicController::OnDestroy() {
    playHead_.Reset();
    // A rejected duplicate also passes through here, so the reference is reset only by the
    // controller it points to.
    if (instance.Get() == this) instance.Reset();
}

std::string MusicController::GetMusicForMelody(GameMelody melody) {
    switch (melody) {
        case GameMelody::MELODYv1:
            return kMelodyTracks[1];
        case GameMelody::MELODYv2:
            return kMelodyTracks[2];
        default:
            return kMelodyTracks[0];
    }
}

// Each intro starter calls this before raising its own flag, so at most one hand-over is pending.
void MusicController::ClearFlags() {
    playIntroMusicAfterIntro = false;
    playGameIntroMusicAfterIntro = false;
    playScoreScreenWinAfterIntro = false;
    playScoreScreenLoseAfterIntro = false;
}

void MusicController::HandlePlayHead(const SFXGroupTrigger& trigger, float seconds) {
    // The flag is cleared before the track starts, making the hand-over happen once. With a delay
    // of 2.0, a report of 1.9 does nothing, 2.1 starts the track, and 2.2 finds the flag down.
    // Reports from other groups are ignored by name.
    if (playIntroMusicAfterIntro && trigger.groupname == mapIntro.groupname && seconds >= mapMusicDelay) {
        ClearFlags();
        StartTrackAfter(0.0f, MAP);
    }
    if (playGameIntroMusicAfterIntro && trigger.groupname == gameIntro.groupname &&
        seconds >= gameMusicDelay) {
        ClearFlags();
        StartTrackAfter(0.0f, GetMusicForMelody(melodyToPlay));
    }
    if (playScoreScreenWinAfterIntro && trigger.groupname == scoreWinIntro.groupname &&
        seconds >= scoreScreenMusicDelay) {
        ClearFlags();
        StartTrackAfter(0.0f, SCORE);
    }
    if (playScoreScreenLoseAfterIntro && trigger.groupname == scoreLoseIntro.groupname &&
        seconds >= scoreScreenMusicDelay) {
        ClearFlags();
        StartTrackAfter(0.0f, SCORE);
    }
}

void MusicController::PlayTrackNow(const std::string& track) {
    // While muted, only the latest request is kept; an earlier one is overwritten.
    if (!SFXVolumeControl::MusicActive) {
        musicToPlayWhenUnmuted = track;
        return;
    }
    engine::AudioManager* m = Manager();
    const bool played = !m || m->PlaySound(track, 1.0f).played;
    // A track that did start stays remembered too, so it can be brought back after a mute. One the
    // manager refused is forgotten; having no manager counts as played.
    musicToPlayWhenUnmuted = played ? track : std::string();
}

// Counts down only in frames where the controller is not paused. The track name is taken by value
// because the routine outlives the call that started it.
engine::Routine MusicController::DelayedStart(float delay, std::string track) {
    while (delay > 0.0f) {
        if (!isPaused) delay -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The handle is dropped before playing, so hasDelayedStart is already false when the track
    // begins.
    delayCoroutine_ = {};
    PlayTrackNow(track);
}

void MusicController::StartTrackAfter(float delay, const std::string& track) {
    // A new request replaces any pending one, so two delayed tracks cannot both start. A delay of
    // zero or less plays within this same call.
    StopAllDelayCoroutines();
    if (delay <= 0.0f) return PlayTrackNow(track);
    delayCoroutine_ = engine::StartRoutine(*this, DelayedStart(delay, track));
}

void MusicController::StopAllDelayCoroutines() {
    if (delayCoroutine_.IsSet()) engine::StopRoutine(delayCoroutine_);
    delayCoroutine_ = {};
}

engine::Routine MusicController::NextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}

void MusicController::StartMapMusic() {
    ClearFlags();
    engine::AudioManager* m = Manager();
    // The intro and bus reset happen only if map music is not already marked as playing; either
    // way the round and score groups are stopped below.
    if (!mapMusicPlaying) {
        playIntroMusicAfterIntro = true;
        mapIntro.FireWithPlaybackTracking();
        if (m) m->SetBusVolume(MUSIC_GAMEPLAY_BUS, 1.0f);
        mapMusicPlaying = true;
    }
    if (!m) return;
    for (const char* g : {SCORE, kMelodyTracks[0], kMelodyTracks[1], kMelodyTracks[2], BOOST, BOOST_LOOP})
        m->StopAllOfSound(g);
}

void MusicController::FadeOutMapMusic(float seconds) {
    if (engine::AudioManager* m = Manager()) {
        m->FadeOutAllOfSound(MAP, seconds);
        m->FadeOutAllOfSound(MAP_FADE, seconds);
    }
    // Lowering the flag lets the next StartMapMusic play its intro again.
    mapMusicPlaying = false;
}

void MusicController::StopMapMusic() {
    if (engine::AudioManager* m = Manager()) {
        m->StopAllOfSound(MAP);
        m->StopAllOfSound(MAP_FADE);
    }
}

void MusicController::StartPreRoundTutorialMusic() {
    engine::AudioManager* m = Manager();
    if (!m) return;
    // Plays the score group directly, with no intro and no hand-over. If music is off the request
    // is not remembered.
    if (SFXVolumeControl::MusicActive) m->PlaySound(SCORE, 1.0f);
    m->SetBusVolume(MUSIC_GAMEPLAY_BUS, 1.0f);
}

void MusicController::StartGameMusic(GameMelody melody) {
    ClearFlags();
    engine::AudioManager* m = Manager();
    if (m) {
        bool anyPlaying = false;
        for (const char* t : kMelodyTracks)
            anyPlaying = anyPlaying || m->IsSoundGroupPlaying(t);
        // A melody that is still loaded, such as a paused one, is resumed instead of restarted.
        // The requested melody is then ignored and melodyToPlay keeps its value.
        if (anyPlaying) {
            for (const char* t : kMelodyTracks)
                m->UnpauseSoundGroup(t);
            return;
        }
        for (const char* t : kMelodyTracks)
            m->StopAllOfSound(t);
    }
    mapMusicPlaying = false;
    if (m) {
        m->StopAllOfSound(SCORE);
        m->FadeOutAllOfSound(MAP, 0.1f);
        m->FadeOutAllOfSound(MAP_FADE, 0.1f);
    }
    // A delayed track still counting down would otherwise start over the round's intro.
    StopAllDelayCoroutines();
    // Stored now because the melody's track is chosen only at the hand-over, and again by
    // UnmuteMusic.
    melodyToPlay = melody;
    playGameIntroMusicAfterIntro = true;
    gameIntro.FireWithPlaybackTracking();
    if (m) m->SetBusVolume(MUSIC_GAMEPLAY_BUS, 1.0f);
}

void MusicController::FadeOutGameMusic() {
    // With the flags down, an intro still sounding can no longer bring in its loop after the fade.
    ClearFlags();
    if (engine::AudioManager* m = Manager()) {
        for (const char* g : {SCORE, kMelodyTracks[0], kMelodyTracks[1], kMelodyTracks[2], BOOST, BOOST_LOOP})
            m->FadeOutAllOfSound(g, 0.2f);
    }
}

void MusicController::StartScoreScreenWin() {
    ClearFlags();
    StopAllDelayCoroutines();
    playScoreScreenWinAfterIntro = true;
    scoreWinIntro.FireWithPlaybackTracking();
    if (engine::AudioManager* m = Manager()) {
        for (const char* t : kMelodyTracks)
            m->StopAllOfSound(t);
        // Silences the gameplay bus for the score screen. StartMapMusic, StartGameMusic and the
        // tutorial music set it back to full.
        m->SetBusVolume(MUSIC_GAMEPLAY_BUS, 0.0f);
    }
    // Only the win path records this time; a loss leaves the previous value.
    timeTriggeredWinMusic = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void MusicController::StartScoreScreenLose() {
    ClearFlags();
    StopAllDelayCoroutines();
    playScoreScreenLoseAfterIntro = true;
    scoreLoseIntro.FireWithPlaybackTracking();
    if (engine::AudioManager* m = Manager()) {
        for (const char* t : kMelodyTracks)
            m->StopAllOfSound(t);
        m->SetBusVolume(MUSIC_GAMEPLAY_BUS, 0.0f);
    }
}

void MusicController::StartScoreScreenStar() {
    ClearFlags();
    StartScoreScreenWin();
}

// Tries three sources in order: the round's melody, the remembered track, then the map's intro.
// The first that applies ends the search.
void MusicController::UnmuteMusic(const RoundContext* round) {
    // In a round (the music outlives every round) the round's music comes back.
    if (round && round->level()) {
        // Goes through StartGameMusic, so a melody still playing is unpaused and otherwise the
        // intro runs again. This routine is not held in delayCoroutine_, so StopAllDelayCoroutines
        // does not cancel it.
        engine::StartRoutine(*this, NextFrame([this] { StartGameMusic(melodyToPlay); }));
        return;
    }
    if (!musicToPlayWhenUnmuted.empty()) {
        if (engine::AudioManager* m = Manager()) m->PlaySound(musicToPlayWhenUnmuted, 1.0f);
        musicToPlayWhenUnmuted.clear();
        return;
    }
    if (mapMusicPlaying) {
        ClearFlags();
        engine::StartRoutine(*this, NextFrame([this] {
            // Raised after the wait, together with the intro, so the hand-over in HandlePlayHead
            // has its flag when reports arrive.
            playIntroMusicAfterIntro = true;
            mapIntro.FireWithPlaybackTracking();
        }));
    }
}

}  // namespace sy
