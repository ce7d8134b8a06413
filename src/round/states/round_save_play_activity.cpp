/*
 * Builds the two answers once, as function statics bound by reference to the states' flags, so
 * repeated calls hand the progression the same objects and a flag change needs no new call.
 */
#include "round/states/round_save_play_activity.h"

#include "playerdata/player_progression.h"
#include "round/states/state_game.h"
#include "round/states/state_game_tutorial.h"

namespace sy {

void RoundSavePlayActivity::Install() {
    static const RoundSavePlayActivity round(StateGame::IsGameCurrentlyPlaying);
    static const RoundSavePlayActivity tutorial(StateGameTutorial::IsCurrentlyPlaying);
    if (!PlayerProgression::IsInitialised()) return;
    PlayerProgression* progression = PlayerProgression::instance();
    progression->SetRoundActivity(&round);
    progression->SetTutorialActivity(&tutorial);
}

}  // namespace sy
