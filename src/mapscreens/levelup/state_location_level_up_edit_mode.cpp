/*
 * Adds a list of blocking states to the level-up event: one active state is enough to refuse,
 * otherwise the base class decides.
 */
#include "mapscreens/levelup/state_location_level_up_edit_mode.h"

#include <string>

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(State_LocationLevelUpEditMode);

void State_LocationLevelUpEditMode::Read(const engine::FieldReader& r) {
    // Emptied first, so reading again replaces the list instead of doubling it.
    statesToBlock.clear();
    for (const std::string& name : r.Get<std::vector<std::string>>("statesToBlock", {}))
        statesToBlock.push_back(SimpleStateRef{name});
}

bool State_LocationLevelUpEditMode::ShouldShow() {
    for (const SimpleStateRef& ref : statesToBlock)
        if (ref.IsActive()) return false;
    return State_LocationLevelUp::ShouldShow();
}

}  // namespace sy
