#pragma once
// LevelControllerLookup: the round's trains and tracks as the touch lookups read them — the level
// controller's live trains, each measured through its TrainControllerInputHandler, and its tracks. The
// round's input part sets it on the round's context as the round's RoundLookupLevel.
#include <vector>

#include "engine/object/component.h"
#include "round/input/level_game_input.h"
#include "round/level/level_controller_utils.h"

namespace sy {

class LevelControllerLookup : public engine::Behaviour, public RoundLookupLevel, public LookupLevel {
  public:
    // RoundLookupLevel.
    const LookupLevel& lookupLevel() const override { return *this; }

    // LookupLevel: empty without a level controller.
    std::vector<LookupTrain*> trains() const override;
    std::vector<Track*> tracks() const override;
};

}  // namespace sy
