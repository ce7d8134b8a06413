// The round's cargo manager takes its container spawn data from the scene's selector: the first entry
// whose tutorial condition the player meets decides, and with none met no container ever spawns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "round/cargo/container_spawn_data.h"
#include "round/cargo/game_cargo_manager.h"
#include "round/spawning/progress_condition.h"
#include "support/engine_fixture.h"

namespace {

/// Conditions written {"holds": true} or {"holds": false}, in place of the tutorials' flag conditions.
class ContainerSpawnSelectorTest : public testing_support::EngineTest {
  protected:
    // Swaps the process-wide condition reader for one that reads a plain flag, keeping the old one
    // for TearDown. It then writes two spawn data files with equal content, so only their paths
    // tell which entry was chosen.
    void SetUp() override {
        EngineTest::SetUp();
        previous_ = sy::ProgressCondition::InstallReader([](const engine::FieldReader& r) {
            // The flag is read while the condition is parsed and copied into the returned test,
            // which ignores the player's progress.
            const bool holds = r.Get<bool>("holds");
            return sy::ProgressCondition::Test([holds](const sy::TutorialProgressData&) { return holds; });
        });
        for (const char* name : {"first", "second"})
            data().Write(std::string("cargo/") + name + ".json",
                         R"({"type": "ContainerSpawnData", "maxInRound": 1,
                             "bonusCargoWeight": [{"cargo": "CARGO_CONTAINER", "weight": 1}]})");
    }
    // Without handing the old reader back, later tests in the same process would have their
    // conditions read as plain flags.
    void TearDown() override {
        sy::ProgressCondition::InstallReader(std::move(previous_));
        EngineTest::TearDown();
    }

    // Builds a scene object whose selector holds the given entries, written as the inside of a
    // JSON array, and returns its manager after one frame.
    sy::GameCargoManager& Started(const std::string& entries) {
        // Each call reuses this path. Dropping the loaded prefab first makes the new text count;
        // otherwise a later case could run with the entries of the one before.
        engine::Resources::Unload("scene/cargo");
        data().Write("scene/cargo.json", R"({"type": "Prefab", "object": {"name": "Cargo", "components": [
            {"type": "GameCargoManager", "cargoSpawnDataSelector": {"tokenSpawnData": [)" +
                                             entries + "]}}]}}");
        auto prefab = engine::Resources::Load<engine::Prefab>("scene/cargo");
        EXPECT_NE(prefab, nullptr);
        sy::GameCargoManager* manager = engine::Instantiate(*prefab).GetComponent<sy::GameCargoManager>();
        EXPECT_NE(manager, nullptr);
        eng().Frame(1.0 / 60);
        return *manager;
    }

  private:
    sy::ProgressCondition::Reader previous_;
};

TEST_F(ContainerSpawnSelectorTest, TheFirstEntryWhoseConditionHoldsGivesTheRoundItsSpawner) {
    struct Case {
        const char* entries;
        const char* chosen;  // null: no spawner
    };
    // A failed condition passes the choice on, and an entry without a condition counts as met. In
    // the second case both entries qualify and the earlier one wins.
    const Case cases[] = {
        {R"({"spawnData": "cargo/first", "condition": {"holds": false}}, {"spawnData": "cargo/second"})",
         "cargo/second"},
        {R"({"spawnData": "cargo/first", "condition": {"holds": true}}, {"spawnData": "cargo/second"})",
         "cargo/first"},
        {R"({"spawnData": "cargo/first", "condition": {"holds": false}})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        sy::GameCargoManager& manager = Started(c.entries);
        if (!c.chosen) {
            // With no entry chosen, both the data and the spawner stay null, so users of the
            // manager have to allow for that.
            EXPECT_EQ(manager.cargoSpawnData, nullptr);
            EXPECT_EQ(manager.spawner, nullptr);
            continue;
        }
        // Compares pointers, so it relies on a repeated Load of one path giving the same asset.
        EXPECT_EQ(manager.cargoSpawnData, engine::Resources::Load<sy::ContainerSpawnData>(c.chosen));
        EXPECT_NE(manager.spawner, nullptr);
        EXPECT_TRUE(manager.cargoSpawnData->HasCargoToSpawn());
    }
}

TEST_F(ContainerSpawnSelectorTest, AnEntryWithoutItsSpawnDataNamesTheField) {
    data().Write("scene/broken.json", R"({"type": "Prefab", "object": {"name": "Cargo", "components": [
        {"type": "GameCargoManager", "cargoSpawnDataSelector": {"tokenSpawnData": [{"spawnData": "cargo/none"}]}}]}})");
    // The prefab itself loads; the missing spawn data shows up only when the object is
    // instantiated.
    auto prefab = engine::Resources::Load<engine::Prefab>("scene/broken");
    ASSERT_NE(prefab, nullptr);
    try {
        engine::Instantiate(*prefab);
        ADD_FAILURE() << "a selector naming missing spawn data was built";
    } catch (const std::exception& e) {
        // The search is case-sensitive, so the selector's own "tokenSpawnData" in the message
        // would not satisfy it.
        EXPECT_NE(std::string(e.what()).find("spawnData"), std::string::npos) << e.what();
    }
}

}  // namespace
