// The music outlives every round: each assembled round is handed to its listener when it is put together
// (after the round's statistics, whose end it plays the score screen's music for).
#include "engine/object/game_object.h"
#include "presentation/audio/music/music_controller.h"
#include "presentation/audio/music/music_event_listener.h"
#include "presentation/presentation_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"

namespace sy {
namespace {

void JoinMusicToRound(engine::GameObject& round) {
    MusicController* controller = MusicController::instance.Get();
    if (MusicEventListener* listener = controller ? controller->GetComponent<MusicEventListener>() : nullptr)
        listener->JoinRound(RoundContext::On(round));
}

}  // namespace

void RegisterRoundMusicPart() {
    RoundAssembly::RegisterPart("RoundMusic", RoundAssembly::ROUND_MUSIC, JoinMusicToRound);
}

}  // namespace sy
