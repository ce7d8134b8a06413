/*
 * Drives the boot from the Preloader scene to the World or Game scene and checks what exists, and
 * which statics are set, after a known number of frames. A typical test writes its own Preloader,
 * optionally provides the player-state doubles, loads build index 0 and then steps. The first
 * tests cover timing, activation blocks and the persistent objects; the later ones cover the check
 * that decides whether a player goes straight into a round. Doubles must be provided before the
 * frames in which that check runs, since without them the boot just warns and goes on to its
 * scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boot_fixture.h"
#include "core/boot/application_shortcut_manager.h"
#include "core/boot/boot_core_singletons.h"
#include "core/boot/scenes.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

using namespace sy;
using boot_test::BootTest;
using boot_test::FakeFirstStartState;
using boot_test::FakeRoundLaunch;

namespace {

// Lives for the whole process and is not part of the fixture's reset, so a test that compares it
// must clear it first.
std::vector<std::string> g_initOrder;  // what the test singletons below saw, in order
SY_REGISTER_CORE_SINGLETON("BootTestFirst", [] { g_initOrder.push_back("BootTestFirst"); });
SY_REGISTER_CORE_SINGLETON("BootTestSecond", [] { g_initOrder.push_back("BootTestSecond"); });

class BootSequenceTest : public BootTest {
  protected:
    /// A boot scene: the shortcut manager and a loader with `loaderFields` added to its component.
    void WriteBootScene(const std::string& loaderFields, const std::string& extraObjects = "") {
        // The extra fields are spliced in behind "type", so the separating comma is added just
        // when there are some; a bare or doubled comma would make the JSON invalid. The result
        // replaces the Preloader scene, which is why the tests then load index 0.
        std::string objects = R"({"name": "ApplicationShortcutManager",
                                  "components": [{"type": "ApplicationShortcutManager"}]},
            {"name": "Loader", "components": [{"type": "LoadSceneOnStart")" +
                              (loaderFields.empty() ? "" : ", " + loaderFields) + "}]}";
        if (!extraObjects.empty()) objects += ", " + extraObjects;
        WriteScene("Preloader", objects);
    }
    LoadSceneOnStart* Loader() { return engine::FindObjectOfType<LoadSceneOnStart>(); }

    /// Runs frames until the loader has started its background load; false if it never does.
    bool RunUntilLoadStarts(int maxFrames = 20) {
        // The operation is looked for before each step, so on success no further frame has run
        // since the load was first seen. Tests that count frames against minimumLoadTime rely on
        // this starting point. The loader is tested for null because it disappears when its scene
        // is replaced.
        for (int i = 0; i < maxFrames; ++i) {
            if (Loader() && Loader()->loadOperation()) return true;
            Step();
        }
        return false;
    }

    // Shared with LoadToGameplayIfWanted after ProvideState, so a test can change a field in the
    // middle of a run and the boot sees it. Assigning a new object to these pointers has no effect
    // on the boot until ProvideState is called again.
    std::shared_ptr<FakeFirstStartState> state = std::make_shared<FakeFirstStartState>();
    std::shared_ptr<FakeRoundLaunch> launch = std::make_shared<FakeRoundLaunch>();
    void ProvideState() {
        LoadToGameplayIfWanted::SetFirstStartState(state);
        LoadToGameplayIfWanted::SetRoundLaunch(launch);
    }
};

TEST(ScenesTest, BuildIndicesAndNamesMatchTheGamesBuildList) {
    // Reads the game's own data directory, not the fixture's temporary scenes, so the enum and the
    // real build list are held together: adding or reordering a scene in one of them alone fails
    // here.
    std::ifstream in(std::filesystem::path(SWITCHYARD_DATA_DIR) / "scenes" / "build.json");
    ASSERT_TRUE(in);
    const nlohmann::json build = nlohmann::json::parse(in);
    const auto names = build.at("scenes").get<std::vector<std::string>>();
    // Must stop the test on a mismatch, because the loop below indexes names up to SCENE_COUNT.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(SCENE_COUNT));
    for (int i = 0; i < SCENE_COUNT; ++i) {
        EXPECT_EQ(names[static_cast<std::size_t>(i)], SceneName(static_cast<Scenes>(i)));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(SWITCHYARD_DATA_DIR) / "scenes" /
                                                     (names[static_cast<std::size_t>(i)] + ".json")));
        EXPECT_EQ(SceneFromName(names[static_cast<std::size_t>(i)]), static_cast<Scenes>(i));
    }
    // Names are matched with their case, and index 5 is one past the last of the five scenes; both
    // give no value instead of a default scene.
    EXPECT_EQ(SceneFromName("world"), std::nullopt);
    EXPECT_EQ(SceneFromBuildIndex(5), std::nullopt);
}

TEST_F(BootSequenceTest, MinimumLoadTimeHoldsAFastLoadUntilTheFirstFrameBeyondIt) {
    WriteBootScene(R"("sceneToLoad": "World", "minimumLoadTime": 0.5)");
    eng().scenes().LoadSceneNow(0);
    ASSERT_TRUE(RunUntilLoadStarts());
    // Frames of 0.125 s: 0.5 s is reached after four frames but not exceeded until the fifth.
    for (int frame = 1; frame <= 4; ++frame) {
        Step();
        EXPECT_FALSE(Exists("WorldThing")) << "frame " << frame;
    }
    // A held load stays at 0.9 and goes no further until activation is allowed, so this value
    // shows that the minimum time, not the loading, kept the scene back. The next step brings the
    // elapsed time to 0.625 s, which is beyond 0.5 s.
    EXPECT_FLOAT_EQ(Loader()->loadOperation()->progress(), 0.9f) << "the load itself was ready long before";
    Step();
    EXPECT_TRUE(Exists("WorldThing"));
    EXPECT_EQ(ActiveScene(), "World");
    EXPECT_EQ(LoadingBarDisplay::sceneToLoad, Scenes::World);
    EXPECT_FALSE(DeviceUtils::deviceOrientation().turnedTo.has_value()) << "only a round asks for landscape";
}

TEST_F(BootSequenceTest, ABlockReasonDelaysTheActivationUntilTheLastReasonIsCleared) {
    WriteBootScene(R"("sceneToLoad": "World", "minimumLoadTime": 0.5)");
    eng().scenes().LoadSceneNow(0);
    // Two reasons are set so that clearing one can be told apart from clearing both. They are set
    // before the load starts, so there is no frame in which it could activate unblocked.
    LoadSceneOnStart::BlockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_PREFABS);
    LoadSceneOnStart::BlockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_SCRIPTABLE_OBJECTS);
    ASSERT_TRUE(RunUntilLoadStarts());
    // Sixteen frames are 2 s, well past the 0.5 s minimum, so from here on the block reasons alone
    // hold the scene back.
    Step(16);
    EXPECT_FALSE(Exists("WorldThing"));
    LoadSceneOnStart::UnblockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_PREFABS);
    Step();
    EXPECT_FALSE(Exists("WorldThing")) << "one reason is still set";
    LoadSceneOnStart::UnblockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_SCRIPTABLE_OBJECTS);
    Step();
    EXPECT_TRUE(Exists("WorldThing"));
}

TEST_F(BootSequenceTest, PrefabsToCreateAreMadeFirstAndAdditiveLoadKeepsTheBootScene) {
    engine::Resources::Add("boot_test/spinner",
                           std::make_shared<engine::Prefab>("Spinner", [](engine::GameObject&) {}));
    // The empty first entry must be passed over without keeping the spinner after it from being
    // made. The minimum time of 0 leaves no wait beyond the load itself.
    WriteBootScene(R"("sceneToLoad": "Bootstrap", "additiveLoad": true, "minimumLoadTime": 0,
                      "prefabsToCreate": ["", "boot_test/spinner"])");
    WriteScene("Bootstrap", R"({"name": "BootstrapThing"})");
    eng().scenes().LoadSceneNow(0);
    Step();
    EXPECT_TRUE(Exists("Spinner"));
    Step(6);
    EXPECT_TRUE(Exists("BootstrapThing"));
    EXPECT_TRUE(Exists("Loader")) << "an additive load keeps the boot scene";
}

TEST_F(BootSequenceTest, CoreSingletonsAreInitialisedInTheAuthoredOrderAndUnknownNamesAreLogged) {
    g_initOrder.clear();
    engine::LogCapture log;
    // The authored list reverses the registration order, so the expected result can come from the
    // list alone. The unknown name stands in the middle to show that it costs one error and does
    // not stop the entries behind it.
    WriteScene("Preloader", R"({"name": "Persistent", "components": [{"type": "PersistentGameObjectsResource",
        "coreSingletons": ["BootTestSecond", "NotASingleton", "BootTestFirst"]}]})");
    // No Step follows: the singletons are initialised during the scene load itself, before the
    // first frame runs.
    eng().scenes().LoadSceneNow(0);
    EXPECT_EQ(g_initOrder, (std::vector<std::string>{"BootTestSecond", "BootTestFirst"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NotASingleton"), 1);
}

TEST_F(BootSequenceTest, PersistentObjectsAndAssetsLoadOnePerFrameWhileTheNextSceneIsHeld) {
    for (const char* name : {"A", "B"}) {
        engine::Resources::Add(
            std::string("boot_test/persistent") + name,
            std::make_shared<engine::Prefab>(std::string("Persistent") + name, [](engine::GameObject&) {}));
    }
    engine::Resources::Add("boot_test/ads", std::make_shared<engine::Prefab>(
                                                PersistentGameObjectsResource::ADVERTISING_OBJECT_NAME,
                                                [](engine::GameObject&) {}));
    engine::Resources::Add("boot_test/early",
                           std::make_shared<engine::Prefab>("Early", [](engine::GameObject&) {}));
    engine::Resources::Add("boot_test/tuning", std::make_shared<engine::DataAsset>());
    WriteScene("Preloader", R"({"name": "Persistent", "components": [{"type": "PersistentGameObjectsResource",
        "earlyInitialiseGloballyPersistentObjectsRef": ["boot_test/early"],
        "globallyPersistentObjectsRef": ["boot_test/persistentA", "boot_test/ads", "boot_test/persistentB"],
        "globallyLoadedScriptableObjectsRef": ["boot_test/tuning"]}]})");
    // Early and the first persistent prefab are made during this call. The remaining prefabs
    // follow over the next frames, with the advertising object between A and B, so B cannot exist
    // yet.
    eng().scenes().LoadSceneNow(0);

    EXPECT_TRUE(Exists("Early"));
    EXPECT_TRUE(Exists("PersistentA")) << "the first entry is made in the first step";
    EXPECT_FALSE(Exists("PersistentB"));
    // The reasons are bits: 3 means that both prefabs and data assets are still loading. The
    // single asset finishes after one frame and takes away 2, leaving 1 for the prefabs, which is
    // cleared once the three entries are through.
    EXPECT_EQ(LoadSceneOnStart::blockReason, 3);
    Step();
    EXPECT_EQ(LoadSceneOnStart::blockReason, 1) << "one data asset: its routine is done after one frame";
    Step(2);
    EXPECT_TRUE(Exists("PersistentB"));
    EXPECT_EQ(LoadSceneOnStart::blockReason, 0);

    auto* resource = engine::FindObjectOfType<PersistentGameObjectsResource>();
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->gameObject().scene(), &eng().scenes().DontDestroyOnLoadScene());
    // Ordinary persistent objects are children of the resource and survive scene loads because the
    // resource itself sits in the DontDestroyOnLoad scene. The advertising object is the
    // exception: it is a root object, so it has to be in that scene on its own account.
    EXPECT_EQ(eng().world().Find("PersistentA")->transform().parent(), &resource->transform());
    engine::GameObject* ads = eng().world().Find(PersistentGameObjectsResource::ADVERTISING_OBJECT_NAME);
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->transform().parent(), nullptr);
    EXPECT_EQ(ads->scene(), &eng().scenes().DontDestroyOnLoadScene());
    ASSERT_EQ(resource->loadedAssets().size(), 1u);

    // Index 1 is World. This load is not additive and so replaces the Preloader, which is what
    // puts the persistence to the test.
    eng().scenes().LoadSceneNow(1);
    EXPECT_TRUE(Exists("PersistentB")) << "persistent objects survive a scene load";
}

TEST_F(BootSequenceTest, AStartOutsideThePreloaderMakesEverythingWithinTheHookFromThePreloadersObject) {
    engine::Resources::Add("boot_test/persistentA",
                           std::make_shared<engine::Prefab>("PersistentA", [](engine::GameObject&) {}));
    engine::Resources::Add("boot_test/persistentB",
                           std::make_shared<engine::Prefab>("PersistentB", [](engine::GameObject&) {}));
    WriteScene("Preloader", R"({"name": "Persistent", "components": [{"type": "PersistentGameObjectsResource",
        "globallyPersistentObjectsRef": ["boot_test/persistentA", "boot_test/persistentB"]}]},
        {"name": "PreloaderOnly"})");
    // No scene has been loaded and no frame runs before the checks, so spreading the work over
    // frames is not possible here. The hook takes the resource object from the Preloader's scene
    // data and makes both prefabs before it returns.
    PersistentGameObjectsResource::BeforeFirstSceneLoad(BuildIndex(Scenes::World));
    EXPECT_TRUE(PersistentGameObjectsResource::requiresSingleFrameAwake);
    EXPECT_TRUE(Exists("PersistentA"));
    EXPECT_TRUE(Exists("PersistentB"));
    // Just the resource object is taken from the Preloader; the scene's other objects must not
    // leak into a start in World.
    EXPECT_FALSE(Exists("PreloaderOnly"));
    EXPECT_EQ(LoadSceneOnStart::blockReason, 0) << "set and cleared within the hook";
    eng().scenes().LoadSceneNow(BuildIndex(Scenes::World));
    EXPECT_EQ(engine::FindObjectsOfType<PersistentGameObjectsResource>().size(), 1u);
    EXPECT_TRUE(Exists("PersistentB"));
}

TEST_F(BootSequenceTest, AStartOutsideThePreloaderWithoutAnyTemplateLogsTheMissingResource) {
    engine::LogCapture log;
    // The fixture's Preloader is empty and this test adds no such prefab, so there is nothing to
    // create the object from. The hook must report that once and return.
    PersistentGameObjectsResource::BeforeFirstSceneLoad(BuildIndex(Scenes::Game));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to find resource 'PersistentGameObjectsResource'"),
              1);
}

TEST_F(BootSequenceTest, AStartInThePreloaderLeavesTheObjectToTheScene) {
    // Set to the opposite of the expected value, since the fixture resets it to false and the
    // check below would otherwise hold even if the hook left the flag alone.
    PersistentGameObjectsResource::requiresSingleFrameAwake = true;
    PersistentGameObjectsResource::BeforeFirstSceneLoad(BuildIndex(Scenes::Preloader));
    EXPECT_FALSE(PersistentGameObjectsResource::requiresSingleFrameAwake);
    EXPECT_EQ(engine::FindObjectOfType<PersistentGameObjectsResource>(), nullptr);
}

TEST_F(BootSequenceTest, ASecondResourceCopyRemovesItselfWithoutRedoingTheWork) {
    g_initOrder.clear();
    WriteScene("Preloader", R"({"name": "Persistent", "components": [{"type": "PersistentGameObjectsResource",
        "coreSingletons": ["BootTestFirst"]}]})");
    eng().scenes().LoadSceneNow(0);
    // The first copy has moved to the persistent scene and survives this second load, so for a
    // moment two exist. The count is taken after a frame has passed, and the single entry in
    // g_initOrder shows that the second copy did not initialise the singletons again.
    eng().scenes().LoadSceneNow(0);
    Step();
    EXPECT_EQ(g_initOrder, std::vector<std::string>{"BootTestFirst"});
    EXPECT_EQ(engine::FindObjectsOfType<PersistentGameObjectsResource>().size(), 1u);
}

TEST_F(BootSequenceTest, ShuttingDownIsSetWhenTheApplicationQuits) {
    WriteScene("Preloader",
               R"({"name": "Persistent", "components": [{"type": "PersistentGameObjectsResource"}]})");
    eng().scenes().LoadSceneNow(0);
    EXPECT_FALSE(PersistentGameObjectsResource::isShuttingDown);
    eng().Quit();
    EXPECT_TRUE(PersistentGameObjectsResource::isShuttingDown);
}

// --- The first-playable check ---

TEST_F(BootSequenceTest, AFirstStartWithoutWelcomeScreenPlaysTheFirstCityAtOnceThroughTheLoadingScene) {
    ProvideState();
    WriteBootScene(R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true)");
    eng().scenes().LoadSceneNow(0);
    // Three frames are enough for the check to pick the city, prepare the round and bring in the
    // Loading scene. The default double meets the conditions for a first start: nothing bought,
    // nothing affordable, no round played and no tutorial completed.
    Step(3);
    LoadToGameplayIfWanted* loader = LoadToGameplayIfWanted::instance();
    EXPECT_TRUE(loader->IsFirstBoot());
    EXPECT_EQ(loader->cityToLoad, "Mons");
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Mons"});
    EXPECT_EQ(state->completedTutorials, std::vector<std::string>{"Mons"}) << "its first-connection tutorial";
    EXPECT_EQ(LoadingBarDisplay::sceneToLoad, Scenes::Game);
    EXPECT_TRUE(Exists("LoadingBarDisplay"));
    EXPECT_EQ(Loader(), nullptr) << "the boot scene was replaced by the loading scene";
    // Sixteen frames are 2 s, past the display's minimumTime of 1, so the Loading scene has handed
    // over to Game. World is never reached, although the loader names it as its scene.
    Step(16);
    EXPECT_TRUE(Exists("GameThing"));
    EXPECT_FALSE(Exists("WorldThing"));
}

TEST_F(BootSequenceTest, AReturningPlayerShortOfCoinsIsNotSentIntoTheFirstRoundAgain) {
    // Never bought the gacha purchase and cannot afford it, but the save shows earlier play.
    struct Case {
        const char* what;
        bool playedARound;
        bool tutorialCompleted;
    };
    for (const Case& c :
         {Case{"a round played", true, false}, Case{"the first start already given", false, true}}) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, not per case, so the statics, the engine and both
        // doubles are renewed by hand. Otherwise the second case would start from the first one's
        // outcome.
        boot_test::ResetBootState();
        RestartEngine();
        state = std::make_shared<FakeFirstStartState>();
        state->playedARound = c.playedARound;
        // Either sign of earlier play is enough by itself: this case leaves playedARound false and
        // relies on the tutorial mark that a first start leaves behind.
        if (c.tutorialCompleted) state->completedTutorials = {"Mons"};
        launch = std::make_shared<FakeRoundLaunch>();
        ProvideState();
        WriteBootScene(
            R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true, "minimumLoadTime": 0)");
        eng().scenes().LoadSceneNow(0);
        Step(8);
        EXPECT_FALSE(LoadToGameplayIfWanted::instance()->IsFirstBoot());
        EXPECT_TRUE(launch->prepared.empty());
        EXPECT_TRUE(Exists("WorldThing"));
    }
}

TEST_F(BootSequenceTest, APlayerWhoBoughtTheGachaPurchaseOrCanAffordItNeverGetsTheFirstRound) {
    // The cases are bought but not affordable now, affordable but never bought, and both. One of
    // the two conditions is enough to rule out the first round.
    for (auto [bought, canAfford] : {std::pair{1, false}, std::pair{0, true}, std::pair{3, true}}) {
        SCOPED_TRACE(testing::Message() << "bought " << bought << ", can afford " << canAfford);
        boot_test::ResetBootState();
        RestartEngine();
        state = std::make_shared<FakeFirstStartState>();
        state->gachaPurchases = bought;
        state->canAfford = canAfford;
        launch = std::make_shared<FakeRoundLaunch>();
        ProvideState();
        WriteBootScene(
            R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true, "minimumLoadTime": 0)");
        eng().scenes().LoadSceneNow(0);
        Step(8);
        EXPECT_FALSE(LoadToGameplayIfWanted::instance()->isFirstBootForPlayer);
        EXPECT_TRUE(launch->prepared.empty());
        EXPECT_TRUE(state->completedTutorials.empty());
        EXPECT_TRUE(Exists("WorldThing"));
    }
}

TEST_F(BootSequenceTest, APlayObjectiveShortcutPlaysTheFirstObjectivesHomeCityAndConsumesTheShortcut) {
    state->activeObjectiveHome = "Namur";
    ProvideState();
    WriteBootScene(R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true)");
    eng().scenes().LoadSceneNow(0);
    ApplicationShortcutManager* shortcuts = ApplicationShortcutManager::instance();
    // The manager belongs to the boot scene, which is replaced during the steps below. Without
    // this move the pointer would be dangling by the time HasShortcut is called.
    eng().scenes().DontDestroyOnLoad(shortcuts->gameObject());  // as under the persistent resource
    shortcuts->ForceShortcut_PlayObjective();
    Step(3);
    // The objectives are refreshed once before the first active one is asked for its home city.
    // The double also meets the first-start conditions, so Namur instead of Mons shows that the
    // shortcut is considered first.
    EXPECT_EQ(state->objectiveChecks, 1);
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Namur"});
    EXPECT_FALSE(LoadToGameplayIfWanted::instance()->isFirstBootForPlayer)
        << "the first-start rule does not apply";
    EXPECT_TRUE(state->completedTutorials.empty());
    EXPECT_FALSE(shortcuts->HasShortcut());
    EXPECT_EQ(LoadingBarDisplay::sceneToLoad, Scenes::Game);
}

TEST_F(BootSequenceTest, AShortcutWithoutActiveObjectiveStaysPendingAndTheFirstStartStillApplies) {
    ProvideState();
    WriteBootScene(R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true)");
    eng().scenes().LoadSceneNow(0);
    ApplicationShortcutManager* shortcuts = ApplicationShortcutManager::instance();
    eng().scenes().DontDestroyOnLoad(shortcuts->gameObject());
    shortcuts->ForceShortcut_PlayObjective();
    Step(3);
    // The shortcut is consumed only when it leads to a round. With no active objective the home
    // city is empty, so the shortcut stays pending and the first-start rule picks Mons.
    EXPECT_EQ(shortcuts->GetShortcut(), ApplicationShortcutType::PlayObjective);
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Mons"});
}

TEST_F(BootSequenceTest, AShortcutOfAnotherKindDoesNotPreventTheFirstStart) {
    state->activeObjectiveHome = "Namur";
    ProvideState();
    WriteBootScene(R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true)");
    eng().scenes().LoadSceneNow(0);
    ApplicationShortcutManager::instance()->ForceShortcut_ClearPorts();
    Step(3);
    // A count of zero shows that the objective path was not entered at all. Had it been, the
    // objective set above would have sent the player to Namur.
    EXPECT_EQ(state->objectiveChecks, 0);
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Mons"});
}

TEST_F(BootSequenceTest, AMissingFirstCityIsAClearErrorAndTheBootGoesOnToItsScene) {
    engine::LogCapture log;
    // The first city is looked up by name in this list, so leaving it out makes the lookup return
    // an empty string.
    state->cities = {"Namur"};
    ProvideState();
    WriteBootScene(R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true, "minimumLoadTime": 0)");
    eng().scenes().LoadSceneNow(0);
    Step(8);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no city 'Mons'"), 1);
    LoadToGameplayIfWanted* loader = LoadToGameplayIfWanted::instance();
    // The two answers differ here: the flag stays true while IsFirstBoot is false, so one cannot
    // stand in for the other. No round is prepared, and the loader carries on to World.
    EXPECT_TRUE(loader->isFirstBootForPlayer);
    EXPECT_FALSE(loader->IsFirstBoot());
    EXPECT_TRUE(launch->prepared.empty());
    EXPECT_TRUE(Exists("WorldThing"));
}

// Counts the calls to Show, so that a check repeated over several frames would be noticed. It is
// registered as a component so that the scene JSON can name it; the loader's gameLoginScreen field
// gives the name of the object carrying it.
class FakeWelcomeScreen : public engine::Behaviour, public IWelcomeScreen {
  public:
    int shown = 0;
    void Show() override { ++shown; }
};
SY_REGISTER_COMPONENT(FakeWelcomeScreen);

TEST_F(BootSequenceTest, AFirstStartWithAWelcomeScreenShowsItAndLeavesTheRoundToItsButton) {
    ProvideState();
    WriteBootScene(
        R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true, "gameLoginScreen": "Welcome")",
        R"({"name": "Welcome", "components": [{"type": "FakeWelcomeScreen"}]})");
    eng().scenes().LoadSceneNow(0);
    Step(8);
    auto* welcome = engine::FindObjectOfType<FakeWelcomeScreen>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->shown, 1);
    EXPECT_TRUE(launch->prepared.empty());
    // The boot scene is still in place, so Loader() may be dereferenced. The welcome screen
    // suspends both ways onward: neither World nor the Loading scene is started.
    EXPECT_EQ(Loader()->loadOperation(), nullptr) << "no scene load";
    EXPECT_FALSE(Exists("LoadingBarDisplay"));
    // The new-game button.
    EXPECT_TRUE(LoadToGameplayIfWanted::instance()->LoadToGameplayScene());
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Mons"});
}

TEST_F(BootSequenceTest, TheCheckWaitsForTheObjectivesAndTheSave) {
    state->objectivesReady = false;
    state->progressionReady = false;
    ProvideState();
    WriteBootScene(R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true)");
    eng().scenes().LoadSceneNow(0);
    Step(10);
    EXPECT_TRUE(launch->prepared.empty());
    // The two conditions are released one at a time, with ten frames after the first, to show that
    // the objectives alone do not let the check through. After the second, two frames are enough.
    state->objectivesReady = true;
    Step(10);
    EXPECT_TRUE(launch->prepared.empty());
    state->progressionReady = true;
    Step(2);
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Mons"});
}

TEST_F(BootSequenceTest, WithoutAnyPlayerStateTheBootGoesToItsSceneWithAWarning) {
    engine::LogCapture log;
    // ProvideState is left out on purpose, so the reset's null state is in effect. The warning
    // must appear once in eight frames, and the boot must not wait for a state that never arrives.
    WriteBootScene(R"("sceneToLoad": "World", "isLoadingFirstPlayableScene": true, "minimumLoadTime": 0)");
    eng().scenes().LoadSceneNow(0);
    Step(8);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No player state"), 1);
    EXPECT_TRUE(Exists("WorldThing"));
}

TEST_F(BootSequenceTest, LoadToGameplaySceneWithoutACityStartsNothing) {
    // The reset has emptied cityToLoad, and with no city the call reports false.
    EXPECT_FALSE(LoadToGameplayIfWanted::instance()->LoadToGameplayScene());
}

TEST_F(BootSequenceTest, DebugGameStateNamesTheScene) {
    // The text follows this static, not the active scene, so no scene needs loading. World has a
    // form of its own with a name and a state, and the state reads [null] here; Loading gets the
    // plain form.
    LoadingBarDisplay::sceneToLoad = Scenes::Loading;
    EXPECT_EQ(PersistentGameObjectsResource::DebugGetGameState(), "In Scene: Loading");
    LoadingBarDisplay::sceneToLoad = Scenes::World;
    EXPECT_EQ(PersistentGameObjectsResource::DebugGetGameState(), "Scene: WorldMap. State: [null]");
}

}  // namespace
