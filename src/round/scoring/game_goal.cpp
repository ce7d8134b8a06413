/*
 * Counts successful, unboosted train exits towards a delivery goal and announces each one on the
 * round the goal belongs to. Counting begins only once SetupGoal has subscribed to the trains'
 * score event; whoever tracks the goal then polls the total through CheckIfGoalIsMet.
 */
#include "round/scoring/game_goal.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(GameGoalDeliverXTrains);

void GameGoal::TriggerOnProgressChanged(GameGoal& goal) {
    RoundContext* round = RoundContext::Of(goal);
    if (round && round->goals().OnProgressChanged.HasSubscribers())
        round->goals().OnProgressChanged.Invoke(goal);
}

void GameGoalDeliverXTrains::Read(const engine::FieldReader& r) {
    r.Read("trainsToDeliver", trainsToDeliver);
}

void GameGoalDeliverXTrains::SetupGoal() {
    trainScoreCounted_ = TrainsRound::Of(*this).trains.OnTrainScoreCounted.Subscribe(
        [this](Train& train, bool success) { HandleOnTrainScoreCounted(train, success); });
}

void GameGoalDeliverXTrains::HandleOnTrainScoreCounted(Train& train, bool exitedSuccessfully) {
    // A boosted train reached its exit with help; only trains the player brought home count.
    if (!exitedSuccessfully || train.IsBoosted()) return;
    ++trainsDelivered;
    // The count is raised first, so a listener that reads progressMade() sees the new total.
    TriggerOnProgressChanged(*this);
}

}  // namespace sy
