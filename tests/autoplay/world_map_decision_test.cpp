// The world-map decision maker on the shipped World scene, with the shipped automated player built from
// the Preloader scene's authored object and driven on the engine's frame clock.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../mapscreens/edit_mode_fixture.h"
#include "autoplay/auto_play_controller.h"
#include "autoplay/auto_play_decision_maker_world_map.h"
#include "autoplay/auto_player_runner.h"
#include "autoplay/debug_button_start_auto_player.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/object_builder.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/events/event_system.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/save/active_save.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/player_tile_bank.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/links/map_location_services_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "ui/input/multi_touch_input_module.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_location_city.h"

namespace mapscreens_test {
namespace {

using Action = sy::AutoPlayDecisionMakerWorldMap::Action;

class WorldMapDecisionTest : public EditModeSceneTest {
  protected:
    void SetUp() override {
        EditModeSceneTest::SetUp();
        engine::GameObject& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<sy::MultiTouchInputModule>();
        events.AddComponent<engine::ui::EventSystem>();
        eng().scenes().DontDestroyOnLoad(events);
        OpenWorld();
        std::ifstream in(std::string(SWITCHYARD_DATA_DIR) + "/scenes/Preloader.json");
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json scene = nlohmann::json::parse(text.str());
        for (const nlohmann::json& child : scene["objects"][0]["children"])
            if (child["name"] == "AutoPlayer")
                engine::BuildObject(engine::FieldReader(child, "scenes/Preloader.json"), nullptr);
        auto* runner = engine::FindObjectOfType<sy::AutoPlayerRunner>();
        ASSERT_NE(runner, nullptr);
        controller = runner->controller();
        ASSERT_NE(controller, nullptr);
        controller->gameObject().SetActive(true);
        maker = engine::FindObjectOfType<sy::AutoPlayDecisionMakerWorldMap>();
        ASSERT_NE(maker, nullptr);
        // The map's buttons show once its screens have laid themselves out.
        Frames(30);
    }
    void TearDown() override {
        locationServices.Uninstall();
        sy::TutorialQueue::Reset();
        if (controller) controller->StopAutoplayer();
        sy::AutoPlayController::IsRunning = false;
        EditModeSceneTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::ui::Canvas::ForceUpdateCanvases();
            eng().RunFrames(1, 1.0 / 60.0);
        }
    }
    /// The map's weights in every state: that one action.
    void OnlyDo(Action a) {
        for (auto& entry : maker->stateActions)
            entry.actions = Only(a);
    }
    static sy::AutoPlayDecisionMakerWorldMap::ActionWeights Only(Action a) {
        sy::AutoPlayDecisionMakerWorldMap::ActionWeights w;
        w.weights[static_cast<std::size_t>(a)] = 1;
        return w;
    }

    sy::AutoPlayController* controller = nullptr;
    sy::AutoPlayDecisionMakerWorldMap* maker = nullptr;
    /// The map locations' services, installed by the tests that need them.
    sy::MapLocationServicesLink locationServices;
};

TEST_F(WorldMapDecisionTest, TheShippedWeightsCoverTheMapStatesByTheirObjectNames) {
    const sy::StateManager* manager = sy::StateManager::instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetTopState(), nullptr);
    EXPECT_EQ(manager->GetTopState()->gameObject().name, "Map");
    EXPECT_GT(maker->GetActionWeightings().Sum(), 0);
    EXPECT_GT(maker->GetActionWeightings()[Action::AttemptGrowNetwork], 0);
    EXPECT_GT(maker->defaultAction.Sum(), 0);
}

TEST_F(WorldMapDecisionTest, AStateWithoutWeightsUsesTheDefaultAndWarnsEachDecision) {
    maker->stateActions.clear();
    maker->defaultAction = Only(Action::ClickRandomPointOnScreen);
    engine::LogCapture log;
    controller->StartAutoplayer();
    maker->PerformDecision();
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 1);
    Frames(60);
    maker->PerformDecision();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "State 'Map' has no assigned action!"), 2);
}

TEST_F(WorldMapDecisionTest, GrowingWithAnEmptyGraphOpensTheEditModePlacesNothingLeavesItAndResumes) {
    maker->connectionGraph.clear();
    const int before = sy::PlayerTileBank::GetTotalTileCount();
    int onMapBefore = 0;
    for (const auto& t : sy::PlayerTileBank::LoadTiles())
        onMapBefore += t.isOnMap ? 1 : 0;
    OnlyDo(Action::AttemptGrowNetwork);
    engine::LogCapture log;
    controller->StartAutoplayer();
    controller->enableLogging = true;
    // It looks once in the edit mode, finds nothing to grow by and leaves it again.
    bool edited = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        edited = edited || Edit().isInEditingMode();
    }
    EXPECT_TRUE(log.Contains("Attempting to grow network"));
    EXPECT_FALSE(controller->isPaused());
    EXPECT_TRUE(edited);
    EXPECT_TRUE(log.Contains("Leaving the edit mode"));
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_FALSE(log.Contains("Accepting tile changes"));
    int onMapAfter = 0;
    for (const auto& t : sy::PlayerTileBank::LoadTiles())
        onMapAfter += t.isOnMap ? 1 : 0;
    EXPECT_EQ(onMapAfter, onMapBefore);
    EXPECT_EQ(sy::PlayerTileBank::GetTotalTileCount(), before);
}

TEST_F(WorldMapDecisionTest, GrowingTowardsBrugesLaysATileNextToTheNetworkAndCommitsIt) {
    OnlyDo(Action::AttemptGrowNetwork);
    controller->StartAutoplayer();
    controller->enableLogging = true;
    engine::LogCapture log;
    for (int i = 0; i < 60 * 40 && !log.Contains("Accepting tile changes"); ++i)
        Frames(1);
    // The accepting click plays out; then nothing more is decided.
    controller->Pause();
    Frames(90);
    EXPECT_TRUE(log.Contains("Determining location to connect to for Bruges"));
    EXPECT_TRUE(log.Contains("Accepting tile changes"));
    EXPECT_FALSE(Edit().isInEditingMode());
    int onMap = 0;
    for (const auto& t : sy::PlayerTileBank::LoadTiles())
        onMap += t.isOnMap ? 1 : 0;
    EXPECT_GE(onMap, 1);
}

// The last tile reaches Bruges and the edit mode keeps the layout by itself, hiding its accept button:
// that is no error.
TEST_F(WorldMapDecisionTest, GrowingAgainAndAgainConnectsBrugesWithTheStartingTilesAndLogsNoError) {
    // As the game links them: a newly reached location queues its tutorial, which hides the buttons.
    sy::TutorialQueue::Reset();
    locationServices.Install();
    sy::MapTileLocation* bruges = City("Bruges");
    ASSERT_NE(bruges, nullptr);
    OnlyDo(Action::AttemptGrowNetwork);
    controller->StartAutoplayer();
    controller->enableLogging = true;
    engine::LogCapture log;
    for (int i = 0; i < 60 * 60 && !(bruges->IsLocationConnected() && !maker->HasActiveRoutine()); ++i)
        Frames(1);
    controller->Pause();
    EXPECT_TRUE(bruges->IsLocationConnected());
    EXPECT_TRUE(log.Contains("The layout was kept when the tile reached a location"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "EditModeAccept"), 0);
    std::vector<sy::MapCoord> onMap;
    for (const auto& t : sy::PlayerTileBank::LoadTiles())
        if (t.isOnMap) onMap.push_back(t.placedCoordinate);
    EXPECT_EQ(onMap.size(), 7u) << "the starting straight and the six tiles to Bruges";
}

TEST_F(WorldMapDecisionTest, WithEveryConnectedCityOffScreenPlayingACityPansTheMapBackTowardsIt) {
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto offCentre = [&] {
        const engine::Vector3 v = camera->WorldToViewportPoint(mons->transform().position());
        return std::abs(v.x - 0.5f) + std::abs(v.y - 0.5f);
    };
    auto* panning = engine::FindObjectOfType<sy::WorldPanning>();
    ASSERT_NE(panning, nullptr);
    // Far out, where the whole of the board lies in front of the camera.
    panning->CenterCameraOnPosition(mons->transform().position() + engine::Vector3(200.0f, 0.0f, 200.0f),
                                    engine::Vector2(0.5f, 0.5f),
                                    sy::WorldPanning::ZoomState::PLAYER_ZOOM_MAX);
    Frames(240);
    const float before = offCentre();
    ASSERT_GT(before, 1.0f) << "Mons is still on screen";
    OnlyDo(Action::PlayRandomCity);
    controller->StartAutoplayer();
    controller->timeUntilNextDecision = 100.0f;
    maker->Perform(Action::PlayRandomCity);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 1);
    Frames(90);
    EXPECT_LT(offCentre(), before);
}

// Back from a round the map opens on the city played, its detail up. A tap beside the detail closes it
// wherever the camera stands, and the map's ground takes a press at every point of the view that no
// panel covers: beyond the map's edge too, where the camera looks out at the farthest zoom.
TEST_F(WorldMapDecisionTest, TheCitysDetailClosesOnATapBesideItAtEveryZoomThePlayerReaches) {
    using Zoom = sy::CameraZoomSettings::ZoomState;
    auto* panning = engine::FindObjectOfType<sy::WorldPanning>();
    ASSERT_NE(panning, nullptr);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    for (const char* name : {"Mons", "Bruges"})
        for (const Zoom zoom : {Zoom::PLAYER_ZOOM_MIN, Zoom::STANDARD, Zoom::PLAYER_ZOOM_MAX}) {
            SCOPED_TRACE(std::string(name) + " at zoom " + std::to_string(static_cast<int>(zoom)));
            sy::MapTileLocation* city = City(name);
            ASSERT_NE(city, nullptr);
            panning->CenterCameraOnPosition(city->transform().position(), engine::Vector2(0.5f, 0.5f), zoom,
                                            0.0f);
            panning->SnapToTarget();
            Frames(2);
            int missed = 0;
            for (int i = 0; i <= 10; ++i)
                for (int j = 0; j <= 10; ++j) {
                    engine::ui::PointerEventData e;
                    e.position = engine::Vector2(WIDTH * (i + 0.5f) / 11.0f, HEIGHT * (j + 0.5f) / 11.0f);
                    std::vector<engine::ui::RaycastResult> hits;
                    events->RaycastAll(e, hits);
                    missed += hits.empty() ? 1 : 0;
                }
            EXPECT_EQ(missed, 0) << "points of the view where a press reaches nothing";

            if (!city->IsLocationConnected()) continue;
            DetailState()->FocusOnMapLocation(*city);
            Frames(10);
            ASSERT_TRUE(DetailFocused());
            controller->StartAutoplayer();
            controller->timeUntilNextDecision = 100.0f;
            maker->Perform(Action::ClickBackgroundScreenButton);
            Frames(60);
            EXPECT_FALSE(DetailFocused());
            EXPECT_EQ(sy::StateManager::instance()->GetTopState()->gameObject().name, "Map");
        }
}

// The first tap on a city opens its detail and the camera eases the city to the left of the window (at
// the middle it stood under the window's panels, which took every later tap). The player's next tap waits
// for the view to stand, lands on the city and starts its round.
TEST_F(WorldMapDecisionTest, ASecondTapOnTheFocusedCityWaitsForTheCameraAndStartsTheRound) {
    locationServices.Install();  // as the game does before each scene: the focus moves the camera
    // The map's first tutorial waits for Edit tracks and holds every round back until then: here it counts
    // as played, so the tap on the city is what is tried.
    if (const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
    sy::TutorialQueue::Reset();
    auto* mons = dynamic_cast<sy::MapLocationCity*>(City("Mons"));
    ASSERT_NE(mons, nullptr);
    ASSERT_TRUE(mons->IsLocationConnected());
    for (auto& entry : maker->stateActions)
        for (const sy::SimpleStateRef& state : entry.states)
            if (state.stateName() == "Map" || state.stateName() == "LocationDetail")
                entry.actions = Only(Action::PlayRandomCity);
    controller->StartAutoplayer();
    bool focused = false;
    for (int i = 0; i < 60 * 10 && !mons->isZoomingIntoLocation(); ++i) {
        focused = focused || DetailFocused();
        Frames(1);
    }
    EXPECT_TRUE(focused);
    EXPECT_TRUE(mons->isZoomingIntoLocation()) << "the round of Mons never started";
}

// Growing the network with the cell to build on far off the screen: the view is pulled back, the map
// grabbed where it shows and dragged while the cell is still out of view, and the tile is laid.
TEST_F(WorldMapDecisionTest, GrowingTowardsACellFarOffTheScreenPansItIntoViewAndLaysTheTile) {
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    auto* panning = engine::FindObjectOfType<sy::WorldPanning>();
    ASSERT_NE(panning, nullptr);
    // Close in, beside the network: the cells next to Mons lie off the screen.
    panning->CenterCameraOnPosition(mons->transform().position() + engine::Vector3(-60.0f, 0.0f, -45.0f),
                                    engine::Vector2(0.5f, 0.5f),
                                    sy::CameraZoomSettings::ZoomState::PLAYER_ZOOM_MIN, 0.0f);
    panning->SnapToTarget();
    Frames(2);
    const engine::Vector3 v = engine::Camera::main()->WorldToViewportPoint(mons->transform().position());
    ASSERT_TRUE(v.x > 1.0f || v.y > 1.0f || v.x < 0.0f || v.y < 0.0f) << "Mons is still on screen";
    OnlyDo(Action::AttemptGrowNetwork);
    controller->StartAutoplayer();
    controller->enableLogging = true;
    engine::LogCapture log;
    for (int i = 0; i < 60 * 40 && !log.Contains("Accepting tile changes"); ++i)
        Frames(1);
    controller->Pause();
    // The view is pulled back and, while the cell still lies off the screen, dragged towards it.
    EXPECT_TRUE(log.Contains("Accepting tile changes"));
    int onMap = 0;
    for (const auto& t : sy::PlayerTileBank::LoadTiles())
        onMap += t.isOnMap ? 1 : 0;
    EXPECT_GE(onMap, 1);
}

// The testers' start button is a debug tool: a player's build (the shipped active configuration) never
// shows it, not even when the automated player stops; a build with the debug tools shows it.
TEST_F(WorldMapDecisionTest, ThePlayersBuildNeverShowsTheStartButtonAndATestersBuildDoes) {
    sy::DebugButtonStartAutoPlayer* trigger = sy::DebugButtonStartAutoPlayer::instance();
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(trigger->button(), nullptr);
    const engine::GameObject& button = trigger->button()->gameObject();
    sy::BuildVersionsData* build = sy::BuildVersionsData::instance();
    ASSERT_NE(build, nullptr);
    ASSERT_FALSE(build->ActiveConfig().debugPanelIncluded) << "the shipped build is a player's";
    EXPECT_FALSE(button.activeInHierarchy());
    controller->StartAutoplayer();
    Frames(2);
    controller->StopAutoplayer();
    Frames(2);
    EXPECT_FALSE(button.activeInHierarchy());

    const struct RestoreBuild {
        sy::BuildVersionsData* build;
        ~RestoreBuild() { build->activeConfig.debugPanelIncluded = false; }
    } restore{build};
    build->activeConfig.debugPanelIncluded = true;
    trigger->SetShown(true);
    EXPECT_TRUE(button.activeInHierarchy());
    controller->StartAutoplayer();
    EXPECT_FALSE(button.activeInHierarchy()) << "hidden while the automated player runs";
}

TEST_F(WorldMapDecisionTest, WithTheOnlyConnectedCityBehindALowCameraPlayingACityPullsBackUntilItShows) {
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    engine::Camera* camera = engine::Camera::main();
    auto* panning = engine::FindObjectOfType<sy::WorldPanning>();
    ASSERT_NE(panning, nullptr);
    // Close in, and the view moved on ahead of the camera until the city lies behind it, where no
    // screen point shows it (the view still over the map's ground).
    engine::Vector3 ahead = camera->transform().forward();
    ahead.y = 0.0f;
    panning->CenterCameraOnPosition(mons->transform().position() + glm::normalize(ahead) * 90.0f,
                                    engine::Vector2(0.5f, 0.5f),
                                    sy::WorldPanning::ZoomState::PLAYER_ZOOM_MIN);
    Frames(240);
    ASSERT_LT(camera->WorldToViewportPoint(mons->transform().position()).z, 0.0f);
    const float zoom = panning->GetCurrentZoom();
    OnlyDo(Action::PlayRandomCity);
    controller->StartAutoplayer();
    controller->timeUntilNextDecision = 100.0f;
    maker->Perform(Action::PlayRandomCity);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 1) << "a gesture is queued";
    Frames(90);
    EXPECT_GT(panning->GetCurrentZoom(), zoom + 0.2f) << "the pinch pulled the view back";
    EXPECT_GT(camera->WorldToViewportPoint(mons->transform().position()).z, 0.0f) << "the city is in front";
}

TEST_F(WorldMapDecisionTest, StoppingDuringALongRoutineEndsItAndResumesTheController) {
    controller->StartAutoplayer();
    maker->Perform(Action::AttemptGrowNetwork);
    ASSERT_TRUE(maker->HasActiveRoutine());
    Frames(5);
    controller->StopAutoplayer();
    EXPECT_FALSE(maker->HasActiveRoutine());
    EXPECT_FALSE(controller->isPaused());
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);
}

TEST_F(WorldMapDecisionTest, TappingACityWithACompletedObjectiveClaimsItAndOpensItsBox) {
    // The objective system lives for the run; this test's completed objective must not reach the next.
    const struct DropObjectiveSystem {
        ~DropObjectiveSystem() {
            if (auto* s = sy::objectives::ObjectiveSystemManager::instance())
                engine::DestroyImmediate(&s->gameObject());
        }
    } dropObjectiveSystem;
    sy::objectives::ObjectiveSystemManager::Init();
    sy::objectives::ObjectiveSystemManager* system = sy::objectives::ObjectiveSystemManager::instance();
    ASSERT_NE(system, nullptr);
    Frames(2);
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    if (!system->GetHighestPriorityHomeCityObjective(*mons->locationData))
        system->OpenObjectiveInLocation(mons->locationData.get());
    sy::objectives::CityObjective* objective =
        system->GetHighestPriorityHomeCityObjective(*mons->locationData);
    ASSERT_NE(objective, nullptr);
    const int id = objective->data().uniqueId;
    objective->progress()->MarkObjectiveComplete();
    sy::PlayerDataStore* save = sy::ActiveSave();
    ASSERT_NE(save, nullptr);
    save->QueuedRewards().queuedContainerNames.clear();
    // On the map it plays a city; in the city it stays (no round); the reward window as shipped.
    for (auto& entry : maker->stateActions)
        for (const sy::SimpleStateRef& state : entry.states) {
            if (state.stateName() == "Map") entry.actions = Only(Action::PlayRandomCity);
            if (state.stateName() == "LocationDetail")
                entry.actions = Only(Action::ClickBackgroundScreenButton);
        }
    controller->StartAutoplayer();
    const auto finalized = [&] {
        const sy::objectives::CityObjective* o = system->FindObjectiveByID(id);
        return o && o->progress() && o->progress()->hasCollectedReward();
    };
    for (int i = 0; i < 60 * 20 && !finalized(); ++i)
        Frames(1);
    ASSERT_TRUE(finalized()) << "the automated player claimed the objective";
    bool boxQueued = false;
    for (int i = 0; i < 60 * 20 && !(boxQueued && save->QueuedRewards().queuedContainerNames.empty()); ++i) {
        boxQueued = boxQueued || !save->QueuedRewards().queuedContainerNames.empty();
        Frames(1);
    }
    EXPECT_TRUE(save->QueuedRewards().queuedContainerNames.empty())
        << "and opened its box in the reward window";
}

}  // namespace
}  // namespace mapscreens_test
