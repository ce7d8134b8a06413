/*
 * Scene changes through LoadingBarDisplay are driven here one frame at a time and checked from
 * outside. The fixture starts in the World scene and records the four events of a change, each
 * with the frame it came in. A test requests a change, steps frames until the last recorded event
 * is a finish, then looks at the events, the objects present and the display's static state. One
 * more step after the finish lets the loading scene go before a test checks what remains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot_fixture.h"
#include "core/boot/load_scene_on_click.h"
#include "core/boot/scenes.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"

using namespace sy;
using boot_test::BootTest;

namespace {

// The event handlers write to events and eventFrames through Note, and the tests read them back.
// Both vectors grow together, so the same index in each describes one event.
class SceneLoadingTest : public BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        // World is loaded directly and before the subscriptions are made, so no test finds this
        // load among its recorded events.
        eng().scenes().LoadSceneNow(BuildIndex(Scenes::World));
        subs.push_back(LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes s) { Note("pre", s); }));
        subs.push_back(LoadingBarDisplay::OnLoadScene.Subscribe([this](Scenes s) { Note("load", s); }));
        subs.push_back(
            LoadingBarDisplay::OnStartedLoadingScene.Subscribe([this](Scenes s) { Note("started", s); }));
        subs.push_back(
            LoadingBarDisplay::OnFinishedLoadingScene.Subscribe([this](Scenes s) { Note("finished", s); }));
    }
    void Note(const std::string& what, Scenes s) {
        events.push_back(what + " " + std::string(SceneName(s)));
        eventFrames.push_back(engine::Time::frameCount());
    }
    // Looks the display up afresh on each call and gives null once it is gone, which tests use to
    // see whether the loading scene is still there.
    LoadingBarDisplay* Display() { return engine::FindObjectOfType<LoadingBarDisplay>(); }
    /// Runs frames until the change has finished; the number of frames, or -1.
    int RunUntilFinished(int maxFrames = 40) {
        for (int i = 1; i <= maxFrames; ++i) {
            Step();
            // Only the newest event is looked at, and rfind from position 0 tests for a prefix. A
            // new request appends its own "pre" event at once, so the finish of an earlier change
            // can't end the wait for the next one.
            if (!events.empty() && events.back().rfind("finished", 0) == 0) return i;
        }
        return -1;
    }

    std::vector<std::string> events;
    std::vector<std::int64_t> eventFrames;
    // Declared after the vectors its handlers write to, so it is destroyed before them.
    std::vector<engine::Subscription> subs;
};

TEST_F(SceneLoadingTest, AChangeRaisesItsFourEventsInOrderAndEndsInTheTargetAlone) {
    LoadingBarDisplay::LoadScene(Scenes::Game);
    EXPECT_EQ(events, std::vector<std::string>{"pre Game"}) << "raised by the request itself";
    EXPECT_TRUE(LoadingBarDisplay::isLoadingAScene);
    // The World scene of SetUp was not loaded through LoadScene, so it doesn't show up as the
    // previous scene here.
    EXPECT_EQ(LoadingBarDisplay::previousSceneLoaded, Scenes::Preloader);
    EXPECT_EQ(LoadingBarDisplay::LoadedScene(), Scenes::Game);
    EXPECT_FALSE(LoadingBarDisplay::isReloadingPreviousScene);
    Step();
    EXPECT_FALSE(Exists("WorldThing")) << "the loading scene replaced every scene";
    ASSERT_NE(Display(), nullptr);
    ASSERT_GT(RunUntilFinished(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"pre Game", "load Game", "started Game", "finished Game"}));
    // Indices 1 and 2 are "load" and "started" in the order checked just above.
    EXPECT_EQ(eventFrames[2], eventFrames[1] + 1) << "started one frame after the load began";
    EXPECT_FALSE(LoadingBarDisplay::isLoadingAScene);
    EXPECT_FALSE(LoadingBarDisplay::IsChangingScene());
    // The finish is raised while the loading scene is still around; the display is gone only after
    // this further frame.
    Step();
    EXPECT_EQ(Display(), nullptr);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(eng().scenes().sceneCount(), 1) << "the loading scene merged into the target";
    EXPECT_TRUE(Exists("GameThing"));
    EXPECT_FALSE(DeviceUtils::deviceOrientation().portrait) << "a round asks for landscape";
}

TEST_F(SceneLoadingTest, TheTargetWaitsForTheMinimumTimeOfTheLoadingScene) {
    LoadingBarDisplay::LoadScene(Scenes::World);
    Step();  // the loading scene is in
    // Counts the frames after the first one. Of the three that the timer leaves out, the step
    // above took one and two remain. Eight counted frames of 1/8 s make exactly 1 s, which does
    // not exceed the minimum; the ninth makes 1.125 s, so the target appears after 2 + 9 frames.
    int frames = 0;
    while (!Exists("WorldThing") && frames < 40) {
        Step();
        ++frames;
    }
    // Frames of 1/8 s. The loading scene's timer counts from its fourth frame (the three before show the
    // bar and start the load) and exceeds 1 s on the ninth frame it counts, even though the load was ready.
    EXPECT_EQ(frames, 2 + 9);
}

TEST_F(SceneLoadingTest, ARoundsResourcesAreMadeSureOfBeforeItsActivationIsAllowed) {
    // -1 means that it has not happened; frame counts are compared later, so both moments are kept
    // as frames.
    std::int64_t ensuredAt = -1;
    LoadingBarDisplay::SetLevelResourceLoader([&] { ensuredAt = engine::Time::frameCount(); });
    std::int64_t activatedAt = -1;
    // The handler also hears of other scenes being loaded, such as the loading scene, hence the
    // check by name. The subscription is kept in a local so that it lasts through the test.
    auto sub = eng().scenes().sceneLoaded.Subscribe([&](engine::Scene& s, engine::LoadSceneMode) {
        if (s.name() == "Game") activatedAt = engine::Time::frameCount();
    });
    LoadingBarDisplay::LoadScene(Scenes::Game);
    ASSERT_GT(RunUntilFinished(), 0);
    // Checked first, because a loader that was never called would put -1 into the sum below and
    // make its message misleading.
    ASSERT_GE(ensuredAt, 0);
    EXPECT_EQ(activatedAt, ensuredAt + 1) << "allowed one frame after the resources, at the earliest";
}

TEST_F(SceneLoadingTest, ReloadingTheSameSceneSkipsUnloadingUnusedAssets) {
    // Although World is already showing, this first request counts as a change to another scene,
    // as SetUp didn't load it through LoadScene. Only the second request below is a reload.
    LoadingBarDisplay::LoadScene(Scenes::World);
    engine::Resources::Add("scene_loading_test/unused", std::make_shared<engine::DataAsset>());
    ASSERT_GT(RunUntilFinished(), 0);
    EXPECT_FALSE(engine::Resources::Exists("scene_loading_test/unused"))
        << "a change to another scene frees it";

    // Added again because the first change freed it. Nothing else holds the asset, so it survives
    // only if the unloading step is skipped.
    engine::Resources::Add("scene_loading_test/unused", std::make_shared<engine::DataAsset>());
    LoadingBarDisplay::LoadScene(Scenes::World);
    EXPECT_TRUE(LoadingBarDisplay::isReloadingPreviousScene);
    ASSERT_GT(RunUntilFinished(), 0);
    EXPECT_TRUE(engine::Resources::Exists("scene_loading_test/unused"));
    Step();
    EXPECT_TRUE(Exists("WorldThing"));
}

TEST_F(SceneLoadingTest, ASecondRequestWhileAChangeIsUnderWayIsRefusedWithAWarning) {
    engine::LogCapture log;
    LoadingBarDisplay::LoadScene(Scenes::Game);
    // Four frames take the change past its request and into the loading itself, so the refusal is
    // tested in the middle of a change.
    Step(4);
    LoadingBarDisplay::LoadScene(Scenes::World);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Scene change to World refused"), 1);
    // The refused request must leave no trace: the target is still Game, and the events below
    // contain nothing for World.
    EXPECT_EQ(LoadingBarDisplay::sceneToLoad, Scenes::Game);
    ASSERT_GT(RunUntilFinished(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"pre Game", "load Game", "started Game", "finished Game"}));
    Step();
    EXPECT_TRUE(Exists("GameThing"));

    LoadingBarDisplay::LoadScene(Scenes::World);  // once finished, the next change goes ahead
    ASSERT_GT(RunUntilFinished(), 0);
    Step();
    EXPECT_TRUE(Exists("WorldThing"));
}

TEST_F(SceneLoadingTest, TheBarNeverMovesBackAndEndsFull) {
    LoadingBarDisplay::LoadScene(Scenes::World);
    Step();
    LoadingBarDisplay* display = Display();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->loadingBar, nullptr);
    float last = 0.0f;
    // Display() is asked before each round, so the pointer taken above is read only while the
    // loading scene still has its display. The limit of 30 ends the loop if the display never
    // goes.
    for (int i = 0; i < 30 && Display(); ++i) {
        const float p = display->shownProgress();
        EXPECT_GE(p, last);
        last = p;
        const engine::Quaternion want = engine::AngleAxis(360.0f * p, engine::vec3::up);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. At progress 1 the wanted angle is 360 degrees, whose quaternion has w = -1
        // while an unturned bar has w = 1.
        EXPECT_NEAR(std::abs(glm::dot(display->loadingBar->localRotation, want)), 1.0f, 1e-4f);
        Step();
    }
    // This is the value read in the last frame that still had a display, so the bar was seen full
    // before it vanished.
    EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(SceneLoadingTest, AFinishedHandlerMayStartTheNextChange) {
    bool chained = false;
    auto sub = LoadingBarDisplay::OnFinishedLoadingScene.Subscribe([&](Scenes s) {
        if (s == Scenes::Game && !chained) {
            chained = true;
            LoadingBarDisplay::LoadScene(Scenes::World);
        }
    });
    LoadingBarDisplay::LoadScene(Scenes::Game);
    // A fixed run of frames long enough for both changes. The first finish is not the end here, as
    // the handler requests World from inside it.
    Step(40);
    EXPECT_TRUE(chained);
    EXPECT_EQ(ActiveScene(), "World");
    EXPECT_TRUE(Exists("WorldThing"));
}

}  // namespace

namespace {

// A scene-changing button: a click loads its scene through the loading screen; a click while a change is
// being requested is ignored; a button without a known scene is logged and does nothing.
TEST_F(SceneLoadingTest, ALoadSceneOnClickButtonChangesSceneUnlessAChangeIsBeingRequested) {
    engine::GameObject& go = engine::GameObject::Create("ToGame");
    go.AddComponent<engine::ui::Button>();
    auto& load = go.AddComponent<LoadSceneOnClick>();
    load.Read(engine::FieldReader(nlohmann::json::parse(R"({"sceneToLoad": "Game"})"), "World.json"));
    Step();
    // The flag is set by hand to imitate a request under way, without a real change whose events
    // would blur the check that the click did nothing.
    LoadingBarDisplay::isLoadingAScene = true;
    go.GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(events.empty()) << "ignored while a change is being requested";
    LoadingBarDisplay::isLoadingAScene = false;
    go.GetComponent<engine::ui::Button>()->onClick.Invoke();
    ASSERT_GT(RunUntilFinished(), 0);
    EXPECT_EQ(events.front(), "pre Game");
    EXPECT_EQ(ActiveScene(), "Game");

    engine::LogCapture log;
    LoadSceneOnClick& bad = engine::GameObject::Create("Bad").AddComponent<LoadSceneOnClick>();
    bad.Read(engine::FieldReader(nlohmann::json::parse(R"({"sceneToLoad": "Moon"})"), "World.json"));
    // An unknown scene name leaves the field empty and logs the source's name instead of throwing,
    // so the rest of a scene can still be read.
    EXPECT_FALSE(bad.sceneToLoad.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "World.json"), 1);
    LoadSceneOnClick& none = engine::GameObject::Create("None").AddComponent<LoadSceneOnClick>();
    none.Read(engine::FieldReader(nlohmann::json::object(), "World.json"));
    // The same capture already holds the error about "Moon", so this one is counted by a text of
    // its own: the missing field's name.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "field sceneToLoad"), 1);
}

}  // namespace
