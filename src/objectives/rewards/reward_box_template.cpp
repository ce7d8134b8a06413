/*
 * Reads a reward box's contents and colour from its data file and loads such templates by name,
 * both through the engine's resources.
 */
#include "objectives/rewards/reward_box_template.h"

#include "economy/shop/reward_item.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(RewardBoxTemplate);

void RewardBoxTemplate::Read(const engine::FieldReader& r) {
    const std::string path = r.Get<std::string>("rewardInBox");
    rewardInBox = engine::Resources::Load<economy::RewardItem>(path);
    if (!rewardInBox) r.Fail("rewardInBox", "\"" + path + "\" is not a reward item");
    // Colour may be left out, and the fallback equals the field's own initial value; the reward
    // has no fallback, so a path that loads nothing is reported.
    const auto c = r.Get<std::vector<float>>("colour", {0.8f, 0.6f, 0.3f, 1.0f});
    if (c.size() != 4) r.Fail("colour", "four numbers: red, green, blue, alpha");
    colour = engine::Color(c[0], c[1], c[2], c[3]);
}

std::shared_ptr<RewardBoxTemplate> RewardBoxTemplate::Find(const std::string& name) {
    return engine::Resources::Load<RewardBoxTemplate>(FOLDER + name);
}

}  // namespace sy::objectives
