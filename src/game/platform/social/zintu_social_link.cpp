/*
 * Ties the social object to the map and the rounds. Awake finds the ZintuSocial on the same game
 * object and makes the score relay, JoinRound lends that relay to a round, and the map or a round
 * then leads to StartFirstSignIn. Each of these steps goes through Social(), so a link beside an
 * unregistered social object posts nothing and starts no sign-in.
 */
#include "game/platform/social/zintu_social_link.h"

#include "engine/object/game_object.h"
#include "game/platform/social/social_round_scores.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "services/social/zintu_social.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

// Constructor and destructor are defined here because the unique_ptr member needs the full
// SocialRoundScores type, which the header only declares.
ZintuSocialLink::ZintuSocialLink() = default;
ZintuSocialLink::~ZintuSocialLink() = default;

ZintuSocial* ZintuSocialLink::Social() const {
    ZintuSocial* social = social_.Get();
    return social && ZintuSocial::instance() == social ? social : nullptr;
}

LevelStatsPlayServices* ZintuSocialLink::roundScores() const {
    return roundScores_.get();
}

void ZintuSocialLink::Awake() {
    social_ = GetComponent<ZintuSocial>();
    if (!Social()) return;
    roundScores_ = std::make_unique<SocialRoundScores>([this](int leaderboard, int score) {
        if (ZintuSocial* social = Social())
            social->PostHighscore(static_cast<LeaderboardId>(leaderboard), score);
    });
}

void ZintuSocialLink::JoinRound(RoundContext& round) {
    ZintuSocial* social = Social();
    if (!social) return;
    round_ = &round;
    if (!round.statsPlayServices()) round.SetStatsPlayServices(roundScores_.get(), *this);
    // Lets go of the round joined before, so only the latest one can start the sign-in.
    roundBegan_.Reset();
    LevelStats* stats = round.levelStats();
    if (!social->initialised && stats)
        roundBegan_ = stats->OnLevelBegan.Subscribe([this](LevelStats&) { StartFirstSignIn(); });
}

void ZintuSocialLink::Start() {
    if (WorldMapLocations::instance() || round_.Get()) {
        StartFirstSignIn();
        return;
    }
    mapReady_ = WorldMapLocations::OnInitialised().Subscribe([this] { StartFirstSignIn(); });
}

void ZintuSocialLink::OnDestroy() {
    mapReady_.Reset();
    roundBegan_.Reset();
    roundScores_.reset();
}

void ZintuSocialLink::StartFirstSignIn() {
    if (ZintuSocial* social = Social()) social->InitialAuthentication();
    // Either trigger may have led here, and neither is needed any more.
    mapReady_.Reset();
    roundBegan_.Reset();
}

}  // namespace sy
