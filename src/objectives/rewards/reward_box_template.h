#pragma once
// RewardBoxTemplate (data/objectives/boxes/<name>.json): the box a reward container turns into when it is
// opened, found by the container's box name: the reward it holds and its colour.
#include <memory>
#include <string>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"

namespace sy::economy {
class RewardItem;
}

namespace sy::objectives {

class RewardBoxTemplate : public engine::DataAsset {
  public:
    static constexpr const char* FOLDER = "objectives/boxes/";

    std::shared_ptr<economy::RewardItem> rewardInBox;
    engine::Color colour{0.8f, 0.6f, 0.3f, 1.0f};

    void Read(const engine::FieldReader& r) override;
    /// The template of the box `name`; null (logged once) when there is none.
    static std::shared_ptr<RewardBoxTemplate> Find(const std::string& name);
};

}  // namespace sy::objectives
