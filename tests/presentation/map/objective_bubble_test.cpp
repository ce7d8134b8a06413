// The objective bubbles over the map's cities: which of two off-screen bubbles in about the same direction
// shows, the blinking of an objective not yet seen, a coming objective's countdown (the objective system is
// asked once when it runs out), taps, and the bubble the scene makes for Mons's first objective, drawn
// and kept as artefacts/presentation/objective_bubble.png; Mons dressed by the Christmas series (its
// town, name plate and bubble) as artefacts/presentation/christmas_mons.png.
#include <gtest/gtest.h>

#include <memory>

#include "economy/purchase/purchase_price.h"
#include "engine/assets/resources.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/ui/text/text.h"
#include "objectives/custom/custom_objectives_list.h"
#include "objectives/objective_system_manager.h"
#include "objectives/objectives_fixture.h"
#include "presentation/map/map_location_objective_bubble.h"
#include "presentation/map/world_map_location_displays.h"
#include "ui/labels/cycling_labels.h"
#include "worldmap/cell_object.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/network/world_map_locations.h"

namespace objectives_test {
namespace {

using sy::MapLocationObjectiveBubble;
using Priority = MapLocationObjectiveBubble::Priority;
using sy::objectives::ObjectiveSystemManager;

// One frame at 60 frames a second. The tests count time in frames of this length, so 30 frames are
// half a second; a change here shifts the moment each blink check falls on.
constexpr double BUBBLE_FRAME = 1.0 / 60.0;

// Adds a camera and a canvas to the objectives fixture. Bubbles come from BubbleAt and stand
// alone; an objective system exists just in the tests that call StartShipped, so the direction
// tests run without one.
class ObjectiveBubbleTest : public ObjectivesTest {
  protected:
    void SetUp() override {
        ObjectivesTest::SetUp();
        // The camera looks straight down at the origin and sees 10 units either way.
        engine::GameObject& camGo = engine::GameObject::Create("MapCamera");
        camera = &camGo.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        camGo.tag = "MainCamera";
        // The view is orthographic, so the height of 50 does not change how much is seen: x and z
        // alone decide whether a target is on screen. A target at x = 3 is inside the 10 units,
        // one at x = 30 is outside.
        camGo.transform().SetPosition({0.0f, 50.0f, 0.0f});
        camGo.transform().SetRotation(engine::Euler(90.0f, 0.0f, 0.0f));
        canvas = &engine::GameObject::Create("Canvas");
    }
    void TearDown() override {
        // The pointer is null in tests that never called StartShipped. The system is destroyed
        // before the base teardown, while what the base fixture set up still stands.
        if (system) engine::DestroyImmediate(&system->gameObject());
        ObjectivesTest::TearDown();
    }
    /// A bubble over a target standing at (x, 0, z).
    MapLocationObjectiveBubble& BubbleAt(float x, float z, Priority p) {
        engine::GameObject& target = engine::GameObject::Create("City");
        target.transform().SetPosition({x, 0.0f, z});
        // The bubble is a child of the canvas and the target a separate object in the world, so
        // moving one does not move the other through the hierarchy.
        MapLocationObjectiveBubble& b =
            MapLocationObjectiveBubble::Create(canvas->transform(), target.transform());
        // The follower gets the fixture's camera, so a test can reckon from the view set in SetUp
        // where a target lies.
        b.CircleFollower()->worldCamera = camera;
        b.priority = p;
        return b;
    }
    // Keeps the system for TearDown and runs one frame so that it has started before a test asks
    // it for objectives. Call it at most once per test: a second call would overwrite the pointer,
    // and TearDown would destroy just the later system.
    ObjectiveSystemManager& StartShipped() {
        system = &engine::GameObject::Create("ObjectiveSystemManager").AddComponent<ObjectiveSystemManager>();
        eng().Frame(BUBBLE_FRAME);
        return *system;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    ObjectiveSystemManager* system = nullptr;
};

// Seen from the origin, the target at (40, 2) lies about 3 degrees off the one at (30, 0), so the
// two compete. HIGH wins first although it is some 40 units away against 30; with equal priorities
// the 30 units win.
TEST_F(ObjectiveBubbleTest, OfTwoOffScreenBubblesInOneDirectionTheMoreImportantOrNearerShows) {
    // Both lie east of the camera's target, 30 and 40 units away, 2 units apart sideways (well within
    // the 41 degrees of the test); a third lies west.
    MapLocationObjectiveBubble& near = BubbleAt(30.0f, 0.0f, Priority::NORMAL);
    MapLocationObjectiveBubble& far = BubbleAt(40.0f, 2.0f, Priority::HIGH);
    // The lowest priority of the three, yet it shows: priority counts just between bubbles in
    // about the same direction, and this one is nearly 180 degrees from the others.
    MapLocationObjectiveBubble& west = BubbleAt(-30.0f, 0.0f, Priority::LOW);
    eng().Frame(BUBBLE_FRAME);  // the bubbles join the list
    EXPECT_FALSE(near.CheckIfThisBubbleTargetIsClosestToTheCamera());
    EXPECT_TRUE(far.CheckIfThisBubbleTargetIsClosestToTheCamera());
    EXPECT_TRUE(west.CheckIfThisBubbleTargetIsClosestToTheCamera());

    // No frame runs between this change and the checks, so the answer must come from the
    // priorities as they are at the call, not from a result kept since the last frame.
    far.priority = Priority::NORMAL;  // equal: the nearer one
    EXPECT_TRUE(near.CheckIfThisBubbleTargetIsClosestToTheCamera());
    EXPECT_FALSE(far.CheckIfThisBubbleTargetIsClosestToTheCamera());
}

TEST_F(ObjectiveBubbleTest, ABubbleWhoseCityIsOnScreenHidesNoOther) {
    // Same direction as the other target and a higher priority, so it would win if it were
    // compared; being on screen at x = 3 takes it out of the contest.
    MapLocationObjectiveBubble& onScreen = BubbleAt(3.0f, 0.0f, Priority::HIGH);
    MapLocationObjectiveBubble& off = BubbleAt(30.0f, 0.0f, Priority::LOW);
    eng().Frame(BUBBLE_FRAME);
    EXPECT_TRUE(off.CheckIfThisBubbleTargetIsClosestToTheCamera());
    EXPECT_TRUE(onScreen.CheckIfThisBubbleTargetIsClosestToTheCamera());
}

TEST_F(ObjectiveBubbleTest, AnOpenObjectiveNotYetSeenBlinksEveryHalfSecond) {
    ObjectiveSystemManager& s = StartShipped();
    CityObjective* objective = s.GetHighestPriorityHomeCityObjective(*City("Mons"));
    ASSERT_NE(objective, nullptr);
    ASSERT_TRUE(objective->IsOpened());
    // Made with LOW on purpose: the NORMAL checked below can then come from nowhere but
    // UpdateObjectiveDetails.
    MapLocationObjectiveBubble& b = BubbleAt(0.0f, 0.0f, Priority::LOW);
    b.UpdateObjectiveDetails(*objective);
    EXPECT_EQ(b.priority, Priority::NORMAL);
    ASSERT_FALSE(b.hasSeenObjective);
    EXPECT_FALSE(b.showingHighlight());
    for (int i = 0; i < 33; ++i)
        eng().Frame(BUBBLE_FRAME);  // 0.55 s
    EXPECT_TRUE(b.showingHighlight());
    // The first 33 frames end just past the switch at 0.5 s. These 30 bring the total to 63
    // frames, or 1.05 s, just past the second switch at 1 s, so the highlight is off again. The
    // margin of 0.05 s keeps rounding of the frame time from deciding the result.
    for (int i = 0; i < 30; ++i)
        eng().Frame(BUBBLE_FRAME);
    EXPECT_FALSE(b.showingHighlight());

    // The system is told, not the bubble. The flag is checked with no frame in between, so the
    // news has to reach the bubble within this call.
    s.MarkObjectiveSeen(City("Mons").get(), *objective);
    EXPECT_TRUE(b.hasSeenObjective);
    // Another 0.67 s, up to about 1.72 s. A bubble still blinking would have switched on at 1.5 s
    // and would be lit here, so a dark one shows that the blinking stopped.
    for (int i = 0; i < 40; ++i)
        eng().Frame(BUBBLE_FRAME);
    EXPECT_FALSE(b.showingHighlight());
}

TEST_F(ObjectiveBubbleTest, AComingObjectiveCountsDownAndAsksTheSystemOnceWhenDue) {
    StartShipped();
    MapLocationObjectiveBubble& b = BubbleAt(0.0f, 0.0f, Priority::NORMAL);
    // The span is given in ticks, ten million to the second, so 90 * 1.0e7 is a minute and a half
    // from the fixture's present time.
    b.SetCountDown(Now() + sy::TimeSpan(static_cast<std::int64_t>(90 * 1.0e7)));
    eng().Frame(BUBBLE_FRAME);
    engine::ui::Text* label = b.timelabel.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_FALSE(label->text().empty());

    // Subscribed after the system's start and the first frame, so updates from those are not
    // counted. The counter is declared before the subscription because the handler refers to it,
    // and locals are destroyed in reverse order.
    int refreshed = 0;
    engine::Subscription listUpdated =
        ObjectiveSystemManager::OnObjectiveListUpdated.Subscribe([&] { ++refreshed; });
    // Moves the clock past the end in one step instead of running 90 s of frames. The 30 frames
    // after it give the bubble time to notice, and would raise the count well above one if it
    // asked again each frame.
    Advance(91.0 / 60.0);
    for (int i = 0; i < 30; ++i)
        eng().Frame(BUBBLE_FRAME);
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_FALSE(b.CircleFollower()->isVisible());
    EXPECT_EQ(refreshed, 1);  // once for this end, not every frame
}

TEST_F(ObjectiveBubbleTest, ATapGoesToTheObjectivesCityUnlessAPurchaseRuns) {
    ObjectiveSystemManager& s = StartShipped();
    CityObjective* objective = s.GetHighestPriorityHomeCityObjective(*City("Mons"));
    ASSERT_NE(objective, nullptr);
    MapLocationObjectiveBubble& b = BubbleAt(0.0f, 0.0f, Priority::NORMAL);
    const sy::CityLocation* wentTo = nullptr;
    // Stands in for the journey: a tap that gets through just records the objective's city, so a
    // null wentTo means the tap was ignored.
    b.goToObjectiveLocation = [&](const CityObjective& o) { wentTo = o.homeCity(); };

    b.HandleOnClick();  // no objective yet: ignored
    EXPECT_EQ(wentTo, nullptr);
    b.UpdateObjectiveDetails(*objective);
    bool purchasing = true;
    // Set after the first tap, so that one was ignored for want of an objective alone. The flag is
    // captured by reference, so clearing it below changes the answer at the next tap without
    // setting the hook again.
    b.ignoreClicks = [&] { return purchasing; };
    b.HandleOnClick();
    EXPECT_EQ(wentTo, nullptr);
    purchasing = false;
    b.HandleOnClick();
    // Compares addresses, so the objective's home city and the one the fixture looks up must be
    // the same loaded object.
    EXPECT_EQ(wentTo, City("Mons").get());
}

}  // namespace
}  // namespace objectives_test

namespace drawing_test {
namespace {

using sy::MapLocationObjectiveBubble;
using sy::objectives::ObjectiveSystemManager;

// Draws the real map, so it needs a graphics context. GTEST_SKIP returns from SetUp, so without
// one neither the new save nor the test body runs.
class ObjectiveBubblePictureTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << "no OpenGL 3.3 context: " << error_;
        StartNewSave();
    }
};

TEST_F(ObjectiveBubblePictureTest, MonsShowsTheBubbleOfItsOpenObjective) {
    engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
    auto& displays = engine::GameObject::Create("Displays").AddComponent<sy::WorldMapLocationDisplays>();
    engine::GameObject::Create("ObjectiveSystemManager").AddComponent<ObjectiveSystemManager>();
    // The bubble list is filled while frames run, so it is read after these and checked for being
    // empty before front() is used.
    eng().RunFrames(3);
    ASSERT_FALSE(displays.objectiveBubbles().empty());
    const MapLocationObjectiveBubble* mons = displays.objectiveBubbles().front().Get();
    ASSERT_NE(mons, nullptr);
    ASSERT_NE(mons->assignedObjective(), nullptr);
    EXPECT_EQ(mons->assignedObjective()->homeCity()->name(), "Mons");

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
    cam->transform().SetRotation(q);
    // Backs the camera off 14 units along its own line of sight, which keeps the cell in the
    // middle of the picture: at a pitch of 55 degrees that is about 11.5 up and 8 back.
    cam->transform().SetPosition(map->GetCellPosition3D({28, 32}) + q * engine::Vector3(0.0f, 0.0f, -14.0f));
    eng().RunFrames(20);  // the bubble grows in and settles beside Mons
    const engine::Image picture = Draw("objective_bubble", "presentation");
    // Checks that a picture was made, not what it shows; a change in looks does not fail here.
    ASSERT_GT(picture.width, 0);
}

TEST_F(ObjectiveBubblePictureTest, TheChristmasSeriesDressesMonsAndItsBubble) {
    // The shipped series' looks, given to Mons's objective as the series gives them to its own.
    const auto series =
        engine::Resources::Load<sy::objectives::CustomObjectivesList>("objectives/ChristmasObjectives");
    ASSERT_TRUE(series);
    ASSERT_TRUE(series->timerPrefab) << "the series names its bubble template";
    engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
    auto& displays = engine::GameObject::Create("Displays").AddComponent<sy::WorldMapLocationDisplays>();
    engine::GameObject::Create("ObjectiveSystemManager").AddComponent<ObjectiveSystemManager>();
    eng().RunFrames(3);
    ASSERT_FALSE(displays.objectiveBubbles().empty());
    sy::objectives::CityObjective* objective = displays.objectiveBubbles().front()->assignedObjective();
    ASSERT_NE(objective, nullptr);
    ASSERT_NE(objective->homeCity(), nullptr);
    ASSERT_EQ(objective->homeCity()->name(), "Mons");
    const sy::objectives::LocationObjectiveSetup setup = series->GetSetupForLocation(*objective->homeCity());
    // Without both meshes the checks for a custom town and plate below would fail for lack of data
    // rather than for a fault in the displays.
    ASSERT_TRUE(setup.cityMesh && setup.labelMesh);
    objective->customTimerPrefab = series->timerPrefab;
    objective->customCityMesh = setup.cityMesh;
    objective->customLabelMesh = setup.labelMesh;
    // The looks above are just fields on the objective; the rebuild carries them to the city and
    // its bubble, so it comes after all three are set.
    displays.RebuildObjectiveBubbles();

    sy::MapLocationBase* mons = nullptr;
    for (sy::MapLocationBase* base : engine::FindObjectsOfType<sy::MapLocationBase>())
        if (base->labelText() == "Mons") mons = base;
    ASSERT_NE(mons, nullptr);
    EXPECT_TRUE(mons->ShowsCustomTown());
    EXPECT_TRUE(mons->ShowsCustomPlate());
    ASSERT_FALSE(displays.objectiveBubbles().empty());
    // Fetched anew because the rebuild puts up a bubble from the series' template; a pointer taken
    // before it might no longer be valid.
    MapLocationObjectiveBubble* bubble = displays.objectiveBubbles().front().Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject().name, "ChristmasTimerBubble");
    const auto* cycle = bubble->GetComponent<sy::CyclingGameObjects>();
    ASSERT_NE(cycle, nullptr) << "the face takes turns with the gift";
    ASSERT_EQ(cycle->labelGroupB.size(), 1u);
    EXPECT_EQ(cycle->labelGroupB.front()->name, "Gift");

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
    cam->transform().SetRotation(q);
    cam->transform().SetPosition(map->GetCellPosition3D({28, 32}) + q * engine::Vector3(0.0f, 0.0f, -14.0f));
    eng().RunFrames(20);
    const engine::Image picture = Draw("christmas_mons", "presentation");
    ASSERT_GT(picture.width, 0);

    // The objective without the series' looks: Mons is itself again.
    objective->customCityMesh = objective->customLabelMesh = nullptr;
    // Just the two meshes were cleared. customTimerPrefab is still set, so the checks that follow
    // cover the town and the plate and leave the bubble's look aside.
    displays.RebuildObjectiveBubbles();
    EXPECT_FALSE(mons->ShowsCustomTown());
    EXPECT_FALSE(mons->ShowsCustomPlate());
}

}  // namespace
}  // namespace drawing_test
