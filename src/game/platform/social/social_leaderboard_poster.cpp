/*
 * Turns the caller's plain leaderboard number into a LeaderboardId by a cast, so those numbers
 * must follow the enum's values.
 */
#include "game/platform/social/social_leaderboard_poster.h"

#include "services/social/leaderboard_id.h"
#include "services/social/zintu_social.h"

namespace sy {

void SocialLeaderboardPoster::PostHighscore(int leaderboard, int score) {
    if (ZintuSocial* social = ZintuSocial::instance())
        social->PostHighscore(static_cast<LeaderboardId>(leaderboard), score);
}

}  // namespace sy
