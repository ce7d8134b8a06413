#pragma once
// The tutorials the round parts of a whole-game test binary were registered with (as the game's assembly
// holds one for the run): the fixtures hand the same to the boot's round flow and the map's assembly, so
// the map and the rounds of a test share the runners' state as they do in the game.
#include "tutorials/links/tutorials_round_link.h"

namespace testing_support {

sy::TutorialsRoundLink& GameTutorials();

}  // namespace testing_support
