/*
 * Reads the description key and icon for derived reward assets, which call it from their own Read.
 */
#include "economy/shop/reward_item.h"

#include "engine/assets/field_reader.h"

namespace sy::economy {

void RewardItem::ReadDescription(const engine::FieldReader& r) {
    r.Read("rewardDescription", rewardDescription);
    r.Read("icon", icon);
}

}  // namespace sy::economy
