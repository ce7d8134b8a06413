/*
 * Counts into two tallies from the round's events: a crash and a wrong exit both land in
 * failCount.
 */
#include "tutorials/runner/tutorial_train_counter.h"

namespace sy {

TutorialTrainCounter::TutorialTrainCounter(ITutorialRound& round) {
    events_ += round.SubscribeTrainExited([this](bool onTarget) {
        if (onTarget) {
            ++successCount;
        } else {
            ++failCount;
        }
    });
    events_ += round.SubscribeTrainCrashed([this] { ++failCount; });
}

}  // namespace sy
