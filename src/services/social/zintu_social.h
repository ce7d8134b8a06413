#pragma once
// ZintuSocial: the scene's one owner of the sign-in to the platform's game services and of the calls to
// them: scores to leaderboards, score downloads with the players' profiles, achievement progress and the
// platform's screens. The first sign-in of a run is silent and starts once (InitialAuthentication, which
// the game calls when either play space exists); later ones are the player's and interactive. A late or
// repeated sign-in answer is ignored.
//
// Achievement progress is also kept in the save (as "Achievement.<id>" in its integer store), so
// progress made offline is not lost: it is sent when the achievement states are next loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "services/social/game_services.h"
#include "services/social/leaderboard_id.h"

namespace sy {

class ZintuSocial : public SingletonBehaviour<ZintuSocial> {
  public:
    static constexpr const char* kResourceName = "ZintuSocial";
    static constexpr const char* UNKNOWN_NAME = "Unknown";
    static constexpr bool UseGPGS = true;
    static constexpr float GameCenterLoginTimeout = 8.0f;
    static constexpr int SCORE_ROWS = 10;
    static constexpr const char* SAVED_ACHIEVEMENT_PREFIX = "Achievement.";

    enum class State : std::int32_t {
        None = 0,
        LoggingIn = 1,
        LoggedIn = 2,
        DownloadingFriends = 3,
        DownloadingScores = 4,
        DownloadingAchievements = 5,
        PostingHighscore = 6,
        Uninitialised = 7,
    };

    using ScoresCallback = std::function<void(std::vector<SocialScore>, std::vector<SocialProfile>)>;

    static inline engine::Event<> OnLoggedIn;
    static inline engine::Event<> OnLoginFailed;
    static inline bool disabledOnIOS = true;

    bool enableGPGSSaveGames = false;
    bool enableDebugLogging = false;
    bool loggingIn = false;
    bool downloadingFriends = false;
    bool downloadingScores = false;
    bool downloadingAchievements = false;
    bool postingHighscore = false;
    bool initialised = false;
    engine::RoutineHandle waitingForLoginRoutine;

    static bool CanLogin() { return true; }
    bool IsLoggedIn() const { return IGameServices::Current().IsAuthenticated(); }
    static State GetState();
    static bool IsLoggingIn() { return GetState() == State::LoggingIn; }
    static bool IsDownloadedLeaderboards() { return GetState() == State::DownloadingScores; }
    static std::string GetUserName();

    void Authenticate(bool silentAuth);
    void DoLogin() { Authenticate(false); }
    bool EnsureLoggedIn();
    void AndroidDoSignOut() { IGameServices::Current().SignOut(); }
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    bool OpenLeaderboard(LeaderboardId id, LeaderboardTimeScope time);
    void ForceOpenLeaderboard(LeaderboardId id, LeaderboardTimeScope time);

    void PostHighscore(LeaderboardId id, std::int32_t score);
    void DownloadScoresForLevel(LeaderboardId id, LeaderboardTimeScope time, LeaderboardUserScope users,
                                ScoresCallback callback);
    /// The local user's neighbours on the board (the rows around the player), with their profiles.
    void DownloadScoresAroundPlayer(LeaderboardId id, ScoresCallback callback);
    /// The profile of that id: the local user first, then the local user's friends, then `profiles`.
    static std::optional<SocialProfile> GetUserWithID(const std::vector<SocialProfile>& profiles,
                                                      const std::string& id);
    static bool IsLoggedInUser(const SocialProfile& profile);

    void LoadAchievements(std::function<void(std::vector<SocialAchievementState>)> callback);
    void UnlockAchievement(const std::string& gameCenterId, const std::string& playGamesId,
                           std::function<void(bool)> callback) {
        ReportAchievementProgress(gameCenterId, playGamesId, 100.0f, std::move(callback));
    }
    void ReportAchievementProgress(const std::string& gameCenterId, const std::string& playGamesId,
                                   float percent, std::function<void(bool)> callback);
    void CancelWaitingForLoginCoroutine();

    /// The progress the save keeps for an achievement (0 without any).
    static std::int32_t SavedAchievementProgress(const std::string& playGamesId);

    /// Runs the first, silent sign-in once.
    void InitialAuthentication();

  protected:
    void OnDestroy() override;

  private:
    void HandleLoginFinished(bool didLogIn);
    void FinishScores(const std::string& key, bool valid, std::vector<SocialScore> scores,
                      ScoresCallback callback);
    static void SaveAchievementProgress(const std::string& playGamesId, float percent);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
