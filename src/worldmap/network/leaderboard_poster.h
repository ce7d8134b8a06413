#pragma once
// The seam through which the network score reaches the platform's leaderboards. The games service fills
// it; until then the recording twin keeps what would have been posted.
#include <utility>
#include <vector>

namespace sy {

class LeaderboardPoster {
  public:
    virtual ~LeaderboardPoster() = default;
    virtual void PostHighscore(int leaderboard, int score) = 0;
};

class RecordingLeaderboardPoster : public LeaderboardPoster {
  public:
    void PostHighscore(int leaderboard, int score) override { posts.emplace_back(leaderboard, score); }
    /// (leaderboard, score) in the order posted.
    std::vector<std::pair<int, int>> posts;
};

}  // namespace sy
