#include "services/social/social_leaderboard_poster.h"

#include "engine/app/application.h"
#include "services/social/leaderboard_id.h"
#include "services/social/zintu_social.h"
#include "worldmap/network/network_scoring_system.h"

namespace sy {

void SocialLeaderboardPoster::PostHighscore(int leaderboard, int score) {
    if (ZintuSocial* social = ZintuSocial::instance())
        social->PostHighscore(static_cast<LeaderboardId>(leaderboard), score);
}

namespace {

// Every network scoring system the World scene creates posts through the social object.
[[maybe_unused]] const bool kLeaderboardPosterRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) {
        NetworkScoringSystem::makePoster = [] { return std::make_shared<SocialLeaderboardPoster>(); };
    });

}  // namespace
}  // namespace sy
