#include "autoplay/auto_play_boot.h"

#include <cstdio>

#include "autoplay/auto_player_runner.h"
#include "engine/app/application.h"

namespace sy {

void AutoPlayBoot::StartIfAsked() {
    if (!engine::Application::commandLine().autoplay) return;
    summary_ = std::make_unique<AutoPlaySummary>();
    AutoPlayerRunner::StartAutoPlayer();
    quitting_ = engine::Application::quitting().Subscribe([this] {
        if (!summary_) return;
        std::printf("%s\n", summary_->ToJson().c_str());
        std::fflush(stdout);
        summary_.reset();
    });
}

}  // namespace sy
