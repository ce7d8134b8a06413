/*
 * Holds the round through a Ref between SetRound and the action, so subclasses must null-check
 * round().
 */
#include "tutorials/completion/tutorial_completion_action.h"

#include "trains/trains_round.h"

namespace sy {

void TutorialCompletionAction::SetRound(TrainsRound* round) {
    round_ = round;
}

TrainsRound* TutorialCompletionAction::round() const {
    return round_.Get();
}

}  // namespace sy
