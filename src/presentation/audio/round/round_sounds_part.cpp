// The round's sound joins every assembled round: the sound library (once, kept across scenes), the
// train, connection, round-event and effect sounds, the boost music, the buses stopped on leaving the scene,
// the designer-placed sound triggers of the round's template, and the listener on the round camera.
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/audio/library/kill_all_sfx_on_exit_scene.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/music/music_controller.h"
#include "presentation/audio/music/music_event_listener.h"
#include "presentation/audio/round/boost_activation_sfx.h"
#include "presentation/audio/round/round_effect_sfx.h"
#include "presentation/audio/round/round_event_sfx.h"
#include "presentation/audio/round/track_connection_sfx.h"
#include "presentation/audio/round/train_cargo_sfx.h"
#include "presentation/audio/round/train_entering_sfx.h"
#include "presentation/audio/round/train_sfx.h"
#include "presentation/presentation_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"

namespace sy {
namespace {

constexpr const char* TRIGGERS_TEMPLATE = "audio/RoundSoundTriggers";

void AddRoundSounds(engine::GameObject& round) {
    SFXLibrary* library = SFXLibrary::Ensure();
    if (!library || !library->settings) return;
    const SoundLibrarySettings& settings = *library->settings;

    engine::GameObject& go = engine::GameObject::Create("RoundSounds", &round.transform());
    go.SetActive(false);
    go.AddComponent<TrainSFX>().sounds = settings.train;
    go.AddComponent<TrackConnectionSFX>().sounds = settings.connection;
    go.AddComponent<TrainCargoSFX>().sounds = settings.cargo;
    go.AddComponent<TrainEnteringSFX>().destinationSFXs = settings.trainEntering;
    go.AddComponent<RoundEventSFX>().sounds = settings.round;
    go.AddComponent<RoundEffectSFX>();
    go.AddComponent<BoostActivationSFX>();
    go.AddComponent<KillAllSFXOnExitScene>().bussesToKill = settings.bussesToKillOnExitScene;
    go.SetActive(true);

    if (auto triggers = engine::Resources::Load<engine::Prefab>(TRIGGERS_TEMPLATE)) {
        engine::Instantiate(*triggers, &go.transform());
    } else {
        engine::Log::Error("No round sound triggers at '{0}': the round has no boosted-train sounds",
                           TRIGGERS_TEMPLATE);
    }

    if (engine::Transform* camera = round.transform().Find("RoundCamera"))
        RoundAssembly::EnsureInScene<engine::AudioListener>(camera->gameObject());

    // A library this round made (none was kept from the boot) brings the music after the music's own round
    // parts ran: it joins this round now.
    MusicController* music = library->music();
    if (MusicEventListener* listener = music ? music->GetComponent<MusicEventListener>() : nullptr) {
        RoundContext& context = RoundContext::On(round);
        if (listener->joinedRound() != &context) {
            listener->JoinRound(context);
            listener->JoinRoundResults(context.levelStats());
        }
    }
}

}  // namespace

void RegisterRoundSoundsPart() {
    RoundAssembly::RegisterPart("RoundSounds", RoundAssembly::ROUND_VIEW + 10, AddRoundSounds);
}

}  // namespace sy
