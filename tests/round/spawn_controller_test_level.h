#pragma once
// A round for the spawn controller tests: real trains on a small level, a state manager in Game, the
// level's default trains registered as resources, and a log of every spawn.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "round/level/level_data.h"
#include "round/spawning/spawn_controller.h"
#include "round/spawning/spawn_controller_level.h"
#include "round/spawning/spawn_data.h"
#include "round/states/game_state_manager.h"
#include "support/played_round.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/train_fixture.h"

namespace spawn_test {

using GameState = sy::GameStateManager::GameState;

/// The level controller's part: the world's tracks, the level data and a record of the trains it took.
class TestLevel : public sy::SpawnControllerLevel {
  public:
    std::vector<sy::Track*> tracks() const override { return trackList; }
    const sy::LevelData* levelData() const override { return &data; }
    engine::Transform* trainContainer() const override { return container; }
    void TakeTrain(sy::Train& train) override { taken.push_back(&train); }

    std::vector<sy::Track*> trackList;
    sy::LevelData data;
    engine::Transform* container = nullptr;
    std::vector<sy::Train*> taken;
};

/// Gaps of exactly `gap` seconds and a fixed maximum of `maxTrains`.
inline std::shared_ptr<sy::SpawnData> FixedSpawnData(float gap, int maxTrains) {
    auto d = std::make_shared<sy::SpawnData>();
    d->minSpawnTime = sy::FloatRange(gap, gap);
    d->maxSpawnTime = sy::FloatRange(gap, gap);
    d->startingNumTrains = maxTrains;
    d->finalNumTrains = maxTrains;
    return d;
}

class SpawnTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        engine::GameObject& gsmObject = engine::GameObject::Create("GameStateManager");
        manager = &gsmObject.AddComponent<sy::GameStateManager>();
        eng().RunFrames(2);
        manager->ChangeState(GameState::Game);
        eng().Frame(trains_testing::FRAME);
        spawned = testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe(
            [this](sy::Train& t) { log.push_back(Describe(t)); });
    }
    void TearDown() override {
        spawned.Reset();
        TrainTest::TearDown();
    }

    /// The level's default trains: `kinds` definitions of `carriages` carriages, registered as resources.
    void AddDefaultTrain(const std::string& path, int frequency = 10, int carriages = 2, int slots = 1) {
        auto def = Definition(carriages);
        def->name = path;
        def->occupiesNumTrainSlots = slots;
        engine::Resources::Add(path, def);
        level.data.defaultTrains.push_back({path, frequency});
    }

    sy::SpawnController& MakeController(std::shared_ptr<sy::SpawnData> data) {
        engine::GameObject& go = engine::GameObject::Create("Spawner");
        controller = &go.AddComponent<sy::SpawnController>();
        controller->Initialise(level, std::move(data));
        eng().Frame(trains_testing::FRAME);  // it starts and joins the Game update
        return *controller;
    }

    /// "[Track.LeftExit]->label" of a spawned train.
    static std::string Describe(sy::Train& t) {
        sy::TrackGate* entrance = t.GetEntranceGate();
        return fmt::format("{0}->{1}", entrance ? entrance->ToString() : "?", t.destination().label);
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    sy::GameStateManager* manager = nullptr;
    sy::SpawnController* controller = nullptr;
    TestLevel level;
    std::vector<std::string> log;
    engine::Subscription spawned;
};

}  // namespace spawn_test
