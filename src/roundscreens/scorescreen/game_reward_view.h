#pragma once
// GameRewardView: the score screen, the last screen of every round. When the round enters ScoreScreen it
// fills its labels from the round's results, shows its window and tells its panels, in their list's order,
// that it has begun. Its two buttons play the city again or go back to the world map; both wait while a
// scene is loading or a star reward is being won.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "roundscreens/scorescreen/score_screen_round.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class FlashWhileContainersAvailable;
class GameRewardStarMedalsPanel;
class GameRewardStateDetailPanels;
class GameStateManager;
class StarMedalCity;
class TwoToneButton;

class GameRewardCyclingStarCount;

class GameRewardView : public engine::Behaviour {
  public:
    GameRewardView() = default;
    /// Made by the screen's builder only, never copied: it holds subscriptions.
    GameRewardView(const GameRewardView&) = delete;

    engine::Ref<engine::ui::CanvasGroup> window;
    engine::Ref<engine::ui::Button> playAgainButton;
    engine::Ref<engine::ui::Button> quitButton;
    /// The stars tab, in two tones: it flashes once the first round with every star has been explained.
    engine::Ref<TwoToneButton> starsMenuToggleButton;
    /// Makes the quit button flash while reward containers wait in the XP bar.
    engine::Ref<FlashWhileContainersAvailable> flashWithContainersComponent;
    std::vector<engine::Ref<GameRewardStateDetailPanels>> updateWhenGameRewardStarts;
    engine::Ref<GameRewardStarMedalsPanel> starRewardPanel;
    std::vector<engine::Ref<engine::ui::Text>> scoreLabels;
    std::vector<engine::Ref<engine::ui::Text>> highScoreLabels;
    std::vector<engine::Ref<engine::ui::Text>> numCargoLabels;
    std::vector<engine::Ref<engine::ui::Text>> starsPercentLabels;
    /// The round's stars as collected of placed, through `starsCountFormat` ({0} of {1}).
    std::vector<engine::Ref<engine::ui::Text>> starsCountLabels;
    std::string starsCountFormat = "{0}/{1}";
    /// The share and the count alternating in one place; optional.
    engine::Ref<GameRewardCyclingStarCount> starCountDisplay;
    std::vector<engine::Ref<engine::ui::Text>> currentDifficultyLabels;
    std::vector<engine::Ref<engine::ui::Text>> coinsEarnedLabels;
    /// One name per city level.
    std::vector<std::string> difficultyLevelStrings;
    std::string shownSound;
    std::string buttonSound;
    /// The round's city (its levels and star rewards), when the round has one.
    std::shared_ptr<StarMedalCity> city;
    /// Seconds of round time after the screen opens before a round with every star opens the medals tab.
    float openStarsTabDelay = 0.2f;

    /// The screen's tabs: the score page, the star medals page and the leaderboard page, one shown at a
    /// time.
    engine::Ref<engine::GameObject> scoreTab;
    engine::Ref<engine::GameObject> starsTab;
    engine::Ref<engine::GameObject> leaderboardTab;
    engine::Ref<engine::ui::Button> scoreTabButton;
    engine::Ref<engine::ui::Button> starsTabButton;
    engine::Ref<engine::ui::Button> leaderboardTabButton;

    /// The round it shows and the state stack whose ScoreScreen state opens it.
    void Bind(ScoreScreenRound round, GameStateManager& states);
    const ScoreScreenRound& round() const { return round_; }

    bool SpecialEventRound() const { return round_.SpecialEventRound(); }
    bool DidAchieveHighScore() const { return round_.DidAchieveHighScore(); }
    bool IsUnlockingStarRewards() const;
    /// The screen has been shown this round.
    bool shown() const { return shown_; }

    void OnGameRewardStateBegan();
    void HandlePlayAgainButtonOnClick();
    void HandleQuitButtonOnClick();
    void SelectTab(bool stars);
    void SelectLeaderboardTab();
    void SetupForRoundTypes();
    /// Holds play-again back while a container waits for a player who must go to the map first, or queues
    /// the tutorial the round's result calls for; else, after a round with every star whose reward waits,
    /// opens the star medals tab.
    void CheckForTutorials();
    /// Play-again was disabled for the rest of the screen.
    bool playAgainBlocked() const { return playAgainBlocked_; }
    /// The first-round-with-every-star tutorial succeeded: the stars tab starts flashing.
    void HandleTuteSucceeded();
    /// The quit button may show its waiting-container flash in the round's present state: not while the
    /// round plays or is paused.
    bool QuitFlashCanShowInCurrentState() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool CanLeave() const;
    engine::Routine OpenStarsTabAfter(float seconds);

    ScoreScreenRound round_;
    engine::Ref<GameStateManager> states_;
    bool subscribed_ = false;
    bool shown_ = false;
    bool leaving_ = false;
    bool playAgainBlocked_ = false;
    engine::SubscriptionSet clicks_;
    engine::Subscription playAgainClick_;
    engine::Subscription tutorialSucceeded_;
};

}  // namespace sy
