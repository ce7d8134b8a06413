#pragma once
// SocialLeaderboardPoster: posts the network score to the platform's leaderboards through the scene's
// social object, which posts only while the player is signed in. Without a social object nothing is sent.
#include "worldmap/network/leaderboard_poster.h"

namespace sy {

class SocialLeaderboardPoster final : public LeaderboardPoster {
  public:
    void PostHighscore(int leaderboard, int score) override;
};

}  // namespace sy
