// The objectives join every assembled round first: they outlive the rounds and listen to each round's trains
// from the moment it is built, before anything the round makes listens to them, so they hear every train
// event ahead of the round's own services (as they always have). The round's results (its statistics'
// beginning, end and quitting) are handed to them once the statistics are made.
#include "objectives/objectives_round_part.h"

#include "engine/object/game_object.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "trains/trains_round.h"
#include "worldmap/city_location.h"

namespace sy::objectives {
namespace {

/// The round plays its city's crash objective: the city's first home objective is one and is not a
/// single attempt about to close. Asked as the round enters play.
bool PlaysCrashObjective() {
    const ObjectiveSystemManager* objectives = ObjectiveSystemManager::instance();
    if (!objectives || !ObjectiveSystemManager::IsInitialised()) return false;
    const auto* city =
        dynamic_cast<const CityLocation*>(LevelController::StaticLaunchConfiguration().CityLocation().get());
    const CityObjective* objective = city ? objectives->GetHighestPriorityHomeCityObjective(*city) : nullptr;
    return objective && objective->data().IsCrashObjective() &&
           !objectives->ShouldCloseSingleAttemptObjective(*objective);
}

void JoinObjectivesToRound(engine::GameObject& round) {
    RoundContext::On(round).SetCrashObjectiveRule(PlaysCrashObjective);
    if (ObjectiveSystemManager* objectives = ObjectiveSystemManager::instance()) {
        RoundContext& context = RoundContext::On(round);
        objectives->JoinRound(context.trains());
        if (GameStateManager* states = context.states()) objectives->JoinRoundStates(*states);
    }
}

void JoinObjectivesToRoundResults(engine::GameObject& round) {
    if (ObjectiveSystemManager* objectives = ObjectiveSystemManager::instance())
        objectives->JoinRoundResults(RoundContext::On(round).levelStats());
}

}  // namespace

void RegisterObjectivesRoundParts() {
    RoundAssembly::RegisterPart("RoundObjectives", RoundAssembly::ROUND_OBJECTIVES, JoinObjectivesToRound);
    RoundAssembly::RegisterPart("RoundObjectivesResults", RoundAssembly::ROUND_OBJECTIVES_RESULTS,
                                JoinObjectivesToRoundResults);
}

}  // namespace sy::objectives
