/*
 * Turns round events into one verdict: counted trains lead to success, level completion to
 * failure, and quitting to a cancel. The subscriptions live in one set, which the base class has
 * cleared before it passes the verdict on.
 */
#include "tutorials/completion/tutorial_completion_criteria_deliver_x_trains.h"

#include "engine/assets/type_registry.h"
#include "round/scoring/level_stats.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialCompletionCriteriaDeliverXTrains);

void TutorialCompletionCriteriaDeliverXTrains::Read(const engine::FieldReader& r) {
    r.Read("trainsToDeliver", trainsToDeliver);
}

void TutorialCompletionCriteriaDeliverXTrains::StartCheckingForCriteria() {
    // The asset outlives a round, so an earlier attempt's count must not carry over.
    trainsDelivered = 0;
    if (TrainsRound* trains = round()) {
        watching_ +=
            trains->trains.OnTrainScoreCounted.Subscribe([this](Train& train, bool exitedSuccessfully) {
                if (!exitedSuccessfully || train.IsBoosted()) return;
                // With trainsToDeliver at 3, the third counted train raises 2 to 3 and reports
                // success.
                if (++trainsDelivered >= trainsToDeliver) ReportCriteria(true);
            });
    }
    if (LevelStats* stats = results()) {
        // Still being subscribed here means the target was not reached.
        watching_ += stats->OnLevelCompleted.Subscribe([this](LevelStats&) { ReportCriteria(false); });
        watching_ +=
            stats->OnLevelQuit.Subscribe([this](LevelStats&, LevelStats::FinishLevelReason) { Cancel(); });
    }
}

void TutorialCompletionCriteriaDeliverXTrains::StopCheckingForCriteria() {
    watching_.Clear();
}

}  // namespace sy
