#pragma once
// GameRewardLeaderboardViewTable: the score screen's leaderboard tab: the top rows of the board of the level
// just played, downloaded from the game services (the game's back end on the desktop). The player switches
// between the weekly and the all-time board and between friends and everyone, opens the board's own
// screen, and retries when it cannot be reached. A player who is not signed in is asked to sign in first;
// a level without a board, a failed sign-in or an empty answer shows the cannot-connect panel. The
// player's own score on the board raises a lower local high score.
//
// The download's answer is only stored when it comes; the table changes in its frame callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/events/ui_platform_hooks.h"

namespace engine {
class GameObject;
class Transform;
class Prefab;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class LevelData;
class LeaderboardViewTableRow;
class RoundHighScores;

class GameRewardLeaderboardViewTable : public engine::Behaviour {
  public:
    static constexpr float MIN_CONTAINER_HEIGHT = 172.0f;

    GameRewardLeaderboardViewTable() = default;
    /// Made by the screen's builder only, never copied: it holds subscriptions.
    GameRewardLeaderboardViewTable(const GameRewardLeaderboardViewTable&) = delete;

    struct LeaderboardData {
        std::string name;
        std::int64_t score = 0;
        std::int64_t rank = 0;
    };

    std::shared_ptr<engine::Prefab> rowPrefab;
    /// The minimum height of one row and the container's spacing between rows.
    float rowHeight = 40.0f;
    float rowSpacing = 4.0f;
    engine::Ref<engine::GameObject> scrollArea;
    engine::Ref<engine::ui::RectTransform> rowContainer;
    bool friendsOnly = false;
    SocialTimeScope preferredTimeScope = SocialTimeScope::Week;
    int maxToShow = 4;
    engine::Ref<engine::ui::Button> openLeaderboardButton;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::GameObject> cantConnectPanel;
    engine::Ref<engine::ui::Button> tryAgainButton;
    engine::Ref<engine::ui::Button> toggleTimeScope;
    engine::Ref<engine::ui::Text> toggleTimeScopeText;
    engine::Ref<engine::ui::Button> toggleUserScope;
    engine::Ref<engine::ui::Text> toggleUserScopeText;
    float maxTimeToWaitForLogin = 20.0f;
    int maxPressesBeforeForceMessage = 3;
    std::string timeScopeWeeklyString = "UI_Leaderboards_Weekly";
    std::string timeScopeAllTimeString = "UI_Leaderboards_AllTime";
    std::string userScopeFriendsString = "UI_Leaderboards_Friends";
    std::string userScopeWorldString = "UI_Leaderboards_World";

    /// The player's local high-score tables, which a better score on the board raises; none: left alone.
    using HighScores = std::function<RoundHighScores*()>;

    /// The page under `page` (a 920 x 380 node) for the level just played.
    static GameRewardLeaderboardViewTable& Build(engine::Transform& page,
                                                 std::shared_ptr<const LevelData> level,
                                                 HighScores highScores);

    /// The level just played (its board; none without one) and the tables its scores are kept in.
    void Bind(std::shared_ptr<const LevelData> level, HighScores highScores) {
        level_ = std::move(level);
        highScores_ = std::move(highScores);
    }

    void DownloadLeaderboardForLocation();
    void HandleOpenLeaderboardButtonOnClick();
    void HandleOnPressedTryAgain();
    void HandleToggleTimeScope();
    void HandleToggleUserScope();
    void HandleOnSubmittedHighscore();
    void HandleOnLoggedIn();
    void HandleOnLoginFailed();

    bool waitingForLogin() const { return waitingForLogin_; }
    bool hasSetLeaderboard() const { return hasSetLeaderboard_; }
    bool isDownloadingLeaderboard() const { return isDownloadingLeaderboard_; }
    int numPressesOfTryAgain() const { return numPressesOfTryAgain_; }
    const std::vector<engine::Ref<LeaderboardViewTableRow>>& activeRows() const { return activeRows_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    int Board() const;
    bool ActiveAndEnabled() const;
    void LoadDetails();
    void ClearTableAndShowSpinner();
    void ShowCannotConnect();
    void StartedDownloadingLeaderboard();
    void StoppedDownloadingLeaderboard();
    void ProcessScores(const std::vector<SocialBoardScore>& scores);
    void LoadScores(const std::vector<LeaderboardData>& entries);
    void CheckAndUpdateLocalHighscoresWithScoreFromServer(std::int64_t serverScore);
    void SetScopeTexts();

    std::shared_ptr<const LevelData> level_;
    HighScores highScores_;
    bool waitingForLogin_ = false;
    bool hasSetLeaderboard_ = false;
    std::vector<engine::Ref<LeaderboardViewTableRow>> activeRows_;
    float timeSpentWaiting_ = 0.0f;
    int numPressesOfTryAgain_ = 0;
    bool retrievedScoresFromServer_ = false;
    std::vector<SocialBoardScore> cachedScores_;
    bool isTryingToOpenLeaderboard_ = false;
    bool isWaitingForLeaderboardDownload_ = false;
    bool isDownloadingLeaderboard_ = false;
    bool promptIfLoginFailed_ = false;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<engine::Subscription> scopeSubscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
