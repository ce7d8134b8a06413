/*
 * Ties the summary of an automated run to the game's life: it is made at the start, joined to
 * rounds by a registered round part, and printed at quit. The summary pointer doubles as the sign
 * that a run is under way, so without it joining and printing do nothing.
 */
#include "autoplay/auto_play_boot.h"

#include <cstdio>

#include "autoplay/auto_player_runner.h"
#include "engine/app/application.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"

namespace sy {

void AutoPlayBoot::StartIfAsked() {
    if (!engine::Application::commandLine().autoplay) return;
    summary_ = std::make_unique<AutoPlaySummary>();
    AutoPlayerRunner::StartAutoPlayer();
    quitting_ = engine::Application::quitting().Subscribe([this] {
        if (!summary_) return;
        std::printf("%s\n", summary_->ToJson().c_str());
        std::fflush(stdout);
        // Dropping it after printing keeps a second quit event from printing again.
        summary_.reset();
    });
}

void AutoPlayBoot::JoinRound(RoundLevelController& level) {
    if (summary_) summary_->JoinRound(level);
}

void RegisterAutoPlaySummaryPart(AutoPlayBoot* boot) {
    RoundAssembly::RegisterPart("AutoPlaySummary", RoundAssembly::ROUND_AUTOPLAY_SUMMARY,
                                [boot](engine::GameObject& round) {
                                    if (!boot) return;
                                    if (RoundLevelController* level = RoundContext::On(round).level())
                                        boot->JoinRound(*level);
                                });
}

}  // namespace sy
