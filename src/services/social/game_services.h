#pragma once
// The platform's game services: sign-in, the local user, scores and leaderboards, achievement progress
// and event counters. The desktop form is the game's back end (BackendGameServices); the recording twin
// (RecordingGameServices) answers from its own tables for tests. Answers come on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sy {

enum class LeaderboardUserScope : std::int32_t { Global = 0, FriendsOnly = 1 };
enum class LeaderboardTimeScope : std::int32_t { Today = 0, Week = 1, AllTime = 2 };

struct SocialScore {
    std::string userId;
    std::int64_t value = 0;
    std::int64_t rank = 0;  // from 1 at the top
    std::string formattedValue;
    /// "[IScore user:{0} rank:{1} score:{2}]", for logs.
    std::string ToString() const;
};

struct SocialProfile {
    std::string id;
    std::string userName;
};

struct SocialAchievementState {
    std::string id;
    double percentCompleted = 0.0;
    bool completed = false;
    bool hidden = false;
};

struct SocialEventCounter {
    std::string id;
    std::string name;
    std::uint64_t currentCount = 0;
};

enum class EventFetchStatus : std::int32_t {
    Success = 1,
    SuccessWithStaleData = 2,
    NetworkError = -3,
    NotAuthorized = -4
};
const char* ToString(EventFetchStatus status);

class IGameServices {
  public:
    using Done = std::function<void(bool success)>;
    using ScoresDone = std::function<void(bool valid, std::vector<SocialScore> scores)>;

    virtual ~IGameServices() = default;

    virtual void Authenticate(bool silent, Done done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string LocalUserId() const = 0;
    virtual std::string LocalUserName() const = 0;
    virtual std::vector<SocialProfile> Friends() const { return {}; }

    virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Done done) = 0;
    /// Rows from `start` (1 at the top).
    virtual void LoadScores(const std::string& leaderboard, LeaderboardUserScope users,
                            LeaderboardTimeScope time, int start, int rows, ScoresDone done) = 0;
    /// `rows` rows around the local user (the player's neighbours).
    virtual void LoadScoresAroundUser(const std::string& leaderboard, int rows, ScoresDone done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<SocialProfile>)> done) = 0;

    virtual void ReportProgress(const std::string& achievement, double percent, Done done) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<SocialAchievementState>)> done) = 0;

    virtual void FetchAllEvents(
        std::function<void(EventFetchStatus, std::vector<SocialEventCounter>)> done) = 0;
    virtual void IncrementEvent(const std::string& id, std::uint32_t steps) = 0;

    /// The platform's own screens; none on the desktop, whose game shows its own tables.
    virtual void ShowAchievementsUI() {}
    virtual void ShowLeaderboardUI(const std::optional<std::string>& leaderboard) { (void)leaderboard; }

    /// The service every game-services class uses; the desktop form unless one is set.
    static IGameServices& Current();
    static void SetCurrent(std::shared_ptr<IGameServices> services);
    static void Reset();
};

}  // namespace sy
