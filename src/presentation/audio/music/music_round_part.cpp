// The music outlives every round: each assembled round is handed to its listener twice as it is put together.
// First, ahead of anything the round makes, its level, whose start plays the round's melody (or the
// tutorial's music); then, after the round's statistics exist, its results, whose end plays the score
// screen's music.
#include "engine/object/game_object.h"
#include "presentation/audio/music/music_controller.h"
#include "presentation/audio/music/music_event_listener.h"
#include "presentation/presentation_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"

namespace sy {
namespace {

MusicEventListener* RoundMusicListener() {
    MusicController* controller = MusicController::instance.Get();
    return controller ? controller->GetComponent<MusicEventListener>() : nullptr;
}

}  // namespace

void RegisterMusicRoundPart() {
    RoundAssembly::RegisterPart("Music", RoundAssembly::ROUND_MUSIC, [](engine::GameObject& round) {
        if (MusicEventListener* listener = RoundMusicListener()) listener->JoinRound(RoundContext::On(round));
    });
}

void RegisterRoundMusicResultsPart() {
    RoundAssembly::RegisterPart("RoundMusic", RoundAssembly::ROUND_MUSIC_RESULTS,
                                [](engine::GameObject& round) {
                                    if (MusicEventListener* listener = RoundMusicListener())
                                        listener->JoinRoundResults(RoundContext::On(round));
                                });
}

}  // namespace sy
