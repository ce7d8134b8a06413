// The objectives join every assembled round first: they outlive the rounds and listen to each round's trains
// from the moment it is built, before anything the round makes listens to them, so they hear every train
// event ahead of the round's own services (as they always have). The round's results (its statistics'
// beginning, end and quitting) are handed to them once the statistics are made.
#include "objectives/objectives_round_part.h"

#include "engine/object/game_object.h"
#include "objectives/objective_system_manager.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/states/game_state_manager.h"
#include "trains/trains_round.h"

namespace sy::objectives {
namespace {

void JoinObjectivesToRound(engine::GameObject& round) {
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
