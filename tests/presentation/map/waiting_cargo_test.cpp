// The cargo waiting at a city on its pedestals: entries by pedestal, the refresh on a delivery, the edit
// mode hiding it, a display used before it knows its city; and a picture of Mons with two cargos waiting,
// kept as artefacts/presentation/waiting_cargo.png.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "presentation/map/waiting_cargo_icon_display.h"
#include "presentation/map/waiting_cargo_pedestal.h"
#include "presentation/map/world_map_location_displays.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_play_animator_on_play_location.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/shipment_fixture.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_locations.h"
#include "support/engine_fixture.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace shipment_test {
namespace {

// Mons gets a display with two pedestals, and the tests put cargo on the city's waiting list and
// look at which pedestals are active and what they hold. The display reads that list when
// Initialise, UpdateIcons or a delivery event runs, so the tests fill the list first and trigger
// the refresh after. Other events, for fading into a city and for the layout editor, are raised by
// hand in the same way. A second fixture further down runs the display on the real map and draws
// it.
class WaitingCargoTest : public FactoryMapTest {
  protected:
    void SetUp() override {
        FactoryMapTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);  // the cargo catalogue
        city = &CargoCity("Mons", {4, 4}, "CARGO_COAL", true);
        // The city must exist first, because the display is made under its transform. No location
        // data is handed over here; a test calls Initialise when it needs the display to know its
        // city.
        display = &WaitingCargoIconDisplay::Create(city->transform(), 2);
    }
    /// Puts the cargo at the end of the city's waiting list.
    void Wait(const char* key) {
        // The entry goes straight into the list and nothing is called on the display, so a refresh
        // has to follow before a pedestal is checked.
        city->locationData->WaitingCargo()->push_back(WaitingPlayableCargo{cargo::Make(key)});
    }
    WaitingCargoPedestal& Pedestal(int i) const {
        return *display->pedestals[static_cast<std::size_t>(i)].Get();
    }
    bool Shown(int i) const { return Pedestal(i).gameObject().activeSelf(); }
    std::string Shows(int i) const {
        const WaitingCargoPedestal& p = Pedestal(i);
        // The name is given only if the pedestal has a cargo and its model is still alive; an
        // empty string covers either one missing.
        return p.currentCargo && p.created.IsAlive() ? p.currentCargo->name() : std::string();
    }

    MapTileLocation* city = nullptr;
    WaitingCargoIconDisplay* display = nullptr;
};

TEST_F(WaitingCargoTest, EachPedestalShowsTheEntryWaitingInItsPlace) {
    EXPECT_FALSE(Shown(0));  // cleared when made
    EXPECT_FALSE(Shown(1));
    Wait("CARGO_COAL");
    Wait("CARGO_WOOD");
    Wait("CARGO_PIANO");
    display->Initialise(city->locationData);
    EXPECT_EQ(Shows(0), "CARGO_COAL");
    EXPECT_EQ(Shows(1), "CARGO_WOOD");  // three entries, two pedestals: the first two

    // With one entry left, pedestal 1 has nothing in its place. It must be hidden and must also
    // let go of its wood, which the empty name below checks.
    city->locationData->WaitingCargo()->resize(1);
    display->UpdateIcons();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(Shows(1), "");
}

TEST_F(WaitingCargoTest, TheSameCargoKeepsItsModel) {
    Wait("CARGO_COAL");
    display->Initialise(city->locationData);
    // The id is kept because a model that was destroyed and made again would show the same cargo
    // under a new id.
    const engine::ObjectId model = Pedestal(0).created.id();
    display->UpdateIcons();
    EXPECT_EQ(Pedestal(0).created.id(), model);
}

TEST_F(WaitingCargoTest, ADeliveryToTheCityShowsItsCargo) {
    display->Initialise(city->locationData);
    EXPECT_FALSE(Shown(0));
    Wait("CARGO_CHICKEN");
    // The trip and its data both carry the city's own coordinate, so the event concerns this city.
    // The cargo is already on the list when the event is raised, and no UpdateIcons call follows,
    // so the display's own listener has to do the refresh.
    ShipmentInTransit trip(city->coordinate(),
                           std::make_shared<ShipmentData>(city->coordinate(), cargo::Make("CARGO_CHICKEN")),
                           T0);
    ShipmentController::OnDeliveryArrived().Invoke(trip);
    EXPECT_EQ(Shows(0), "CARGO_CHICKEN");
}

TEST_F(WaitingCargoTest, FadingIntoTheCityPlaysTheFirstCargosAnimationOnly) {
    MapTileLocation& other = City("Bruges", {8, 8});
    Wait("CARGO_COAL");
    Wait("CARGO_WOOD");
    display->Initialise(city->locationData);
    eng().RunFrames(1);
    // The model is looked up on each call and dereferenced unchecked, so the cargo must be waiting
    // and the display initialised before this is used.
    auto model = [&](int i) -> engine::GameObject& { return *Pedestal(i).created.Get(); };
    auto state = [&](int i) {
        return model(i).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo();
    };
    ASSERT_NE(model(0).GetComponent<CargoPlayAnimatorOnPlayLocation>(), nullptr);
    // The rest height is read before any event is raised, as the baseline for both later checks:
    // above it during the hop, equal to it after landing.
    const float rest = model(0).transform().Find("Heap1")->localPosition.y;

    // The event is shared by all cities and passes the location along, so the display has to
    // compare it with its own city.
    MapLocationCity::OnFadeIntoLocationTransition.Invoke(other, 1.0f);  // another city's round
    eng().RunFrames(2);
    EXPECT_TRUE(state(0).IsName("Resting"));

    MapLocationCity::OnFadeIntoLocationTransition.Invoke(*city, 1.0f);
    // Eight frames are enough to be in the middle of the hop, while the 60 further down are enough
    // to finish it.
    eng().RunFrames(8);
    EXPECT_TRUE(state(0).IsName("Hop"));
    EXPECT_GT(model(0).transform().Find("Heap1")->localPosition.y, rest);  // the first heap is in the air
    EXPECT_TRUE(state(1).IsName("Resting"));
    eng().RunFrames(60);  // lands where it rested and waits for the next round
    EXPECT_TRUE(state(0).IsName("Resting"));
    EXPECT_FLOAT_EQ(model(0).transform().Find("Heap1")->localPosition.y, rest);
}

TEST_F(WaitingCargoTest, TheLayoutEditorHidesTheDisplayUntilItCloses) {
    display->Initialise(city->locationData);
    Edit().OnEnterEditLayoutMode.Invoke();
    EXPECT_FALSE(display->gameObject().activeSelf());
    // This event arrives while the display's object is inactive, so its listener has to stay
    // subscribed when the object is switched off. Tying the subscription to being enabled would
    // leave the display hidden for good.
    Edit().OnExitEditLayoutMode.Invoke();
    EXPECT_TRUE(display->gameObject().activeSelf());
}

TEST_F(WaitingCargoTest, ADisplayThatWasNeverGivenItsCityLogsAndChangesNothing) {
    engine::LogCapture log;
    // Initialise is left out on purpose: the call has to log and return before it needs the
    // location.
    display->UpdateIcons();
    EXPECT_TRUE(log.Contains("Waiting Cargo Icons never initialised"));
    EXPECT_FALSE(Shown(0));
}

TEST_F(WaitingCargoTest, TheSceneGivesEveryCityOneDisplay) {
    // Bruges starts without a display and Mons has the one from SetUp, so the pass meets both
    // cases. It reports true even when there is nothing left to add.
    MapTileLocation& other = City("Bruges", {8, 8});
    auto& displays = engine::GameObject::Create("Displays").AddComponent<WorldMapLocationDisplays>();
    ASSERT_TRUE(displays.AddDisplays());
    ASSERT_TRUE(displays.AddDisplays());  // a second pass adds none
    const auto onOther = other.gameObject().GetComponentsInChildren<WaitingCargoIconDisplay>(true);
    ASSERT_EQ(onOther.size(), 1u);
    EXPECT_EQ(onOther[0]->pedestals.size(), 2u);
    // The added display already knows its city, unlike the one made with Create in SetUp.
    EXPECT_EQ(onOther[0]->location(), other.locationData.get());
    // Mons already had one (made by the fixture), so it got none more.
    EXPECT_EQ(city->gameObject().GetComponentsInChildren<WaitingCargoIconDisplay>(true).size(), 1u);
}

}  // namespace
}  // namespace shipment_test

namespace drawing_test {
namespace {

class WaitingCargoPictureTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        // GTEST_SKIP returns from SetUp, so without a GL context no save is started and the test
        // body does not run.
        if (!HasGl()) GTEST_SKIP() << "no OpenGL 3.3 context: " << error_;
        StartNewSave();
    }
};

TEST_F(WaitingCargoPictureTest, MonsShowsTheCargoWaitingToBePlayed) {
    engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
    engine::GameObject::Create("Displays").AddComponent<sy::WorldMapLocationDisplays>();
    // Nothing here calls AddDisplays, so the component has to give Mons its display by itself
    // during these frames.
    eng().RunFrames(2);
    sy::MapTileLocation* mons = sy::WorldMapLocations::instance()->GetLocationAtCoord({28, 32});
    ASSERT_NE(mons, nullptr);
    mons->locationData->AddWaitingCargo(sy::cargo::Make("CARGO_COAL"));
    mons->locationData->AddWaitingCargo(sy::cargo::Make("CARGO_PIANO"));
    auto* display = mons->gameObject().GetComponentInChildren<sy::WaitingCargoIconDisplay>(true);
    ASSERT_NE(display, nullptr);
    // The cargo was added without a delivery event, so the refresh is asked for directly.
    display->UpdateIcons();
    eng().RunFrames(2);

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Quaternion q = engine::Euler(50.0f, 0.0f, 0.0f);
    cam->transform().SetRotation(q);
    // The offset is turned by the camera's own rotation, which keeps the cell in the centre of the
    // picture. At a pitch of 50 degrees, 8 units back means about 6.1 up and 5.1 towards the
    // viewer.
    cam->transform().SetPosition(map->GetCellPosition3D({28, 32}) + q * engine::Vector3(0.0f, 0.0f, -8.0f));
    const engine::Image picture = Draw("waiting_cargo", "presentation");
    ASSERT_GT(picture.width, 0);
}

}  // namespace
}  // namespace drawing_test
