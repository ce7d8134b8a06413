// The desktop's start path of the automated player: with --autoplay the player starts once the first scene
// has loaded, the run's summary joins each round as it is built, and it is printed as one JSON line when
// the game quits.
#include <cstdio>
#include <memory>

#include "autoplay/auto_play_summary.h"
#include "autoplay/auto_player_runner.h"
#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"

namespace sy {
namespace {

std::unique_ptr<AutoPlaySummary>& Summary() {
    static std::unique_ptr<AutoPlaySummary> summary;
    return summary;
}

[[maybe_unused]] const bool kRegisteredAutoPlayStart =
    engine::Application::RegisterAfterSceneLoad([](engine::Engine&) {
        if (!engine::Application::commandLine().autoplay) return;
        Summary() = std::make_unique<AutoPlaySummary>();
        AutoPlayerRunner::StartAutoPlayer();
        static engine::Subscription quitting;
        quitting = engine::Application::quitting().Subscribe([] {
            if (!Summary()) return;
            std::printf("%s\n", Summary()->ToJson().c_str());
            std::fflush(stdout);
            Summary().reset();
        });
    });

void JoinAutoPlaySummaryToRound(engine::GameObject& round) {
    if (!Summary()) return;
    if (RoundLevelController* level = RoundContext::On(round).level()) Summary()->JoinRound(*level);
}

}  // namespace

void RegisterAutoPlaySummaryPart() {
    RoundAssembly::RegisterPart("AutoPlaySummary", RoundAssembly::ROUND_AUTOPLAY_SUMMARY,
                                JoinAutoPlaySummaryToRound);
}

}  // namespace sy
