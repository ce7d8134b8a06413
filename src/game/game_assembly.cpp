#include "game/game_assembly.h"

#include "game/auto_play_running_link.h"
#include "game/map_assembly.h"
#include "game/map_notifications_link.h"
#include "game/rate_the_app_triggers_link.h"
#include "game/remote_factory_config_link.h"
#include "game/tutorial_platform_services_link.h"
#include "game/ui_platform_hooks_link.h"
#include "mapscreens/pickup_rewards_link.h"
#include "mapscreens/round_launcher.h"
#include "round/assembly/round_assembly.h"
#include "services/backendlink/language_statistic_link.h"
#include "services/social/social_leaderboard_poster.h"
#include "tutorials/links/tutorials_round_link.h"

namespace sy {

GameAssembly::~GameAssembly() {
    if (ITutorialMapServices::Current() == &tutorialMapServices_) ITutorialMapServices::SetCurrent(nullptr);
    if (ITutorialMapFacts::Current() == &tutorialMapFacts_) ITutorialMapFacts::SetCurrent(nullptr);
}

void GameAssembly::Install(engine::Engine& eng) {
    // From the modules below to those above, as each builds on what the one under it offers.
    mapSounds_.Install();
    RoundAssembly::RegisterPart("PickupRewards", RoundAssembly::ROUND_PICKUP_REWARDS,
                                PickupRewardsLink::JoinRound);
    RoundLauncher::InstallRoundFlow(&TutorialsRoundLink::Instance());
    locationServices_.Install();
    objectiveTutorials_.Install();
    ITutorialMapFacts::SetCurrent(&tutorialMapFacts_);
    ITutorialMapServices::SetCurrent(&tutorialMapServices_);
    shopSignals_.Install();
    LanguageStatisticLink::Install();
    SocialLeaderboardPoster::Install();
    AutoPlayRunningLink::Install();
    mapAssembly_ = MapAssembly::Install(eng);
    MapNotificationsLink::Install();
    RateTheAppTriggersLink::Install();
    RemoteFactoryConfigLink::Install();
    TutorialPlatformServicesLink::Install();
    UIPlatformHooksLink::Install();
}

}  // namespace sy
