#pragma once
// GameRewardStarMedal: one medal of the score screen's star tab, for one level of the round's city. The
// medal of the level just played counts the round's share of stars up; at 100 % it is won, its star-level
// reward is claimed, and the medal of the next level opens. Tapping an open medal chooses that level for
// the next round; tapping a locked one asks the panel to explain it.
//
// The medal reads the city through the panel's StarMedalCity and the round through its StarMedalRound, and
// tells its neighbours through the panel's events, never through globals.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "roundscreens/scorescreen/star_medal_city.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class GameRewardStarMedalPercentDisplay;
class GameRewardStarMedalsPanel;

class GameRewardStarMedal : public engine::Behaviour {
  public:
    GameRewardStarMedal() = default;
    /// Made by the screen's builder only, never copied: it holds subscriptions.
    GameRewardStarMedal(const GameRewardStarMedal&) = delete;

    enum class UnlockState { LOCKED = 0, IN_PROGRESS = 1, JUST_UNLOCKED = 2, UNLOCKED = 3, UNLOCKING = 4 };
    enum class AnimationState { Unshown = 0, Showing = 1, PercentageFinished = 2, Finished = 3 };

    engine::Ref<engine::ui::Text> medalNameLabel;
    engine::Ref<engine::ui::Text> rewardLabel;
    engine::Ref<engine::ui::Button> button;
    /// Shown while this medal's level is the one selected.
    engine::Ref<engine::ui::Image> selectedFrame;
    engine::Ref<GameRewardStarMedalPercentDisplay> percentDisplay;
    engine::Ref<engine::ui::Image> circleForStatus;
    engine::Color circleLockedColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color circleUnlockedColor{1.0f, 0.922f, 0.016f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> hideWhileLocked;
    float beginCountUpDelay = 1.0f;
    float postUnlockTimeToUnlockNextMedal = 2.0f;
    /// Shown while the level's star reward is still to be won.
    engine::Ref<engine::GameObject> rewardObject;
    std::string hit100PercentSound = STAR_COMPLETE_SOUND;
    std::string newDifficultyUnlockedSound = STAR_NEW_LEVEL_SOUND;

    // The looks' animator parameters, as the medal last set them.
    bool animInProgress = false;
    bool animFinished = false;
    bool animFinishedPreviously = false;

    int medalLevel = 0;
    UnlockState unlockState = UnlockState::LOCKED;
    AnimationState starAnimationState = AnimationState::Unshown;
    bool haslevelBeenPreviouslyCompleted = false;

    /// The panel whose city, round and events the medal uses; set before SetMedalLevel.
    void Bind(GameRewardStarMedalsPanel& panel, std::shared_ptr<StarMedalCity> city, StarMedalRound round);

    void SetMedalLevel(int level, const std::string& levelName);
    void DoOnEnabled();
    void CountUpPercentage();

    void SetInProgress();
    void SetUnlockedPreviously();
    void SetWillBeUnlocked();
    void SetLocked();
    void SetUnlockedNow();
    void SetState(UnlockState state);
    void SetMainColours(engine::Color colour);

    void OnClicked();
    void SelectThisCityLevel();
    void SetCityLevel(int level);
    void ShowAsSelected();

    bool IsAnimating() const;
    bool IsUnlockingStarReward() const;
    bool IsUnlockedOrUnlocking() const { return unlockState != UnlockState::LOCKED; }
    bool HasShownAnimation() const { return starAnimationState == AnimationState::Finished; }
    bool IsShowingReward() const;
    /// Its count starts at its first frame.
    bool countPending() const { return countPending_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine CountRoutine(float speed);
    void OnMedalFullyUnlocked(int level);
    void OnSelectedNewCityLevel(int level);
    void ApplyAnimatorBools();
    float RoundPercent() const { return round_.Percent(); }
    void SetVisibility(bool show);
    void ShowReward(bool show);

    engine::Ref<GameRewardStarMedalsPanel> panel_;
    std::shared_ptr<StarMedalCity> city_;
    StarMedalRound round_;
    StarMedalCity::LevelRecord record_;
    engine::RoutineHandle count_{};
    bool countPending_ = false;
    engine::SubscriptionSet subscriptions_;
    engine::Subscription clicked_;
};

}  // namespace sy
