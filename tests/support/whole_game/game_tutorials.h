#pragma once
// The tutorials and the round-to-map hand-over the round parts of a whole-game test binary were registered
// with (as the game's assembly holds one of each for the run): the fixtures hand the same to the boot's
// round flow and the map's assembly, so the map and the rounds of a test share the runners' state and what
// a round leaves for the next map as they do in the game.
#include "tiles/round_to_map_handover.h"
#include "tutorials/links/tutorials_round_link.h"

namespace testing_support {

sy::TutorialsRoundLink& GameTutorials();
sy::RoundToMapHandover& GameRoundToMap();

}  // namespace testing_support
