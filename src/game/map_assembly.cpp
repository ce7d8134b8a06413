/*
 * Joins the objects of a loaded map scene with each other and with the services that outlive it.
 * Install runs Build at each scene load, and Build finds the world map and the edit mode, fills
 * the map's context and then passes that context to the links and screens. The context's joined
 * flag makes the work happen once per map. The setters on the context come before the links that
 * receive it, and a scene object that is missing means its step is skipped or is given null.
 */
#include "game/map_assembly.h"

#include "backend/debug/debug_options_rows.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "economy/screens/shop/shop_screens.h"
#include "economy/shop/queued_container_display.h"
#include "engine/engine.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "game/factory_map_services_link.h"
#include "game/platform/analytics/analytics_helper.h"
#include "game/platform/remoteconfig/zintu_remote_config_link.h"
#include "game/platform/social/social_leaderboard_poster.h"
#include "mapscreens/camera/world_panning_input.h"
#include "mapscreens/indicators/disconnected_city_indicator.h"
#include "mapscreens/indicators/disconnected_shipment_train_indicator.h"
#include "mapscreens/indicators/factory_info_bubble.h"
#include "mapscreens/indicators/map_indicators_screen.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "mapscreens/map_screen_gates_link.h"
#include "mapscreens/states/state_location_detail.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "mapscreens/states/state_open_objectives.h"
#include "mapscreens/ui_map_signals_link.h"
#include "mapscreens/widgets/xp_bar_screen.h"
#include "objectives/objective_system_manager.h"
#include "objectives/shop/tile_pack_picture.h"
#include "presentation/audio/map/bridge_effects_link.h"
#include "presentation/audio/map/map_sound_cues_link.h"
#include "presentation/capture/magic_train_capture.h"
#include "presentation/capture/train_cosmetic_preview.h"
#include "presentation/map/fireworks_controller.h"
#include "round/scoring/special_event_manager.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "shipments/edit_mode_shipments_link.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/container_pack_purchase_link.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "tutorials/links/tile_tutorials_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/windows/tutorial_window.h"
#include "worldmap/fog/fog_of_war_particles.h"
#include "worldmap/fog/visible_cell_particles.h"
#include "worldmap/network/network_scoring_system.h"
#include "worldmap/world_map.h"

namespace sy {

// Works from top to bottom through one scene: first the context and its fields, then the links
// that take the context, then the pairs of scene objects that need each other. It returns the
// context on the first call and on repeated calls for the same map, so a caller can't tell from
// the result whether anything was joined this time.
MapContext* MapAssembly::Build(TutorialsRoundLink& tutorials, MapTutorialQueue& queue,
                               RoundToMapHandover& roundToMap, DeviceEffectsQuality* effectsQuality,
                               economy::Purchases* purchases) {
    WorldMap* map = engine::FindObjectOfType<WorldMap>(true);
    MapTileEditMode* editMode = engine::FindObjectOfType<MapTileEditMode>(true);
    // A scene without both objects ends here, before MapContext::On is reached, so loading a menu
    // or a round scene leaves nothing behind.
    if (!map || !editMode) return nullptr;
    MapContext& context = MapContext::On(map->gameObject());
    // Another scene load while this map is still there runs Build again. The flag is set before
    // the rest of the work, so the second pass returns here and the links, poster and callbacks
    // below are not installed twice.
    if (context.joined) return &context;
    context.joined = true;
    context.SetWorldMap(map);
    context.SetTutorials(&tutorials);
    context.SetRoundToMap(&roundToMap);
    // The map's effects follow the device's quality (before the map's objects start).
    context.SetEffectsQuality(effectsQuality);
    // Each emitter keeps the pointer it is given, null included, so the quality object has to live
    // as long as the particles.
    for (FogOfWarParticles* fog : engine::FindObjectsOfType<FogOfWarParticles>(true))
        fog->emitter.effectsQuality = effectsQuality;
    for (VisibleCellParticles* cells : engine::FindObjectsOfType<VisibleCellParticles>(true))
        cells->emitter.effectsQuality = effectsQuality;
    // The map's shops, offers and panels buy with the run's purchases.
    if (purchases) economy::ScenePurchases::On(context.gameObject()).Set(purchases);
    // The result goes in unchecked, so a map without a track drawer has a null drawer in its
    // context.
    context.SetDrawer(engine::FindObjectOfType<TrackTileDrawer>(true));
    context.SetEditMode(editMode);
    // The tile shop's packs show their own tiles.
    if (auto* shops = engine::FindObjectOfType<economy::ShopScreens>(true))
        shops->SetPackTilesPicture(TilePackPicture::Draw);
    // The XP bar's row of containers: the map's rewards join it, and the shops' purchases.
    if (const XPBarScreen* bar = engine::FindObjectOfType<XPBarScreen>(true)) {
        // The context and the shop screens are given the same containers, so rewards from the map
        // and purchases from the shop land in one row. Without an XP bar neither of them is given
        // a row here.
        context.SetContainerRow(bar->containers());
        if (auto* shops = engine::FindObjectOfType<economy::ShopScreens>(true))
            shops->SetContainerRow(bar->containers());
    }
    // The map's network score goes to the games service's leaderboards.
    if (NetworkScoringSystem* scoring = engine::FindObjectOfType<NetworkScoringSystem>(true))
        scoring->poster = std::make_shared<SocialLeaderboardPoster>();
    // The map's special events read the run's remote configuration while it exists.
    if (SpecialEventManager* events = engine::FindObjectOfType<SpecialEventManager>(true))
        if (ZintuRemoteConfig* remote = ZintuRemoteConfig::instance())
            if (ZintuRemoteConfigLink* link = remote->GetComponent<ZintuRemoteConfigLink>())
                events->SetRemoteConfig(&link->specialEventsLink(), *link);
    // From here on the context is passed around with its world map, tutorials, round handover,
    // effects quality, drawer and edit mode already set. Moving one of those setters below this
    // line would give the links a context that still lacks it.
    MapScreenGatesLink::Install(context);
    FactoryMapServicesLink::Install(context);
    MapSoundCuesLink::JoinMap(context);
    BridgeEffectsLink::JoinMap(context);
    UIMapSignalsLink::Install(context);
    TileTutorialsLink::JoinMap(context);
    if (const TileTradeScreen* trade = engine::FindObjectOfType<TileTradeScreen>(true))
        trade->JoinMap(context);
    // The window needs two sources: the map from the context, and the events of the run's tutorial
    // runner, which come from the tutorials link and not from the scene.
    if (TutorialWindow* window = engine::FindObjectOfType<TutorialWindow>(true))
        window->JoinMap(context, tutorials.runnerEvents());
    if (State_LocationDetail* detail = engine::FindObjectOfType<State_LocationDetail>(true))
        detail->SetTutorials(&tutorials);
    // The map's runners queue and show its tutorials on the run's queue (before they start).
    if (State_MapTutorial* runner = engine::FindObjectOfType<State_MapTutorial>(true))
        runner->SetTutorialQueue(&queue);
    if (State_OpenObjectives* objectivesRunner = engine::FindObjectOfType<State_OpenObjectives>(true))
        objectivesRunner->SetTutorialQueue(&queue);
    ContainerPackPurchaseLink::Install(context);
    // The objectives outlive the scene: they listen to this map from now on.
    if (objectives::ObjectiveSystemManager* objectives = objectives::ObjectiveSystemManager::instance())
        objectives->JoinMap(context);
    // The link is installed even when the scene has no shipment visualization; it then receives
    // null.
    EditModeShipmentsLink::Install(context, engine::FindObjectOfType<WorldMapShipmentVisualization>(true));
    if (const MapIndicatorsScreen* indicators = engine::FindObjectOfType<MapIndicatorsScreen>(true))
        indicators->JoinMap(context);
    // The object found is just a test that the scene has panning input; the join itself is a call
    // on the class.
    if (engine::FindObjectOfType<WorldPanningInput>(true)) WorldPanningInput::JoinMap(context);
    if (const TileDrawerScreen* drawerScreen = engine::FindObjectOfType<TileDrawerScreen>(true))
        drawerScreen->JoinMap(context);
    // The manager joins the context first, then gets its fireworks step if that is still empty.
    // LevelUpFireworksLink has the same guard and invokes the same event, so whichever of the two
    // runs first fills the callback and the other leaves it alone.
    if (LocationLevelUpManager* levelUp = engine::FindObjectOfType<LocationLevelUpManager>(true)) {
        levelUp->JoinMap(context);
        // The level-up sequence celebrates a location with the map's fireworks.
        if (!levelUp->context.playLevelUpParticles)
            levelUp->context.playLevelUpParticles = [](MapTileLocation& location) {
                FireworksController::OnPlayLevelUpParticlesForLocation().Invoke(location);
            };
    }
    // The cosmetics window shows the pictures the map's preview stand draws of the skins' trains.
    const economy::ShopScreens* shop = engine::FindObjectOfType<economy::ShopScreens>(true);
    // Looked up once and used twice: for the pictures in the cosmetics window and for the debug
    // capture further down.
    TrainCosmeticPreview* preview = engine::FindObjectOfType<TrainCosmeticPreview>(true);
    // The window is null when there are no shop screens, so the pictures are set only if the shop,
    // its cosmetics window and the preview stand all exist.
    if (economy::TrainCosmeticsScreen* cosmetics = shop ? shop->cosmetics() : nullptr; cosmetics && preview)
        cosmetics->SetTrainPictures(preview->Pictures());
    // The analytics report each opening of this map's stores and each fill of its XP bar.
    if (ZintuRemoteConfig* services = ZintuRemoteConfig::instance())
        if (AnalyticsHelper* analytics = services->GetComponent<AnalyticsHelper>()) {
            // Missing screens are passed as null, which ListenToStores and ListenToXpBar accept.
            // Both drop their earlier subscriptions first, so the analytics follow the newest map
            // and let go of the one before.
            analytics->ListenToStores(shop ? shop->tileShop() : nullptr, shop ? shop->cosmetics() : nullptr);
            const XPBarScreen* bar = engine::FindObjectOfType<XPBarScreen>(true);
            analytics->ListenToXpBar(bar ? bar->bar() : nullptr);
        }
    // The developer's train capture, reached from the debug options of a debug build.
    MagicTrainCapture* tool = engine::FindObjectOfType<MagicTrainCapture>(true);
    // The row is set only when the debug options, the preview stand and the capture tool are all
    // present.
    if (DebugOptionsRows* debug = engine::FindObjectOfType<DebugOptionsRows>(true);
        debug && preview && tool) {
        // The callback can be pressed long after this function has returned, so it holds Refs and
        // resolves them at each call instead of keeping raw pointers. If either yields null it
        // returns -1, otherwise the result of CaptureTrains.
        debug->SetTrainCapture([stand = engine::Ref<TrainCosmeticPreview>(preview),
                                capture = engine::Ref<MagicTrainCapture>(tool)]() -> int {
            const TrainCosmeticPreview* p = stand.Get();
            MagicTrainCapture* t = capture.Get();
            return p && t ? p->CaptureTrains(*t) : -1;
        });
    }
    return &context;
}

// The handler keeps references to the tutorials, queue and handover and copies the two pointers,
// so all of these must outlive the returned subscription. Dropping the subscription stops later
// builds but does not undo a map already joined.
engine::Subscription MapAssembly::Install(engine::Engine& eng, TutorialsRoundLink& tutorials,
                                          MapTutorialQueue& queue, RoundToMapHandover& roundToMap,
                                          DeviceEffectsQuality* effectsQuality,
                                          economy::Purchases* purchases) {
    return eng.scenes().sceneLoaded.Subscribe(
        [&tutorials, &queue, &roundToMap, effectsQuality, purchases](engine::Scene&, engine::LoadSceneMode) {
            // The result is ignored, since null is the normal answer for a scene without a map.
            Build(tutorials, queue, roundToMap, effectsQuality, purchases);
        });
}

}  // namespace sy
