#pragma once
// SocialRoundScores: a round's link to the platform's leaderboards, held by the scene's social object
// and set on each round's context as it is put together: the score a finished round posts reaches the
// board of the level through that object.
// The round's event counters are not sent through it.
#include <functional>
#include <string>

#include "round/scoring/level_stats_services.h"

namespace sy {

class SocialRoundScores final : public LevelStatsPlayServices {
  public:
    using Post = std::function<void(int leaderboard, int score)>;
    explicit SocialRoundScores(Post post) : post_(std::move(post)) {}

    void SendIncrementEvent(const std::string& event, int amount) override {
        (void)event;
        (void)amount;
    }
    void PostHighscore(int leaderboard, int score) override {
        if (post_) post_(leaderboard, score);
    }

  private:
    Post post_;
};

}  // namespace sy
