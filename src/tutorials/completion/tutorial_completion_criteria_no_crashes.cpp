/*
 * Fails at the first train collision and otherwise decides when the level completes. Both event
 * sources are optional, and with neither a round nor results nothing is subscribed, so no verdict
 * comes.
 */
#include "tutorials/completion/tutorial_completion_criteria_no_crashes.h"

#include "engine/assets/type_registry.h"
#include "round/scoring/level_stats.h"
#include "trains/crash/train_collision.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialCompletionCriteriaNoCrashes);

void TutorialCompletionCriteriaNoCrashes::StartCheckingForCriteria() {
    // The criterion is shared data outside any scene: it watches the round it was given.
    if (TrainsRound* trains = round())
        watching_ += trains->crashes.OnTrainCollision.Subscribe(
            [this](const TrainCollisionData&) { ReportCriteria(false); });
    if (LevelStats* stats = results()) {
        watching_ += stats->OnLevelCompleted.Subscribe([this](LevelStats& completed) {
            // Completion alone is not success: a level that ended with CRASHED_TRAINS fails here
            // too, which covers a check that had no round to watch for collisions.
            ReportCriteria(completed.gameOverReason != EndGameReason::CRASHED_TRAINS);
        });
        watching_ +=
            stats->OnLevelQuit.Subscribe([this](LevelStats&, LevelStats::FinishLevelReason) { Cancel(); });
    }
}

void TutorialCompletionCriteriaNoCrashes::StopCheckingForCriteria() {
    watching_.Clear();
}

}  // namespace sy
