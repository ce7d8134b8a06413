#pragma once
// State_LocationLevelUpEditMode: the level-up map event that also waits while any of its blocking states is
// active (a trade, a bridge confirmation or a port's connections over the edit mode), so a level-up never
// starts under one of those windows; it is asked again when the map's queue next runs.
//
// Fields (World scene): "statesToBlock" (state names).
#include <vector>

#include "engine/assets/field_reader.h"
#include "mapscreens/levelup/state_location_level_up.h"
#include "ui/windows/state_manager.h"

namespace sy {

class State_LocationLevelUpEditMode : public State_LocationLevelUp {
  public:
    std::vector<SimpleStateRef> statesToBlock;

    void Read(const engine::FieldReader& r);
    bool ShouldShow() override;
};

}  // namespace sy
