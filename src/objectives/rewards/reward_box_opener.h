#pragma once
// RewardBoxOpener: opens one reward box at a time on the reward window: pulls it into focus (with a short
// slow motion), opens it after a delay, shows the reward after another and waits for the player to clear
// it. A tap during the opening skips the waits. Timeline with the defaults and no taps (game seconds): 0
// taken, 0.2 opens, 0.7 pops and the reward shows, 1.7 the box is gone; the reward stays until cleared.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "objectives/rewards/reward_box.h"
#include "playerdata/records/tile_save_records.h"

namespace engine {
class Transform;
}

namespace sy::objectives {

class RewardBox;
class RewardResultModel;

class RewardBoxOpener : public engine::Behaviour {
  public:
    struct SlomoSettings {
        float slomoTimeSpeed = 0.5f;
        float slomoInLength = 0.1f;
        float slomoDuration = 1.0f;
        float slomoOutLength = 0.5f;
        /// The time scale `elapsed` real seconds after the slow motion began.
        float TimeScaleAt(float elapsed) const;
        float Length() const { return slomoInLength + slomoDuration + slomoOutLength; }
    };

    static inline engine::Event<RewardBoxOpener&> OnRewardBoxStartOpening;
    static inline engine::Event<RewardBoxOpener&> OnRewardBoxCompleted;
    /// An opened box revealed a tile, of this value.
    static inline engine::Event<TileValue> OnRewardBoxOpenedTileType;

    engine::Ref<engine::Transform> containerFocusAttachPoint;
    engine::Ref<engine::Transform> rewardAttachPoint;
    float durationToAttach = 0.5f;
    float openBoxDelay = 0.2f;
    float showRewardDelay = 0.5f;
    bool doSlowMotion = true;
    SlomoSettings slomotionOnClick;

    void TakeBoxAndOpen(RewardBox& box);
    bool HasBoxToOpen() const { return rewardBox_.Get() != nullptr; }
    bool IsShowingReward() const;
    void ClearReward();
    void OpenQuick() { hurryOpenBox_ = true; }
    RewardResultModel* showingResult() const { return showingResult_.Get(); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    enum class Step { Idle, WaitToOpen, WaitToShow, Popped };
    void HandleOnFinishedAnimation(RewardResultModel& result);
    /// Counts a wait down in game time; done at once when hurried.
    bool Waited(float& remaining);
    void UpdateSlowMotion();

    engine::Ref<RewardBox> rewardBox_;
    engine::Ref<RewardResultModel> showingResult_;
    engine::Subscription resultFinished_;
    Step step_ = Step::Idle;
    float remaining_ = 0.0f;
    bool hurryOpenBox_ = false;
    float attachElapsed_ = 0.0f;
    engine::Vector3 attachFrom_;
    bool slomoRunning_ = false;
    float slomoElapsed_ = 0.0f;
};

}  // namespace sy::objectives
