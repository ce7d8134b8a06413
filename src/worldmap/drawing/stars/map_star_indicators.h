#pragma once
// MapStarIndicators: the row of stars over a city's name, one per level. Folded, it shows the earned
// stars side by side (the others wait, hidden, on the last earned one); when the city is focused the row
// opens into large selectable stars, the difficulty bubble scales in over the chosen one, and the stars of
// completed levels hand out their unclaimed rewards one after another. While rewards are being handed out
// (on any city) the waiting count is above zero and the map's screens hold back playing and the camera.
//
// An objective that fixes the difficulty hides the row (HideAllStars) until ShowAllStars; the edit mode
// hides it while the map is edited.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace sy {

class CityLocation;
class MapStarTouchSelector;
class StarRowDifficulty;

class MapStarIndicators : public engine::Behaviour {
  public:
    /// What the rewards of star levels need from the layers that own rewards.
    struct RewardServices {
        /// The object that shows the reward of that level on its star (a coin, a reward box); null: none.
        std::function<engine::GameObject*(const CityLocation&, int level)> makeRewardObject;
        /// Hands the reward of that level to the player; false when it could not be given.
        std::function<bool(const CityLocation&, int level, MapStarTouchSelector& star)> claim;
    };
    static inline RewardServices rewardServices;

    engine::Vector3 spacing{1.214f, 0.0f, 0.0f};
    engine::Vector3 focusedScale{1.0f};
    float duration = 0.3f;
    engine::EaseType easing = engine::EaseType::BackOut;
    float rewardBaseDelay = 1.0f;
    float rewardDelayPerLevel = 0.5f;
    engine::Ref<StarRowDifficulty> difficultyIndicator;

    /// Builds the row for the city (once) with `achieved` levels complete, then refreshes its meshes and
    /// chosen level.
    void ShowStars(int achieved, std::shared_ptr<const CityLocation> city);
    void SetFocused();
    void ClearFocus();
    void HideAllStars();
    void ShowAllStars();
    void SetVisible(bool visible);
    void UpdateMeshes();
    void UpdateSelectedLevel(int level);
    /// A star was tapped: its level becomes the city's chosen difficulty, unless the city's current
    /// objective needs a harder one (MapLocationBase::OnLowerDifficultyBlockedByObjective is raised with
    /// that level). Choosing level 2 while the chosen level is below 3 chooses 3.
    void SelectedNewStar(int level);
    void CheckToClaimStarRewardLevels();

    bool IsFocused() const { return isFocused_; }
    bool IsHiddenForCrashMode() const { return hiddenForCrashMode_; }
    bool IsVisibleOverCity() const { return !createdStars_.empty() && !hiddenForCrashMode_; }
    int GetVisibleStarCount() const;
    std::vector<MapStarTouchSelector*> CreatedStars() const;
    /// The chosen star's index; -1 without stars.
    int currentSelectedStar() const { return selected_; }
    const CityLocation* city() const { return city_.get(); }
    /// The offset of star `i` in an open row of `n` stars.
    engine::Vector3 OpenPosition(int i, int n) const;

    static int WaitingForRewardsCount() { return waitingForRewardsCount_; }
    static bool IsWaitingForStarReward() { return waitingForRewardsCount_ > 0; }
    /// Raised with true when rewards start being handed out, false when the last is done or dropped.
    static engine::Event<bool>& OnWaitingForStarRewardChanged();
    static void ResetWaitingCount() { SetWaitingCount(0); }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    struct PendingReward {
        float secondsLeft;
        int level;
    };
    void CreateStars(int achieved);
    void ProcessRewardForIndex(int level, int k);
    void ClaimNow(int level);
    static void SetWaitingCount(int count);

    std::shared_ptr<const CityLocation> city_;
    std::vector<engine::Ref<MapStarTouchSelector>> createdStars_;
    std::vector<PendingReward> pending_;
    bool hiddenForCrashMode_ = false;
    bool isFocused_ = false;
    bool visible_ = true;
    int selected_ = -1;
    static inline int waitingForRewardsCount_ = 0;
};

}  // namespace sy
