/*
 * Stands in for a game service in tests: public fields set the answers, and further public lists
 * record what was asked. Unless a hold flag is set, each callback runs inside the call itself,
 * before it returns. With holdSignIn or holdScores the callback is parked until FinishSignIn or
 * FinishScores is called. Requests are recorded before the answer is given, so a callback already
 * finds its own request in the lists.
 */
#pragma once
// The game services' recording twin: sign-in answers as told (at once, or held until Finish), and
// scores, achievements and event counters live in its own tables.
#include <map>

#include "services/social/game_services.h"

namespace sy {

class RecordingGameServices final : public IGameServices {
  public:
    // A held request leaves authenticated as it was; only FinishSignIn then changes it. There is
    // one slot, so a second held request replaces the first and the first is not answered.
    void Authenticate(bool silent, Done done) override {
        authentications.push_back(silent);
        if (holdSignIn) {
            pendingSignIn = std::move(done);
            return;
        }
        authenticated = signInSucceeds;
        if (done) done(signInSucceeds);
    }
    /// Answers a held sign-in.
    void FinishSignIn(bool success) {
        authenticated = success;
        // Moved to a local before the call, so that a callback which asks for another held sign-in
        // fills the slot without touching the function that is running.
        if (Done d = std::move(pendingSignIn)) d(success);
    }
    void SignOut() override { authenticated = false; }
    bool IsAuthenticated() const override { return authenticated; }
    std::string LocalUserId() const override { return "local"; }
    std::string LocalUserName() const override { return "Local Player"; }

    // The score is recorded even when reportsSucceed is false, and it is not added to the scores
    // that LoadScores returns.
    void ReportScore(const std::string& leaderboard, std::int64_t score, Done done) override {
        postedScores.emplace_back(leaderboard, score);
        if (holdScores) {
            pendingScore = std::move(done);
        } else if (done) {
            done(reportsSucceed);
        }
    }
    // User scope, time scope and start row are ignored: the answer is the first rows of the scores
    // table.
    void LoadScores(const std::string& leaderboard, LeaderboardUserScope, LeaderboardTimeScope, int, int rows,
                    ScoresDone done) override {
        scoreRequests.push_back(leaderboard);
        if (holdScores) {
            // scoresValid and the table are read when the load is finished, not when it is asked
            // for, so a test can change them in between. Only the row count is fixed now.
            pendingLoad = [this, done, rows] { done(scoresValid, Rows(rows)); };
        } else {
            done(scoresValid, Rows(rows));
        }
    }
    // Goes through LoadScores, so it obeys holdScores too and appears in scoreRequests just like a
    // plain load.
    void LoadScoresAroundUser(const std::string& leaderboard, int rows, ScoresDone done) override {
        LoadScores(leaderboard, LeaderboardUserScope::Global, LeaderboardTimeScope::AllTime, 1, rows, done);
    }
    // Each id gets a made-up profile in the order asked: the id abc is answered with the name
    // "Name of abc".
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<SocialProfile>)> done) override {
        userRequests.push_back(ids);
        std::vector<SocialProfile> out;
        for (const std::string& id : ids)
            out.push_back({id, "Name of " + id});
        done(out);
    }
    void ReportProgress(const std::string& achievement, double percent, Done done) override {
        progressReports.emplace_back(achievement, percent);
        if (done) done(reportsSucceed);
    }
    void LoadAchievements(std::function<void(std::vector<SocialAchievementState>)> done) override {
        done(achievements);
    }
    void FetchAllEvents(
        std::function<void(EventFetchStatus, std::vector<SocialEventCounter>)> done) override {
        ++eventFetches;
        done(eventStatus, counters);
    }
    // Only noted down: counters keeps its values, so a later fetch still answers with the counts
    // the test set.
    void IncrementEvent(const std::string& id, std::uint32_t steps) override {
        increments.emplace_back(id, steps);
    }
    void ShowAchievementsUI() override { pagesShown.push_back("achievements"); }
    void ShowLeaderboardUI(const std::optional<std::string>& leaderboard) override {
        pagesShown.push_back("leaderboard " + leaderboard.value_or("all"));
    }

    // Answers a held post first and a held load second. The success value reaches only the post;
    // the load answers with scoresValid.
    void FinishScores(bool success) {
        if (Done d = std::move(pendingScore)) d(success);
        if (auto l = std::move(pendingLoad)) l();
    }

    bool signInSucceeds = true;
    bool holdSignIn = false;
    bool authenticated = false;
    bool reportsSucceed = true;
    bool holdScores = false;
    bool scoresValid = true;
    std::vector<SocialScore> scores;
    std::vector<SocialAchievementState> achievements;
    EventFetchStatus eventStatus = EventFetchStatus::Success;
    std::vector<SocialEventCounter> counters;

    std::vector<bool> authentications;  // silent or not, per request
    std::vector<std::pair<std::string, std::int64_t>> postedScores;
    std::vector<std::string> scoreRequests;
    std::vector<std::vector<std::string>> userRequests;
    std::vector<std::pair<std::string, double>> progressReports;
    std::vector<std::pair<std::string, std::uint32_t>> increments;
    int eventFetches = 0;
    std::vector<std::string> pagesShown;  // "achievements", "leaderboard KEY" or "leaderboard all"

  private:
    // Gives fewer rows when the table is shorter: 3 scores and 10 rows asked give 3. The row count
    // must not be negative, since it is converted to an unsigned size.
    std::vector<SocialScore> Rows(int rows) const {
        return std::vector<SocialScore>(scores.begin(),
                                        scores.begin() + std::min<std::size_t>(scores.size(), rows));
    }
    Done pendingSignIn;
    Done pendingScore;
    std::function<void()> pendingLoad;
};

}  // namespace sy
