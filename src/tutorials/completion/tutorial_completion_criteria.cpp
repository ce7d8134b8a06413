/*
 * Keeps the listener list and the checking flag shared by the concrete criteria. A tutorial calls
 * SetRound, then StartListeningForCriteria, which calls the subclass's start hook; the subclass
 * later ends the check through ReportCriteria or Cancel. The flag pairs the start hook with one
 * stop hook, whichever path ends the check.
 */
#include "tutorials/completion/tutorial_completion_criteria.h"

#include <vector>

#include "round/scoring/level_stats.h"
#include "trains/trains_round.h"

namespace sy {

void TutorialCompletionCriteria::SetRound(TrainsRound* round, LevelStats* results) {
    round_ = round;
    results_ = results;
}

TrainsRound* TutorialCompletionCriteria::round() const {
    return round_.Get();
}

LevelStats* TutorialCompletionCriteria::results() const {
    return results_.Get();
}

void TutorialCompletionCriteria::StartListeningForCriteria(const void* listener,
                                                           ReportCallback criteriaCallback,
                                                           CancelCallback cancelledCallback) {
    // A listener starting again only swaps its callbacks: a criterion that is checking keeps its count.
    std::erase_if(listeners_, [listener](const Listener& l) { return l.owner == listener; });
    // Registered before the check starts, so a verdict reached inside StartCheckingForCriteria
    // would still get to this listener.
    listeners_.push_back({listener, onCriteriaReported_.Subscribe(std::move(criteriaCallback)),
                          onCriteriaCancelled_.Subscribe(std::move(cancelledCallback))});
    if (!isChecking_) {
        // Set before the hook runs: a report from inside it then finds the flag true and stops the
        // check.
        isChecking_ = true;
        StartCheckingForCriteria();
    }
}

void TutorialCompletionCriteria::StopListeningForCriteria(const void* listener) {
    std::erase_if(listeners_, [listener](const Listener& l) { return l.owner == listener; });
    if (isChecking_) {
        isChecking_ = false;
        StopCheckingForCriteria();
    }
}

// The flag falls before the callbacks run, so a listener that starts the criterion again from its
// callback begins a fresh check.
void TutorialCompletionCriteria::ReportCriteria(bool success) {
    if (isChecking_) {
        isChecking_ = false;
        StopCheckingForCriteria();
    }
    onCriteriaReported_.Invoke(success);
}

void TutorialCompletionCriteria::Cancel() {
    // A cancelled criterion has nothing left to watch, whether or not its listener stops it.
    if (isChecking_) {
        isChecking_ = false;
        StopCheckingForCriteria();
    }
    onCriteriaCancelled_.Invoke();
}

}  // namespace sy
