/*
 * BootTest clears the boot's statics, writes small JSON scenes and then starts the engine; on the
 * way out it stops the engine before clearing the statics again. Tests replace a scene by writing
 * it anew before loading it, and advance time with Step. The doubles answer from plain fields that
 * a test sets, and record the calls that change something so that the test can compare them
 * afterwards.
 */
#pragma once
// A running engine over the five scenes, with the boot's process-wide state reset, and doubles for the
// subsystems the boot asks about.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/boot_first_start_state.h"
#include "core/boot/load_scene_on_start.h"
#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/loading_bar_display.h"
#include "core/boot/persistent_game_objects_resource.h"
#include "core/device/device_utils.h"
#include "engine/object/world.h"
#include "support/engine_fixture.h"

namespace boot_test {

// The defaults describe a new player whose systems are ready: no purchase, no means to make one,
// no round played and no tutorial completed. A test changes just the fields that matter to it.
struct FakeFirstStartState : sy::IFirstStartState {
    bool objectivesReady = true;
    bool progressionReady = true;
    int gachaPurchases = 0;
    bool canAfford = false;
    bool playedARound = false;
    std::string activeObjectiveHome;  // empty: no active objective
    std::vector<std::string> cities = {"Mons", "Namur"};
    std::vector<std::string> completedTutorials;
    int objectiveChecks = 0;

    bool IsObjectiveSystemInitialised() const override { return objectivesReady; }
    void CheckForNewObjectives() override { ++objectiveChecks; }
    std::string FirstActiveObjectiveHomeCity() const override { return activeObjectiveHome; }
    bool IsPlayerProgressionReady() const override { return progressionReady; }
    int GachaPurchaseCount() const override { return gachaPurchases; }
    bool CanAffordGachaPurchase() const override { return canAfford; }
    bool HasPlayedARound() const override { return playedARound; }
    std::string LookupCityFromName(std::string_view name) const override {
        for (const std::string& c : cities) {
            // The sizes are compared first because std::equal with three iterators reads as many
            // characters from name as c has. The match ignores case and returns the stored
            // spelling, so "mONS" gives "Mons"; an unknown name gives an empty string.
            if (c.size() == name.size() && std::equal(c.begin(), c.end(), name.begin(), [](char a, char b) {
                    return std::tolower(a) == std::tolower(b);
                }))
                return c;
        }
        return {};
    }
    bool HasFirstConnectionTutorialBeenCompleted(const std::string& city) const override {
        return std::find(completedTutorials.begin(), completedTutorials.end(), city) !=
               completedTutorials.end();
    }
    void MarkFirstConnectionTutorialAsFinished(const std::string& city) override {
        completedTutorials.push_back(city);
    }
};

struct FakeRoundLaunch : sy::IRoundLaunch {
    std::vector<std::string> prepared;
    void PrepareRound(const std::string& city) override { prepared.push_back(city); }
};

/// Resets what lives for the whole process (statics and plain singletons) before and after each test.
inline void ResetBootState() {
    sy::LoadSceneOnStart::blockReason = 0;
    sy::LoadingBarDisplay::ResetForTest();
    sy::LoadingBarDisplay::SetLevelResourceLoader(nullptr);
    sy::PersistentGameObjectsResource::requiresSingleFrameAwake = false;
    sy::PersistentGameObjectsResource::isShuttingDown = false;
    // The instance has to exist before its fields are cleared. It outlives a test, so a leftover
    // city or first-boot flag would otherwise steer the next one.
    sy::LoadToGameplayIfWanted::SafeInit();
    sy::LoadToGameplayIfWanted::instance()->cityToLoad.clear();
    sy::LoadToGameplayIfWanted::instance()->isFirstBootForPlayer = false;
    // Drops the previous test's doubles, so that a test providing none really runs without player
    // state.
    sy::LoadToGameplayIfWanted::SetFirstStartState(nullptr);
    sy::LoadToGameplayIfWanted::SetRoundLaunch(nullptr);
    sy::DeviceUtils::ResetForTest();
}

/// Scenes named as the game's, with small contents: a marker object per scene and the Loading scene's
/// display.
class BootTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        ResetBootState();
        WriteScenes();
        EngineTest::SetUp();
    }
    void TearDown() override {
        // The engine stops first, so that statics changed during its shutdown are reset too.
        EngineTest::TearDown();
        ResetBootState();
    }

    virtual void WriteScenes() {
        WriteScene("Preloader", "");
        WriteScene("World", R"({"name": "WorldThing"})");
        WriteScene("Game", R"({"name": "GameThing"})");
        WriteScene("Loading", R"({"name": "LoadingBarDisplay",
            "components": [{"type": "LoadingBarDisplay", "loadingBar": "Bar", "rotateFrom": 0, "rotateTo": 360,
                            "minimumTime": 1}],
            "children": [{"name": "Bar"}]})");
        WriteScene("Bootstrap", "");
    }
    void WriteScene(const std::string& name, const std::string& objects) {
        // The order in this list fixes the build indices: Preloader is 0, World 1, Game 2, Loading
        // 3, Bootstrap 4. The objects argument is a comma-separated run of JSON objects without
        // brackets; an empty string gives a scene without objects.
        data().Write("scenes/build.json",
                     R"({"scenes": ["Preloader", "World", "Game", "Loading", "Bootstrap"]})");
        data().Write("scenes/" + name + ".json",
                     R"({"name": ")" + name + R"(", "objects": [)" + objects + "]}");
    }

    bool Exists(const std::string& name) { return eng().world().Find(name) != nullptr; }
    std::string ActiveScene() { return eng().scenes().GetActiveScene().name(); }
    /// Frames of 1/8 s (exact in binary, so time thresholds fall on known frames).
    void Step(int frames = 1) { eng().RunFrames(frames, 0.125); }
};

}  // namespace boot_test
