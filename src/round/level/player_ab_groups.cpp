/*
 * Wraps the group number in a temporary ABGroupTest and returns that test's verdict.
 */
#include "round/level/player_ab_groups.h"

#include "playerdata/ab/ab_testing_controller.h"

namespace sy {

bool PlayerABGroups::IsGroupEnabled(int group, bool enableWhenInHigherGroup) const {
    return ABGroupTest{static_cast<ABGroup>(group), enableWhenInHigherGroup}.IsEnabled();
}

}  // namespace sy
