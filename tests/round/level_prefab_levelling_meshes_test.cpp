// Scenery that follows the city's level: the lists up to the city's level apply in order (a later list
// wins), a negative level applies none, and the level controller hands a level's scene template the
// number of levels its city has completed before the scenery starts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "round/cargo/cargo.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/level/level_prefab_levelling_meshes.h"
#include "round_test_support.h"

namespace {

using sy::LevelPrefabLevellingMeshes;

class LevellingMeshesTest : public round_test::RoundTest {
  protected:
    /// Scenery with objects "A" and "B": list 0 hides both, list 1 shows A, list 2 shows B and hides A.
    LevelPrefabLevellingMeshes& Scenery() {
        // Each call builds a new tree and points a and b at its objects, so the pointers belong to
        // the latest scenery.
        engine::GameObject& root = engine::GameObject::Create("Scenery");
        a = &engine::GameObject::Create("A", &root.transform());
        b = &engine::GameObject::Create("B", &root.transform());
        auto& meshes = root.AddComponent<LevelPrefabLevellingMeshes>();
        // For level 1, list 0 hides both and list 1 then shows A again, so A is visible and B is
        // not. An object that a list does not name keeps the state the lists before it gave.
        meshes.meshLists = {{{{"A", false}, {"B", false}}}, {{{"A", true}}}, {{{"B", true}, {"A", false}}}};
        return meshes;
    }
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
};

TEST_F(LevellingMeshesTest, TheListsUpToTheCitysLevelApplyInOrder) {
    struct Case {
        int level;
        bool aShown, bShown;
    } cases[] = {{-1, true, true}, {0, false, false}, {1, true, false}, {2, false, true}, {5, false, true}};
    // Level -1 leaves both objects as they were created, shown. Level 5 lies past the last list,
    // so all three apply and the result matches level 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelPrefabLevellingMeshes& meshes = Scenery();
        meshes.SetupCityMeshes(c.level);
        EXPECT_EQ(a->activeSelf(), c.aShown);
        EXPECT_EQ(b->activeSelf(), c.bShown);
        // Destroying the root takes A and B with it; a and b are stale until the next row calls
        // Scenery again.
        engine::DestroyImmediate(&meshes.gameObject());
    }
}

// A city that carries one level and a fixed count of completed levels, which is the number the
// controller passes on to the scenery.
class LevelledCity : public sy::LaunchCity {
  public:
    LevelledCity(std::shared_ptr<const sy::LevelData> level, int completed)
        : level_(std::move(level)), completed_(completed) {}
    std::string name() const override { return "Testville"; }
    float daylength(const sy::RoundWorldMap*) const override { return 10.0f; }
    float maximumDayLength() const override { return 10.0f; }
    int unlockedCityLevel() const override { return completed_; }
    std::shared_ptr<const sy::LevelData> activeLevelData() const override { return level_; }

  private:
    std::shared_ptr<const sy::LevelData> level_;
    int completed_;
};

TEST_F(LevellingMeshesTest, TheRoundsSceneryShowsWhatTheCitysLevelUnlocked) {
    // The world comes from a fixture in the source tree and is written into the test's data under
    // the path that the level names without its extension.
    std::ifstream fixture(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/round/fixtures/two_tracks.json");
    std::stringstream world;
    world << fixture.rdbuf();
    data().Write("level_worlds/two_tracks.json", world.str());
    // List 0 hides the flag and list 1 shows it, so a city with no completed level hides it and a
    // city with one shows it.
    data().Write("round/extras/flags.json", R"({"type": "Prefab", "object": {"name": "Extras",
        "components": [{"type": "LevelPrefabLevellingMeshes", "meshLists": [
            {"objectEnablePair": [{"gameObject": "Flag", "shouldBeEnabled": false}]},
            {"objectEnablePair": [{"gameObject": "Flag", "shouldBeEnabled": true}]}]}],
        "children": [{"name": "Flag"}]}})");
    for (const auto& [completed, flagShown] : {std::pair{0, false}, std::pair{1, true}}) {
        SCOPED_TRACE(completed);
        auto level = std::make_shared<sy::LevelData>();
        level->name = "two_tracks";
        level->worldPrefabRef = "level_worlds/two_tracks";
        level->createPrefabsInScene = {"round/extras/flags"};
        sy::LevelLaunchConfig config;
        config.SetLocation(std::make_shared<LevelledCity>(level, completed));
        config.AssignCargo(sy::cargo::Make("Coal"));
        // The configuration is static and must be in place before the controller is created, since
        // the controller finds its city and level there.
        sy::LevelController::SetStaticLaunchConfiguration(config);
        engine::GameObject& controller = engine::GameObject::Create("LevelController");
        controller.AddComponent<sy::LevelController>();
        // The controller needs frames to run before the prefabs object can be looked up.
        eng().RunFrames(2);
        engine::GameObject* prefabs =
            engine::World::Current()->Find(sy::LevelController::PREFABS_OBJECT_NAME);
        ASSERT_NE(prefabs, nullptr);
        engine::GameObject* flag = nullptr;
        // The true includes inactive objects; without it the hidden flag of the first row would
        // not be found.
        for (engine::Transform* t : prefabs->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name == "Flag") flag = &t->gameObject();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->activeSelf(), flagShown);
        // Static state outlives the controller, so it is cleared here to keep this row's city out
        // of the next row and later tests.
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        engine::DestroyImmediate(&controller);
        // The prefabs object is destroyed on its own, so that the next lookup by name cannot
        // return this row's object.
        engine::DestroyImmediate(prefabs);
    }
}

}  // namespace
