#pragma once
// MusicController: plays and stops the game's music. Each piece starts with an intro played with
// play-head tracking; once the intro's position passes the piece's delay the looping track takes over.
// Music that cannot play while music is off is remembered and started when music is unmuted.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "presentation/audio/library/sound_library_settings.h"

namespace sy {

class RoundContext;

enum class GameMelody { BASIC = 0, MELODYv1 = 1, MELODYv2 = 2 };

class MusicController : public engine::Behaviour {
  public:
    static inline engine::Ref<MusicController> instance;
    static inline float timeTriggeredWinMusic = 0.0f;

    // Authored.
    float mapMusicDelay = 0.0f;
    SFXGroupTrigger mapIntro;
    float gameMusicDelay = 0.0f;
    SFXGroupTrigger gameIntro;
    float scoreScreenMusicDelay = 0.0f;
    SFXGroupTrigger scoreWinIntro, scoreLoseIntro;
    SFXGroupTrigger portCleared, newCityConnected, objectiveComplete;
    void Configure(const MusicSettings& s);

    // State.
    std::string musicToPlayWhenUnmuted;
    bool mapMusicPlaying = false;
    bool isPaused = false;
    bool playIntroMusicAfterIntro = false;
    bool playGameIntroMusicAfterIntro = false;
    bool playScoreScreenWinAfterIntro = false;
    bool playScoreScreenLoseAfterIntro = false;
    GameMelody melodyToPlay = GameMelody::BASIC;

    void Awake() override;
    void OnDestroy() override;

    void StartMapMusic();
    void FadeOutMapMusic(float seconds);
    void StopMapMusic();
    void StartPreRoundTutorialMusic();
    void StartGameMusic(GameMelody melody);
    void FadeOutGameMusic();
    void StartScoreScreenWin();
    void StartScoreScreenLose();
    void StartScoreScreenStar();
    /// Brings the music back after a mute: in `round` (null: none) the round's melody, else what was to
    /// play or the map's music.
    void UnmuteMusic(const RoundContext* round);
    void PauseMusic() { isPaused = true; }
    void UnpauseMusic() { isPaused = false; }
    void ObjectiveCompleteSting() { objectiveComplete.Fire(); }
    void PortClearedSting() { portCleared.Fire(); }
    void NewCitySting() { newCityConnected.Fire(); }
    void StopAllDelayCoroutines();

    static std::string GetMusicForMelody(GameMelody melody);
    static std::vector<GameMelody> melodies() {
        return {GameMelody::BASIC, GameMelody::MELODYv1, GameMelody::MELODYv2};
    }

    /// The intro hand-over, on each play-head report.
    void HandlePlayHead(const SFXGroupTrigger& trigger, float seconds);
    bool hasDelayedStart() const { return delayCoroutine_.IsSet(); }

  private:
    void ClearFlags();
    void StartTrackAfter(float delay, const std::string& track);
    void PlayTrackNow(const std::string& track);
    engine::Routine DelayedStart(float delay, std::string track);
    engine::Routine NextFrame(std::function<void()> action);

    engine::RoutineHandle delayCoroutine_;
    engine::Subscription playHead_;
};

}  // namespace sy
