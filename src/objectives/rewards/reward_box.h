#pragma once
// RewardBox: the box a reward container turns into on the reward window. It is picked, opens and gives
// the reward it holds at a point of the screen (where the reward's result appears), and pops.
// RewardResultModel: the shown reward: a card with the reward's description that animates out when the
// player clears it, then reports that it finished.
#include <memory>
#include <optional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "playerdata/records/tile_save_records.h"

namespace engine {
class Transform;
}
namespace sy::economy {
class RewardItem;
}

namespace sy::objectives {

class RewardResultModel;

class RewardBox : public engine::Behaviour {
  public:
    static inline engine::Event<> OnRewardBoxOpened;
    engine::Event<RewardBox&> OnSelectedReward;

    std::shared_ptr<economy::RewardItem> rewardInBox;
    float boxOpenAnimationTime = 1.0f;

    void PickBox() { picked_ = true; }
    /// Gives the reward at `tx` and puts its result there; the result, or none without a reward.
    RewardResultModel* OpenBoxAndCreateRewardAtPosition(engine::Transform& tx);
    void DoQuickFinish();
    void DisableInput() { inputEnabled_ = false; }
    bool picked() const { return picked_; }
    bool opened() const { return opened_; }
    bool popped() const { return popped_; }
    /// The player pressed the box.
    void HandlePointerPress();

  private:
    bool picked_ = false;
    bool opened_ = false;
    bool popped_ = false;
    bool inputEnabled_ = true;
};

class RewardResultModel : public engine::Behaviour {
  public:
    static constexpr float HIDE_DURATION = 0.25f;
    engine::Event<RewardResultModel&> OnFinishedAnimation;

    /// The value of the tile the reward revealed, when it gave tiles.
    std::optional<TileValue> tileValue;

    void ShowReward() { showing_ = true; }
    bool IsShowing() const { return showing_ && !finishing_; }
    /// Animates out, then raises OnFinishedAnimation.
    void Finish();

  protected:
    void Update() override;

  private:
    bool showing_ = false;
    bool finishing_ = false;
    float finishTime_ = 0.0f;
};

}  // namespace sy::objectives
