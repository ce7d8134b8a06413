// A tap on a location on the map, with the screens above answering through the location's hooks: the first
// tap on a connected city focuses it and moves the camera, a tap on the focused city fades into its round
// (once), unless playing is blocked or a reward waits; hidden cities ask for their tutorial; disconnected
// ones only move the camera; while the layout is edited the edit mode's selection takes the focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/loading_bar_display.h"
#include "engine/object/game_object.h"
#include "support/engine_fixture.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_location_city.h"

namespace {

using namespace sy;

class MapLocationTapTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MapTileLocation::services = {};
        MapLocationCity::cityServices = {};
        LoadingBarDisplay::isLoadingAScene = true;  // no scene load starts from these taps
        auto& s = MapTileLocation::services;
        s.focusInLocationDetail = [this](MapTileLocation& l) {
            log.push_back("detail " + l.GetLocationName());
            focused = &l;
        };
        s.centerCamera = [this](engine::Vector3, engine::Vector2 at, int zoom) {
            log.push_back("camera " + std::to_string(int(at.y * 100)) + " " + std::to_string(zoom));
        };
        MapLocationCity::cityServices.focusedInDetail = [this] { return focused; };
        fades = MapLocationCity::OnFadeIntoLocationTransition.Subscribe([this](MapTileLocation& l, float t) {
            log.push_back("fade " + l.GetLocationName() + " " + std::to_string(int(t * 10)));
        });
    }
    void TearDown() override {
        fades = {};
        MapTileLocation::services = {};
        MapLocationCity::cityServices = {};
        LoadingBarDisplay::isLoadingAScene = false;
        EngineTest::TearDown();
    }
    /// A city on the map; the starting city counts as connected without a save.
    MapLocationCity& City(const std::string& name, bool connected, bool hidden = false) {
        auto data = std::make_shared<CityLocation>();
        data->engine::Object::name = name;
        data->isStartingCity = connected;
        data->isHiddenAtStart = hidden;
        auto& city = engine::GameObject::Create(name).AddComponent<MapLocationCity>();
        city.locationData = data;
        return city;
    }

    std::vector<std::string> log;
    MapTileLocation* focused = nullptr;
    engine::Subscription fades;
};

TEST_F(MapLocationTapTest, TheFirstTapFocusesTheSecondFadesIntoTheRoundOnce) {
    MapLocationCity& mons = City("Mons", true);
    mons.OnClicked();
    mons.OnClicked();
    mons.OnClicked();  // one fade per city
    EXPECT_EQ(log, (std::vector<std::string>{"detail Mons", "camera 50 6", "fade Mons 5"}));
    EXPECT_TRUE(mons.isZoomingIntoLocation());
}

TEST_F(MapLocationTapTest, ABlockedOrRewardWaitingCityIsFocusedAgainInsteadOfPlayed) {
    MapLocationCity& mons = City("Mons", true);
    bool canPlay = false;
    bool container = false;
    MapLocationCity::cityServices.canPlay = [&] { return canPlay; };
    MapLocationCity::cityServices.xpBarHoldsContainer = [&] { return container; };
    mons.OnClicked();
    mons.OnClicked();
    canPlay = true;
    container = true;
    mons.OnClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"detail Mons", "camera 50 6", "detail Mons", "camera 50 6",
                                             "detail Mons", "camera 50 6"}));
    EXPECT_FALSE(mons.isZoomingIntoLocation());
}

TEST_F(MapLocationTapTest, AHiddenCityAsksForItsTutorialAndADisconnectedOneOnlyMovesTheCamera) {
    MapLocationCity& hidden = City("Lille", false, true);
    MapLocationCity& far = City("Lyon", false);
    bool queuedAlready = false;
    MapTileLocation::services.tutorialQueued = [&] { return queuedAlready; };
    MapTileLocation::services.queueHiddenLocationTutorial = [&](MapTileLocation& l) {
        log.push_back("tutorial " + l.GetLocationName());
        return true;
    };
    hidden.OnClicked();
    queuedAlready = true;
    hidden.OnClicked();  // a tutorial already waits
    queuedAlready = false;
    far.OnClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"tutorial Lille"}));  // a disconnected city is not followed
    far.GoToLocation();
    EXPECT_EQ(log, (std::vector<std::string>{"tutorial Lille", "camera 50 6"}));
    EXPECT_EQ(focused, nullptr);
}

TEST_F(MapLocationTapTest, IgnoredClicksDoNothing) {
    MapLocationCity& mons = City("Mons", true);
    MapTileLocation::services.ignoreClicks = [](const MapTileLocation&) { return true; };
    mons.OnClicked();
    mons.OnPointerPressWithPressure(0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(MapLocationTapTest, WhileEditingTheSelectionTakesTheFocusWithTheEditFraming) {
    MapLocationCity& mons = City("Mons", true);
    mons.viewportPosToFocusEditMode.landscape = {0.5f, 0.4f};
    std::vector<MapTileLocation*> selected;
    MapTileLocation::services.editModeFocus = [&](MapTileLocation& l) {
        selected.push_back(&l);
        return true;
    };
    mons.OnClicked();
    EXPECT_EQ(selected, std::vector<MapTileLocation*>{&mons});
    EXPECT_EQ(log, (std::vector<std::string>{"camera 40 99"}));
    EXPECT_TRUE(mons.FocusInEditMode());
    // A city that is not connected is not focused there.
    MapLocationCity& far = City("Lyon", false);
    EXPECT_FALSE(far.FocusInEditMode());
    EXPECT_EQ(selected.size(), 2u);
}

TEST_F(MapLocationTapTest, AFirmPressFocusesAndFadesAtOnceAndAPortraitScreenUsesItsPoint) {
    MapLocationCity& mons = City("Mons", true);
    mons.viewportPosToFocus.portrait = {0.5f, 0.3f};
    MapTileLocation::services.screenIsLandscape = [] { return false; };
    mons.OnPointerPressWithPressure(0.9f);
    EXPECT_TRUE(log.empty());
    mons.OnPointerPressWithPressure(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"detail Mons", "camera 30 6", "fade Mons 5"}));
}

TEST_F(MapLocationTapTest, AnEnabledLocationConnectsEverySideAndTakes20Seconds) {
    MapLocationCity& mons = City("Mons", true);
    EXPECT_EQ(mons.GetTravelTime(), 20.0f);
    for (CompassDirection d : CompassDirectionUtils::All)
        EXPECT_TRUE(mons.ConnectsFrom(d));
    int updates = 0;
    MapTileLocation::services.updateConnectedLocations = [&] { ++updates; };
    mons.DisableLocation();
    EXPECT_FALSE(mons.ConnectsFrom(CompassDirection::NORTH));
    EXPECT_FALSE(mons.ConnectsNeighbours(CompassDirection::NORTH, CompassDirection::SOUTH));
    mons.EnableLocation();
    EXPECT_TRUE(mons.ConnectsFrom(CompassDirection::NORTH));
    EXPECT_EQ(updates, 1);
}

}  // namespace
