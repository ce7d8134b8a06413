/*
 * Translates game events into calls on the MusicController that shares its game object. Awake
 * subscribes to events that last for the listener's life, while each round's level and results
 * have their own sets, refilled by JoinRound and JoinRoundResults. It also picks the melody,
 * keeping it for a repeated city and changing it for a new one. RegisterMusicRoundPart hooks both
 * joins into the assembly of rounds.
 */
#include "presentation/audio/music/music_event_listener.h"

#include <algorithm>

#include "core/boot/loading_bar_display.h"
#include "core/boot/scenes.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "presentation/presentation_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "round/scoring/level_stats.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

// Looked up on each call and checked by every handler, so without a controller the events simply
// have no effect.
MusicController* MusicEventListener::Controller() const {
    // The sound library makes the listener beside the controller it tells.
    return gameObject().GetComponent<MusicController>();
}

void MusicEventListener::Awake() {
    const std::vector<GameMelody> all = MusicController::melodies();
    // The distribution includes both ends, hence size minus one: three melodies give an index from
    // 0 to 2.
    currentMelody = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random_)];
    events_ += WorldMapLocations::OnInitialised().Subscribe([this] { HandleMapInitialised(); });
    events_ += MapLocationCity::OnFadeIntoLocationTransition.Subscribe(
        [this](MapTileLocation&, float seconds) { HandleFadeIntoLocation(seconds); });
    events_ += WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe(
        // The listener outlives the map: it asks the map the location sits on.
        [this](MapTileLocation& location) {
            HandleNewLocationInNetwork(MapContext::IsEditing(MapContext::Of(location)));
        });
    events_ += LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes target) {
        // Stays -1 when there is no current engine to ask for the active scene.
        int leaving = -1;
        if (engine::Engine* e = engine::Engine::Current())
            leaving = e->scenes().GetActiveScene().buildIndex();
        HandlePreLoadScene(static_cast<int>(target), leaving);
    });
    events_ += SFXVolumeControl::OnUnmutedMusic.Subscribe([this] {
        // The round is read when the unmute happens, not when this handler is made, so it is the
        // one joined most recently.
        if (MusicController* c = Controller()) c->UnmuteMusic(round_.Get());
    });
}

// The handlers capture this listener, so all three sets must be emptied before it goes.
void MusicEventListener::OnDestroy() {
    events_.Clear();
    roundEvents_.Clear();
    resultsEvents_.Clear();
}

void MusicEventListener::JoinRound(RoundContext& round) {
    // Handlers of the previous round are dropped first, so two rounds cannot both start music. The
    // round is stored even if it has no level.
    roundEvents_.Clear();
    round_ = &round;
    RoundLevelController* level = round.level();
    if (!level) return;
    roundEvents_ +=
        level->OnLevelStartedAfterTutorial.Subscribe([this] { HandleLevelStartedAfterTutorial(); });
    roundEvents_ +=
        level->OnStartedTutorialBeforeLevel.Subscribe([this] { HandleStartedTutorialBeforeLevel(); });
}

void MusicEventListener::JoinRoundResults(LevelStats* results) {
    // Cleared before the null check, so joining with no results also ends listening to the old
    // ones.
    resultsEvents_.Clear();
    if (!results) return;
    resultsEvents_ += results->OnLevelCompleted.Subscribe([this](LevelStats& completed) {
        HandleLevelCompleted(completed.gameOverReason == EndGameReason::CRASHED_TRAINS);
    });
}

GameMelody MusicEventListener::ChooseMelody(const std::string& city) {
    // Replaying a city keeps its melody. If MELODYv1 played in one city and another name arrives,
    // the choice is between BASIC and MELODYv2, so a change of city always changes the melody.
    if (lastPlayedLocation == city) return currentMelody;
    lastPlayedLocation = city;
    std::vector<GameMelody> others;
    for (GameMelody m : MusicController::melodies())
        if (m != currentMelody) others.push_back(m);
    currentMelody = others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(random_)];
    return currentMelody;
}

void MusicEventListener::HandleMapInitialised() {
    if (MusicController* c = Controller()) c->StartMapMusic();
}

void MusicEventListener::HandleFadeIntoLocation(float fadeSeconds) {
    // Gone a little before the screen is black.
    if (MusicController* c = Controller()) c->FadeOutMapMusic(std::max(0.0f, fadeSeconds - 0.1f));
}

void MusicEventListener::HandleNewLocationInNetwork(bool editing) {
    // Locations that join the network outside edit mode get no sting.
    if (!editing) return;
    if (MusicController* c = Controller()) c->NewCitySting();
}

void MusicEventListener::HandleLevelStartedAfterTutorial() {
    // Stays empty when the round, its level or its city is missing; ChooseMelody then treats the
    // empty name like any other city name.
    std::string city;
    // The round that has just started (the music outlives every round).
    const RoundContext* round = round_.Get();
    if (const RoundLevelController* level = round ? round->level() : nullptr)
        if (const RoundCity* c = level->cityLocation()) city = c->name();
    const GameMelody melody = ChooseMelody(city);
    if (MusicController* c = Controller()) c->StartGameMusic(melody);
}

void MusicEventListener::HandleStartedTutorialBeforeLevel() {
    if (MusicController* c = Controller()) c->StartPreRoundTutorialMusic();
}

void MusicEventListener::HandleLevelCompleted(bool crashed) {
    MusicController* c = Controller();
    if (!c) return;
    // Only crashed trains count as a loss; every other end reason gets the win music.
    crashed ? c->StartScoreScreenLose() : c->StartScoreScreenWin();
}

void MusicEventListener::HandlePreLoadScene(int target, int leaving) {
    MusicController* c = Controller();
    if (!c) return;
    const int world = static_cast<int>(Scenes::World);
    // Loading World fades the round's music, even when World is also the scene being left. Leaving
    // World for another scene stops the map music at once.
    if (target == world) {
        c->FadeOutGameMusic();
    } else if (leaving == world) {
        c->StopMapMusic();
    }
    // Runs for every scene change, so a track still counting down cannot start in the next scene.
    c->StopAllDelayCoroutines();
}

// The music joins every assembled round first: it outlives the rounds and starts each round's melody (or the
// tutorial's music) when that round's level starts. The round's statistics follow once they are made: their
// end plays the score screen's music.
void RegisterMusicRoundPart() {
    RoundAssembly::RegisterPart("Music", RoundAssembly::ROUND_MUSIC, [](engine::GameObject& round) {
        for (MusicEventListener* music : engine::FindObjectsOfType<MusicEventListener>(true))
            music->JoinRound(RoundContext::On(round));
    });
    RoundAssembly::RegisterPart(
        "MusicResults", RoundAssembly::ROUND_MUSIC_RESULTS, [](engine::GameObject& round) {
            // The statistics are passed as a pointer, which may be null; JoinRoundResults accepts
            // that.
            for (MusicEventListener* music : engine::FindObjectsOfType<MusicEventListener>(true))
                music->JoinRoundResults(RoundContext::On(round).levelStats());
        });
}

}  // namespace sy
