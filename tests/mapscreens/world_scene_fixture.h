#pragma once
// The shipped scenes in a running engine, started in the World scene, with injected mouse taps and the
// map's locations by city name. The save and stored settings stay in the test's own folder.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "../core/boot_fixture.h"
#include "economy/purchase/purchases.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/view/camera.h"
#include "engine/settings/settings.h"
#include "game/map_assembly.h"
#include "mapscreens/location/world_map_screens.h"
#include "mapscreens/round_launcher.h"
#include "mapscreens/states/state_location_detail.h"
#include "playerdata/player_progression.h"
#include "round/level/level_controller.h"
#include "support/whole_game/game_tutorials.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "tutorials/links/map_tutorial_queue_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "ui/windows/state_manager.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {

class WorldSceneTest : public boot_test::BootTest {
  public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;

  protected:
    void SetUp() override {
        BootTest::SetUp();
        // Each test starts from a new player: the process's stored settings would carry an earlier
        // test's save (its objectives, tutorials and tiles) into this one.
        engine::Settings::Main().DeleteKey(sy::PlayerProgression::PlayerPrefsKeys::PLAYER_DATA);
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        eng().scenes().ReloadBuildList();
        engine::Screen::SetSize(WIDTH, HEIGHT);
        // Nothing an earlier test's round left for its map reaches this test's.
        testing_support::GameRoundToMap() = sy::RoundToMapHandover{};
        sy::RoundLauncher::InstallRoundFlow(&testing_support::GameTutorials());
        mapAssembly_ = sy::MapAssembly::Install(eng(), testing_support::GameTutorials(), mapTutorialQueue_,
                                                testing_support::GameRoundToMap(), nullptr, &purchases_);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        mapAssembly_.Reset();
        BootTest::TearDown();
    }
    void WriteScenes() override {}

    /// Loads the World scene as the boot does and steps until its map's locations and states are up.
    void OpenWorld() {
        sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(1);
        eng().scenes().LoadSceneNow(1);
        ASSERT_TRUE(StepUntil([] { return DetailState() && sy::WorldMapLocations::instance(); }, 5.0f));
        Step(2);
    }
    /// The player has been shown the trader by the first-trade tutorial (the World scene's flagged buttons
    /// keep its button out of sight until then).
    static void PastTheFirstTradeTutorial() {
        sy::PlayerProgression::instance()->activePlayerData()->tutorialProgress.AddFlag(
            sy::TutorialCompleteFlags::ShowTileTrader);
    }
    /// Steps frames of 1/8 s until `done` holds, at most `seconds`.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static sy::State_LocationDetail* DetailState() { return sy::State_LocationDetail::instance(); }
    /// The context of the loaded World scene's map; null without one.
    static sy::MapContext* Map() {
        const sy::WorldMap* map = engine::FindObjectOfType<sy::WorldMap>(true);
        return map ? sy::MapContext::Of(*map) : nullptr;
    }
    /// The edit session of the World scene's map (the scene is loaded in every test here).
    static sy::MapEditSession& Edit() { return Map()->editSession; }
    static sy::MapTileLocation* City(const std::string& name) {
        const sy::WorldMapLocations* registry = sy::WorldMapLocations::instance();
        if (!registry) return nullptr;
        for (const engine::Ref<sy::MapTileLocation>& ref : registry->locations)
            if (sy::MapTileLocation* l = ref.Get(); l && l->locationData && l->locationData->name() == name)
                return l;
        return nullptr;
    }
    /// Where the location's town stands on the screen.
    static engine::Vector2 OnScreen(const sy::MapTileLocation& location) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(
            location.transform().position() + engine::Vector3(0, 1, 0));
        return {at.x, at.y};
    }
    /// A mouse press and release at `position`, a frame each.
    void Tap(engine::Vector2 position) {
        engine::Input::QueueMouseMove(position);
        engine::Input::QueueMouseButton(0, true, position);
        Step();
        engine::Input::QueueMouseButton(0, false, position);
        Step();
    }
    /// Plays a player past the start, whose starting tiles may be traded: a new player's trader stays away
    /// until a second location is connected. The trade button shows again at once.
    static void LetTheStartingTilesBeTraded() {
        sy::MapContext* map = Map();
        ASSERT_NE(map, nullptr) << "the map assembly joins the World scene's edit mode";
        map->screenGates.startingTilesNeeded = nullptr;
        // A player past the start has been shown the trader by the first-trade tutorial, which flags its
        // button into sight.
        sy::PlayerProgression::instance()->activePlayerData()->tutorialProgress.AddFlag(
            sy::TutorialCompleteFlags::ShowTileTrader);
        const sy::TileTradeScreen* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
        if (sy::OpenTileTradeButton* trade = screen ? screen->tradeButton() : nullptr)
            trade->UpdateTradeState(trade->CanEnterTradeMode());
    }
    static bool DetailFocused() {
        const sy::State_LocationDetail* detail = DetailState();
        const sy::SimpleState* state = detail ? detail->locationDetailState.state() : nullptr;
        return state && state->focused();
    }

    /// The run's tutorial queue as the map's runners see it, as the game holds it.
    sy::MapTutorialQueueLink mapTutorialQueue_;
    /// The run's purchases the maps are handed (no advert service).
    sy::economy::Purchases purchases_;

  private:
    /// Has the World scene's map assembled at each load, as the game does.
    engine::Subscription mapAssembly_;
};

}  // namespace mapscreens_test
