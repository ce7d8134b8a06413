/*
 * Builds the sound objects that outlive scene loads from one settings asset, and passes pause and
 * mute requests on to them. Ensure fills an inactive object and then activates it; Awake loads
 * missing settings, makes the audio manager and the music controller if there are none, applies
 * the stored volumes again and announces that sound is ready. The order matters, because a volume
 * control that wakes without a manager holds its mutes back until that announcement. The pause
 * flag is static, so it does not depend on one library staying alive.
 */
#include "presentation/audio/library/sfx_library.h"

#include "core/boot/loading_bar_display.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "presentation/audio/music/music_controller.h"
#include "presentation/audio/music/music_event_listener.h"

namespace sy {

SY_REGISTER_COMPONENT(SFXLibrary);

namespace {

// With no current engine there is no scene list to ask, and the object stays an ordinary one.
void KeepAcrossLoads(engine::GameObject& go) {
    if (engine::Engine* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(go);
}

// The shipped (or authored) settings; null, logged, when there are none.
std::shared_ptr<const SoundLibrarySettings> LoadSettings(const std::string& path) {
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("No sound settings at {0}: the game stays silent", path);
        return nullptr;
    }
    return engine::Resources::Load<SoundLibrarySettings>(path);
}

void ConfigureControl(SFXVolumeControl& control, const SoundLibrarySettings& settings) {
    control.sfxBusses = settings.sfxBusses;
    control.musicBusses = settings.musicBusses;
}

}  // namespace

void SFXLibrary::Read(const engine::FieldReader& r) {
    r.Read("settings", settingsPath);
}

SFXLibrary* SFXLibrary::Ensure(std::shared_ptr<const SoundLibrarySettings> settings) {
    // A live library wins: the settings passed in are then ignored, not merged.
    if (IsNotDestroyed()) return instance();
    if (!settings) {
        settings = LoadSettings(SETTINGS);
        if (!settings) return nullptr;
    }
    // Made inactive, so every part is configured before it wakes.
    engine::GameObject& go = engine::GameObject::Create("SFXLibrary");
    go.SetActive(false);
    // Awake looks for this control on the object and, finding it, does not add a second one.
    ConfigureControl(go.AddComponent<SFXVolumeControl>(), *settings);
    auto& library = go.AddComponent<SFXLibrary>();
    // Given before activation, so Awake uses these and does not load from settingsPath.
    library.settings = settings;
    KeepAcrossLoads(go);
    go.SetActive(true);
    return &library;
}

void SFXLibrary::Awake() {
    SingletonBehaviour::Awake();
    // A second library stops here, before it can make objects, announce anything or subscribe.
    if (instance() != this) return;
    if (!settings) settings = LoadSettings(settingsPath);
    if (!settings) return;
    // Placed on its own (the boot's persistent objects), the library brings its volume control, which
    // wakes first: its mutes wait for the library's announcement below.
    if (!gameObject().GetComponent<SFXVolumeControl>())
        ConfigureControl(gameObject().AddComponent<SFXVolumeControl>(), *settings);
    if (!engine::AudioManager::Exists()) {
        engine::GameObject& go = engine::GameObject::Create("AudioManager");
        auto& manager = go.AddComponent<engine::AudioManager>();
        // The manager is kept even when its bank fails to load, so mixer levels and bus mutes
        // still have something to act on.
        if (auto bank = engine::Resources::Load<engine::SoundBank>(settings->bank)) {
            manager.SetBank(bank);
        } else {
            engine::Log::Error("Sound bank {0} could not be loaded: no sound groups", settings->bank);
        }
        KeepAcrossLoads(go);
    }
    if (!MusicController::instance.Get()) {
        engine::GameObject& go = engine::GameObject::Create("MusicController");
        // Inactive until configured, so the controller and its listener do not wake with empty
        // settings.
        go.SetActive(false);
        MusicController& music = go.AddComponent<MusicController>();
        music.Configure(settings->music);
        music_ = &music;
        go.AddComponent<MusicEventListener>();
        KeepAcrossLoads(go);
        go.SetActive(true);
    }
    // The volume control woke first; with the manager there now, the mixer and the mutes follow it.
    if (SFXVolumeControl* control = SFXVolumeControl::instance()) {
        // Each volume is set to its own stored value for the sake of the mixer write and the mute
        // that go with the call.
        control->SetSFXVolume(control->SFXVolume());
        control->SetMusicVolume(control->MusicVolume());
    }
    OnSFXLibraryInitialised.Invoke();
    // The handler touches static members only, so it captures no library.
    events_ += LoadingBarDisplay::OnPreLoadScene.Subscribe([](Scenes) {
        if (isPaused) UnpauseAllSounds();
    });
}

MusicController* SFXLibrary::music() const {
    return music_.Get();
}

void SFXLibrary::OnDestroy() {
    events_.Clear();
    SingletonBehaviour::OnDestroy();
}

void SFXLibrary::PauseAllSounds() {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->PauseEverything();
    if (MusicController* c = MusicController::instance.Get()) c->PauseMusic();
    // Set even when there was neither a manager nor a controller to pause: the flag records the
    // request, and the scene-load handler tests it.
    isPaused = true;
}

void SFXLibrary::UnpauseAllSounds() {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->UnpauseEverything();
    if (MusicController* c = MusicController::instance.Get()) c->UnpauseMusic();
    isPaused = false;
}

// Acts on the manager as a whole; the volume control's switches and the stored volumes do not
// change.
void SFXLibrary::Mute() {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->MuteEverything();
}

void SFXLibrary::Unmute() {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->UnmuteEverything();
}

void SFXLibrary::ResetStatics() {
    isPaused = false;
    // This also drops any mute that a volume control still has waiting on the announcement.
    OnSFXLibraryInitialised.Clear();
}

}  // namespace sy
