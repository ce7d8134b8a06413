// The platform services join the boot after the back end ("PlatformServices" in the persistent-objects
// resource's "coreSingletons"): remote configuration, analytics, search-ads attribution, the social
// sign-in and the game's event counters live on one object kept across scene loads. Analytics joins every
// assembled round there, to report its beginning, end and quitting.
#include "game/platform_services_round_part.h"

#include "backend/screens/cloud_status_overlay.h"
#include "core/boot/boot_core_singletons.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/platform/analytics/analytics_helper.h"
#include "game/platform/remoteconfig/zintu_remote_config_link.h"
#include "game/platform/social/gpgs_events_link.h"
#include "game/platform/social/zintu_social_link.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "services/searchads/ios_search_ads_attribution.h"
#include "services/social/gpgs_events_helper.h"
#include "services/social/zintu_social.h"

namespace sy {
namespace {

// The cloud status line reads the platform sign-in through this.
SocialSignInState SignInState() {
    using S = ZintuSocial::State;
    switch (ZintuSocial::GetState()) {
        case S::LoggingIn:
            return SocialSignInState::LoggingIn;
        case S::LoggedIn:
        case S::DownloadingFriends:
        case S::DownloadingScores:
        case S::DownloadingAchievements:
        case S::PostingHighscore:
            return SocialSignInState::LoggedIn;
        default:
            return SocialSignInState::Missing;
    }
}

void JoinAnalyticsToRound(engine::GameObject& round) {
    // The services' object is the remote configuration's (made together below).
    ZintuRemoteConfig* services = ZintuRemoteConfig::instance();
    if (AnalyticsHelper* analytics = services ? services->GetComponent<AnalyticsHelper>() : nullptr)
        analytics->JoinRound(RoundContext::On(round));
}

}  // namespace

void RegisterPlatformServicesRoundPart() {
    RoundAssembly::RegisterPart("RoundAnalytics", RoundAssembly::ROUND_ANALYTICS, JoinAnalyticsToRound);
}

SY_REGISTER_CORE_SINGLETON("PlatformServices", [] {
    if (ZintuRemoteConfig::instance()) return;
    engine::GameObject& go = engine::GameObject::Create("PlatformServices");
    // The configuration's link to the game first: the configuration's first fetch reads its attributes.
    go.AddComponent<ZintuRemoteConfigLink>();
    go.AddComponent<ZintuRemoteConfig>();
    go.AddComponent<AnalyticsHelper>();
    go.AddComponent<iOSSearchAdsAttribution>();
    go.AddComponent<ZintuSocial>();
    go.AddComponent<ZintuSocialLink>();
    go.AddComponent<GPGSEventsLink>();
    go.AddComponent<GPGSEventsHelper>();
    CloudStatusOverlay::SetSignInSource(SignInState);
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(go);
});

}  // namespace sy
