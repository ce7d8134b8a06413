#pragma once
// SFXLibrary: sets up the game's sound once and keeps it across scene loads: the audio manager with the
// sound bank, the volume control and the music controller (which it owns when it made it). It pauses,
// resumes, mutes and unmutes all sound, and no scene starts with its sound paused. The boot's persistent
// objects hold one from the start (authored: {"type": "SFXLibrary", "settings": "audio/sound_library"}); a
// round or a test assembled without the boot makes one on demand.
#include <memory>
#include <string>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "presentation/audio/library/sound_library_settings.h"

namespace engine {
class FieldReader;
}

namespace sy {

class MusicController;

class SFXLibrary : public SingletonBehaviour<SFXLibrary> {
  public:
    static constexpr const char* SETTINGS = "audio/sound_library";

    /// Where the settings are loaded from when none were given.
    std::string settingsPath = SETTINGS;
    std::shared_ptr<const SoundLibrarySettings> settings;

    SFXLibrary() = default;
    /// A copy (a template instantiated) has the settings and none of the subscriptions.
    SFXLibrary(const SFXLibrary& other)
        : SingletonBehaviour(other), settingsPath(other.settingsPath), settings(other.settings) {}

    static inline bool isPaused = false;
    static inline engine::Event<> OnSFXLibraryInitialised;

    /// The live library, else a new one kept across scene loads with its volume control, set up from
    /// `settings` (the shipped settings when null). Null when there are no settings to load.
    static SFXLibrary* Ensure(std::shared_ptr<const SoundLibrarySettings> settings = nullptr);

    static void PauseAllSounds();
    static void UnpauseAllSounds();
    static void Mute();
    static void Unmute();
    /// Back to the start of a run; for tests.
    static void ResetStatics();

    /// The music controller this library made (with its event listener on the same object); null when
    /// another one was already playing as it woke, or once it is gone.
    MusicController* music() const;

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet events_;
    engine::Ref<MusicController> music_;
};

}  // namespace sy
