#include "game/game_assembly.h"

#include "core/boot/boot_start_up.h"
#include "core/boot/loading_bar_display.h"
#include "core/debug/debug_log.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/round_currency_store_part.h"
#include "economy/purchase/round_purchases_part.h"
#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/native_dialogs.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/scene_manager.h"
#include "game/auto_play_running_link.h"
#include "game/map_assembly.h"
#include "game/map_notifications_link.h"
#include "game/platform/ads_rewarded_adverts.h"
#include "game/platform/analytics/analytics_helper.h"
#include "game/platform/language_statistic_link.h"
#include "game/platform/rate_the_app_controller.h"
#include "game/platform/social/social_leaderboard_poster.h"
#include "game/platform/social/social_round_part.h"
#include "game/platform_services_round_part.h"
#include "game/rate_the_app_triggers_link.h"
#include "game/remote_factory_config_link.h"
#include "game/tutorial_platform_services_link.h"
#include "game/ui_platform_hooks_link.h"
#include "mapscreens/map_round_parts.h"
#include "mapscreens/pickup_rewards_link.h"
#include "mapscreens/round_launcher.h"
#include "objectives/objective_seams.h"
#include "objectives/objective_system_manager.h"
#include "objectives/objectives_round_part.h"
#include "playerdata/player_progression.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/camera/cursor_clicking.h"
#include "presentation/dressing/decorator.h"
#include "presentation/lighting/scene_lighting.h"
#include "presentation/presentation_round_parts.h"
#include "presentation/quality/effects_quality_controller.h"
#include "presentation/quality/resolution_controller.h"
#include "round/assembly/round_assembly.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "roundscreens/round_screens_parts.h"
#include "services/ads_helper.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "tiles/map_context.h"
#include "trains/trains_round.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/windows/tutorial_round_part.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"
#include "ui/windows/in_game_dialog.h"

namespace sy {

namespace {

// The persistent objects that register with or ask the device's effects quality, made with the boot's
// persistent object; handed it before any of them starts.
void HandEffectsQualityToPersistentObjects(DeviceEffectsQuality& quality) {
    for (EffectsQualityController* controller : engine::FindObjectsOfType<EffectsQualityController>(true))
        controller->deviceQuality = &quality;
    for (ResolutionController* resolution : engine::FindObjectsOfType<ResolutionController>(true))
        resolution->effectsQuality = &quality;
    for (SettingsWindowLauncher* settings : engine::FindObjectsOfType<SettingsWindowLauncher>(true))
        settings->SetEffectsQuality(&quality);
}

}  // namespace

GameAssembly::GameAssembly() : objectiveSeams_(std::make_shared<objectives::ObjectiveSeams>()) {}

GameAssembly::~GameAssembly() {
    if (ITutorialMapServices::Current() == &tutorialMapServices_) ITutorialMapServices::SetCurrent(nullptr);
    if (ITutorialMapFacts::Current() == &tutorialMapFacts_) ITutorialMapFacts::SetCurrent(nullptr);
    AdsHelper::pauseAllSound = nullptr;
}

void GameAssembly::RegisterRoundParts(TutorialsRoundLink& tutorials, RoundToMapHandover& roundToMap,
                                      AutoPlayBoot* autoPlay, economy::Purchases* purchases) {
    // Each part's place in the round's build order is its own (RoundAssembly::Order), whatever the order
    // they are registered in here.
    objectives::RegisterObjectivesRoundParts();
    RegisterPlatformServicesRoundPart();
    RegisterSocialRoundPart();
    economy::RegisterRoundCurrencyStorePart();
    if (purchases) economy::RegisterRoundPurchasesPart(*purchases);
    RegisterPresentationRoundParts();
    RegisterRoundScreensParts();
    RegisterMapRoundParts(roundToMap);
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
    RegisterRoundParts(tutorials_, roundToMap_, &autoPlay_, &purchases_);
    // From the modules below to those above, as each builds on what the one under it offers.
    mapSounds_.Install();
    RoundAssembly::RegisterPart("EffectsQuality", RoundAssembly::ROUND_EFFECTS_QUALITY,
                                [quality = &effectsQuality_](engine::GameObject& round) {
                                    TrainsRound::On(round).SetEffectsQuality(quality);
                                });
    RoundAssembly::RegisterPart("PickupRewards", RoundAssembly::ROUND_PICKUP_REWARDS,
                                PickupRewardsLink::JoinRound);
    RoundLauncher::InstallRoundFlow(&tutorials_);
    locationServices_.Install();
    objectiveTutorials_.Install(*objectiveSeams_);
    ITutorialMapFacts::SetCurrent(&tutorialMapFacts_);
    ITutorialMapServices::SetCurrent(&tutorialMapServices_);
    shopSignals_.Install();
    LanguageStatisticLink::Install();
    AutoPlayRunningLink::Install();
    mapAssembly_ =
        MapAssembly::Install(eng, tutorials_, mapTutorialQueue_, roundToMap_, &effectsQuality_, &purchases_);
    // The tutorials' conditions ask the map just assembled whether a map tutorial is under way.
    mapFacts_ = eng.scenes().sceneLoaded.Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
        if (MapContext* map = MapContext::InScene(scene); map && map->joined) tutorialMapFacts_.JoinMap(*map);
    });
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
    // A message the system's box cannot show (no message-box support where the window is) is shown in
    // the game's own window: the player always reads why something did not happen.
    engine::PlatformServices::SetDialogs(
        std::make_shared<engine::SdlNativeDialogs>(std::make_shared<InGameDialog>()));
    JoinObjectives();
}

void GameAssembly::JoinObjectives() {
    // The live ones: a second copy of a run-wide object is marked for destroying as it wakes.
    for (EventDressing::Decorator* decorator : engine::FindObjectsOfType<EventDressing::Decorator>(true))
        if (!decorator->gameObject().IsMarkedForDestroy()) {
            decorator->JoinObjectives(*objectiveSeams_);
            break;
        }
    for (objectives::ObjectiveSystemManager* system :
         engine::FindObjectsOfType<objectives::ObjectiveSystemManager>(true))
        if (!system->gameObject().IsMarkedForDestroy()) system->SetSeams(objectiveSeams_);
}

void GameAssembly::AfterFirstSceneLoad(engine::Engine& eng) {
    // The first scene's boot has made the save's owner: balances change in its save from now on.
    if (PlayerProgression::IsInitialised())
        economy::CurrencyManager::Instance().SetSaveOwner(PlayerProgression::instance());
    HandEffectsQualityToPersistentObjects(effectsQuality_);
    // The first scene (the Preloader) keeps the advert helper for the run; purchases pay with it while it
    // exists.
    if (AdsRewardedAdverts* adverts = engine::FindObjectOfType<AdsRewardedAdverts>(true))
        purchases_.SetAdverts(*adverts, *adverts);
    BootStartUp::AfterFirstSceneLoad();
    JoinObjectives();
    // The boot has made the platform services: their analytics hear the tutorial runners from now on.
    if (ZintuRemoteConfig* services = ZintuRemoteConfig::instance())
        if (AnalyticsHelper* analytics = services->GetComponent<AnalyticsHelper>())
            analytics->ListenToTutorials(tutorials_.runnerEvents());
    headlessRound_ = HeadlessRound::PlayCommandLineLevel(eng);
    CursorClicking::ShowInDeveloperBuild();
    autoPlay_.StartIfAsked();
}

}  // namespace sy
