#include "game/game_assembly.h"

#include "core/boot/boot_start_up.h"
#include "core/boot/loading_bar_display.h"
#include "core/debug/debug_log.h"
#include "economy/currency/round_currency_store_part.h"
#include "economy/purchase/round_purchases_part.h"
#include "engine/app/application.h"
#include "game/auto_play_running_link.h"
#include "game/map_assembly.h"
#include "game/map_notifications_link.h"
#include "game/platform_services_round_part.h"
#include "game/rate_the_app_triggers_link.h"
#include "game/remote_factory_config_link.h"
#include "game/tutorial_platform_services_link.h"
#include "game/ui_platform_hooks_link.h"
#include "mapscreens/map_round_parts.h"
#include "mapscreens/pickup_rewards_link.h"
#include "mapscreens/round_launcher.h"
#include "objectives/objectives_round_part.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/camera/cursor_clicking.h"
#include "presentation/lighting/scene_lighting.h"
#include "presentation/presentation_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "roundscreens/round_screens_parts.h"
#include "services/ads_helper.h"
#include "services/ads_rewarded_adverts.h"
#include "services/backendlink/language_statistic_link.h"
#include "services/rate_the_app_controller.h"
#include "services/social/social_leaderboard_poster.h"
#include "services/social/social_round_part.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/windows/tutorial_round_part.h"

namespace sy {

GameAssembly::~GameAssembly() {
    if (ITutorialMapServices::Current() == &tutorialMapServices_) ITutorialMapServices::SetCurrent(nullptr);
    if (ITutorialMapFacts::Current() == &tutorialMapFacts_) ITutorialMapFacts::SetCurrent(nullptr);
    AdsHelper::pauseAllSound = nullptr;
}

void GameAssembly::RegisterRoundParts(TutorialsRoundLink& tutorials, AutoPlayBoot* autoPlay,
                                      economy::Purchases* purchases) {
    // Each part's place in the round's build order is its own (RoundAssembly::Order), whatever the order
    // they are registered in here.
    objectives::RegisterObjectivesRoundParts();
    RegisterPlatformServicesRoundPart();
    RegisterSocialRoundPart();
    economy::RegisterRoundCurrencyStorePart();
    if (purchases) economy::RegisterRoundPurchasesPart(*purchases);
    RegisterPresentationRoundParts();
    RegisterRoundScreensParts();
    RegisterMapRoundParts();
    RegisterTutorialRoundParts(tutorials);
    RegisterRateTheAppRoundPart();
    RegisterAutoPlaySummaryPart(autoPlay);
}

void GameAssembly::RegisterRunWide() {
    RegisterLightingAnimatedProperties();
    // The loading scene lies below the round: it is handed the round's loader.
    LoadingBarDisplay::SetLevelResourceLoader(&LevelController::EnsureLevelResourcesAreLoaded);
}

void GameAssembly::Install(engine::Engine& eng) {
    RegisterRunWide();
    BootStartUp::BeforeFirstSceneLoad(eng);
    // The command line's --debug-draw switches the drawing on for the whole run.
    D::SetDebugDrawOn(engine::Application::commandLine().debugDraw);
    RegisterRoundParts(tutorials_, &autoPlay_, &purchases_);
    // From the modules below to those above, as each builds on what the one under it offers.
    mapSounds_.Install();
    RoundAssembly::RegisterPart("PickupRewards", RoundAssembly::ROUND_PICKUP_REWARDS,
                                PickupRewardsLink::JoinRound);
    RoundLauncher::InstallRoundFlow(&tutorials_);
    locationServices_.Install();
    objectiveTutorials_.Install();
    ITutorialMapFacts::SetCurrent(&tutorialMapFacts_);
    ITutorialMapServices::SetCurrent(&tutorialMapServices_);
    shopSignals_.Install();
    LanguageStatisticLink::Install();
    SocialLeaderboardPoster::Install();
    AutoPlayRunningLink::Install();
    mapAssembly_ = MapAssembly::Install(eng, tutorials_, mapTutorialQueue_, &purchases_);
    // A playing advert has the sound to itself: paused as it starts, back when it ends however it ends.
    AdsHelper::pauseAllSound = [](bool paused) {
        if (paused) {
            SFXLibrary::PauseAllSounds();
        } else {
            SFXLibrary::UnpauseAllSounds();
        }
    };
    MapNotificationsLink::Install();
    RateTheAppTriggersLink::Install();
    RemoteFactoryConfigLink::Install();
    TutorialPlatformServicesLink::Install(tutorials_.runnerEvents());
    UIPlatformHooksLink::Install();
}

void GameAssembly::AfterFirstSceneLoad(engine::Engine& eng) {
    // The first scene (the Preloader) keeps the advert helper for the run; purchases pay with it while it
    // exists.
    if (AdsRewardedAdverts* adverts = engine::FindObjectOfType<AdsRewardedAdverts>(true))
        purchases_.SetAdverts(*adverts, *adverts);
    BootStartUp::AfterFirstSceneLoad();
    headlessRound_ = HeadlessRound::PlayCommandLineLevel(eng);
    CursorClicking::ShowInDeveloperBuild();
    autoPlay_.StartIfAsked();
}

}  // namespace sy
