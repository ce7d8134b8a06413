#pragma once
// The desktop's game services: the game's back end. Signing in logs in to it (this install's id, or the
// shared account key); scores go to a table per leaderboard, achievement progress and event counters
// are kept per player. The back end keeps all-time scores only and knows no friends: every time scope
// reads the all-time table, and a friends-only request reads the public one.
#include "services/backendlink/backend_link.h"
#include "services/social/game_services.h"

namespace sy {

class BackendGameServices final : public IGameServices {
  public:
    explicit BackendGameServices(BackEndOptions options) : link_(std::move(options)) {}
    ~BackendGameServices() override { *alive_ = false; }

    void Authenticate(bool silent, Done done) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return signedIn_ && link_.IsLoggedIn(); }
    std::string LocalUserId() const override { return link_.playerId(); }
    std::string LocalUserName() const override { return userName_.empty() ? link_.playerId() : userName_; }

    void ReportScore(const std::string& leaderboard, std::int64_t score, Done done) override;
    void LoadScores(const std::string& leaderboard, LeaderboardUserScope users, LeaderboardTimeScope time,
                    int start, int rows, ScoresDone done) override;
    void LoadScoresAroundUser(const std::string& leaderboard, int rows, ScoresDone done) override;
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<SocialProfile>)> done) override;
    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void LoadAchievements(std::function<void(std::vector<SocialAchievementState>)> done) override;
    void FetchAllEvents(std::function<void(EventFetchStatus, std::vector<SocialEventCounter>)> done) override;
    void IncrementEvent(const std::string& id, std::uint32_t steps) override;

  private:
    void LoadBoard(const std::string& call, nlohmann::json body, ScoresDone done);
    /// A call whose only answer is whether it was carried out.
    void CallDone(const std::string& call, nlohmann::json body, Done done);

    BackendLink link_;
    bool signedIn_ = false;
    std::string userName_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
