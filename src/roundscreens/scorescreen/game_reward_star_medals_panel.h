#pragma once
// GameRewardStarMedalsPanel: the score screen's star tab: one medal per level of the round's city (all
// but the top level, which has no medal to win), made from a template the first time the tab opens. It
// carries the events by which the medals tell each other of a win and of the chosen level, and shows a
// bubble naming the level to complete first when a locked medal is tapped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "roundscreens/scorescreen/star_medal_city.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class GameRewardStarMedal;

class GameRewardStarMedalsPanel : public engine::Behaviour {
  public:
    GameRewardStarMedalsPanel() = default;
    /// Made by the screen's builder only, never copied: it holds subscriptions.
    GameRewardStarMedalsPanel(const GameRewardStarMedalsPanel&) = delete;

    struct UnlockData {
        engine::Ref<engine::ui::CanvasGroup> warningBubble;
        engine::Ref<engine::Transform> scaleTarget;
        engine::AnimationCurve showAlphaCurve;
        engine::AnimationCurve showScaleCurve;
        /// "{0}" the locked level's name, "{1}" the level below it.
        engine::Ref<engine::ui::Text> completeLevelLabel;
        std::string completeLevelFormat = "Complete {1} to unlock {0}";
        engine::Ref<engine::ui::Button> closeButton;
        float skipToTimeOnClose = 0.0f;
        float time = 1e9f;
    };

    /// A medal template: its root holds a GameRewardStarMedal.
    std::shared_ptr<engine::Prefab> starMedalPrefab;
    engine::Ref<engine::Transform> medalPrefabParent;
    UnlockData unlockDifficultyInfoBubble;
    std::string viewAllUnlockedSound = STAR_ALL_UNLOCKED_SOUND;
    std::vector<engine::Ref<GameRewardStarMedal>> medals;

    engine::Event<int> medalFullyUnlocked;
    engine::Event<int> selectedNewCityLevel;
    engine::Event<GameRewardStarMedal&, int> selectedLockedLevel;
    /// A medal below the objective's lowest level was tapped: the lowest level allowed.
    engine::Event<int> selectedDifficultyBlockedByObjective;

    /// The round's city, and where the round's star results are read when the medals are first made
    /// (the round has ended by then); the panel needs both before its first enabling.
    void Bind(std::shared_ptr<StarMedalCity> city, std::function<StarMedalRound()> results);
    bool bound() const { return city_ != nullptr; }
    const StarMedalCity* city() const { return city_.get(); }

    bool IsUnlockingStarRewards() const;

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BuildMedals();
    void SelectAfterEnabling();
    void ShowLockedBubble(GameRewardStarMedal& medal, int level);

    std::shared_ptr<StarMedalCity> city_;
    std::function<StarMedalRound()> results_;
    StarMedalRound round_;
    bool built_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
