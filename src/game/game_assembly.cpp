#include "game/game_assembly.h"

#include "economy/currency/round_currency_store_part.h"
#include "game/auto_play_running_link.h"
#include "game/map_assembly.h"
#include "game/map_notifications_link.h"
#include "game/rate_the_app_triggers_link.h"
#include "game/remote_factory_config_link.h"
#include "game/tutorial_platform_services_link.h"
#include "game/ui_platform_hooks_link.h"
#include "mapscreens/map_round_parts.h"
#include "mapscreens/pickup_rewards_link.h"
#include "mapscreens/round_launcher.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/presentation_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "roundscreens/round_screens_parts.h"
#include "services/ads_helper.h"
#include "services/backendlink/language_statistic_link.h"
#include "services/social/social_leaderboard_poster.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/windows/tutorial_round_part.h"

namespace sy {

GameAssembly::~GameAssembly() {
    if (ITutorialMapServices::Current() == &tutorialMapServices_) ITutorialMapServices::SetCurrent(nullptr);
    if (ITutorialMapFacts::Current() == &tutorialMapFacts_) ITutorialMapFacts::SetCurrent(nullptr);
    AdsHelper::pauseAllSound = nullptr;
}

void GameAssembly::RegisterRoundParts() {
    // Each part's place in the round's build order is its own (RoundAssembly::Order), whatever the order
    // they are registered in here.
    economy::RegisterRoundCurrencyStorePart();
    RegisterPresentationRoundParts();
    RegisterRoundScreensParts();
    RegisterMapRoundParts();
    RegisterTutorialRoundParts();
}

void GameAssembly::Install(engine::Engine& eng) {
    RegisterRoundParts();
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
    // A playing advert has the sound to itself: paused as it starts, back when it ends however it ends.
    AdsHelper::pauseAllSound = [](bool paused) {
        if (paused) {
            SFXLibrary::PauseAllSounds();
        } else {
            SFXLibrary::UnpauseAllSounds();
        }
    };
    mapAssembly_ = MapAssembly::Install(eng);
    MapNotificationsLink::Install();
    RateTheAppTriggersLink::Install();
    RemoteFactoryConfigLink::Install();
    TutorialPlatformServicesLink::Install();
    UIPlatformHooksLink::Install();
}

}  // namespace sy
