#include "game/platform/social/social_leaderboard_poster.h"

#include "services/social/leaderboard_id.h"
#include "services/social/zintu_social.h"
#include "worldmap/network/network_scoring_system.h"

namespace sy {

void SocialLeaderboardPoster::PostHighscore(int leaderboard, int score) {
    if (ZintuSocial* social = ZintuSocial::instance())
        social->PostHighscore(static_cast<LeaderboardId>(leaderboard), score);
}

void SocialLeaderboardPoster::Install() {
    NetworkScoringSystem::makePoster = [] { return std::make_shared<SocialLeaderboardPoster>(); };
}

}  // namespace sy
