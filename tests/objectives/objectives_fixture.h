#pragma once
// Shared set-up of the objective tests: a running engine on the shipped data (cities, rewards,
// localisation), a fixed game clock, a loaded save owner, and helpers that build objective rows and lists
// in code and play a round's statistics.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "objectives/city_objective.h"
#include "objectives/objective_seams.h"
#include "objectives/objectives_list.h"
#include "playerdata/player_progression.h"
#include "playerdata/save_fixture.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "support/engine_fixture.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"

namespace objectives_test {

using sy::objectives::CityObjective;
using sy::objectives::CityObjectiveData;
using sy::objectives::ObjectiveType;
using State = sy::ObjectiveProgress::State;

/// A round played in the named city.
class CityRound : public sy::RoundLevelController {
  public:
    class City : public sy::RoundCity {
      public:
        std::string cityName;
        std::string name() const override { return cityName; }
        float daylength(const sy::RoundWorldMap*) const override { return 60.0f; }
        float maximumDayLength() const override { return 60.0f; }
    };
    /// The round's context (on a root of its own) holds it as the round's level while it lives.
    explicit CityRound(std::string name)
        : round_(&sy::RoundContext::On(engine::GameObject::Create("Round"))) {
        city.cityName = std::move(name);
        round_.Get()->SetLevel(this);
    }
    ~CityRound() override {
        if (sy::RoundContext* round = round_.Get()) engine::DestroyImmediate(&round->gameObject());
    }
    const sy::RoundCity* cityLocation() const override { return &city; }
    const sy::LevelData* levelData() const override { return nullptr; }
    void EndGameRound(sy::EndGameReason) override {}
    void BoostFinalTrainIfPossible() override {}
    bool CheckIfAllTrainsExited() const override { return true; }
    sy::RoundContext& context() const { return *round_.Get(); }
    City city;

  private:
    engine::Ref<sy::RoundContext> round_;
};

class ObjectivesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        env.emplace();
        engine::Random::InitState(7);
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression", nullptr);
        progression = &go.AddComponent<sy::PlayerProgression>();
        cities = engine::Resources::Load<sy::MapCityData>(sy::MapCityData::RESOURCE);
        ASSERT_NE(cities, nullptr);
    }
    void TearDown() override {
        engine::DestroyImmediate(&progression->gameObject());
        EngineTest::TearDown();
        env.reset();
    }

    sy::PlayerDataStore& save() { return *progression->activePlayerData(); }
    /// What the objectives ask above them in this test, handed to the system and the lists it makes.
    std::shared_ptr<sy::objectives::ObjectiveSeams> seams =
        std::make_shared<sy::objectives::ObjectiveSeams>();
    std::shared_ptr<sy::CityLocation> City(const std::string& name) {
        return cities->LookupCityFromName(name);
    }
    sy::DateTime Now() const { return env->clock->UtcNow(); }
    void Advance(double minutes) {
        env->clock->Advance(
            std::chrono::duration_cast<sy::TimeSpan>(std::chrono::duration<double, std::ratio<60>>(minutes)));
    }
    /// A row of `type` with target `x` at home `city`.
    CityObjectiveData Row(int id, ObjectiveType type, int x, const std::string& city = "Mons") {
        CityObjectiveData row;
        row.uniqueId = id;
        row.objective = type;
        row.X = x;
        row.fromLocation = City(city);
        return row;
    }
    /// A list of rows for a city (or the global list with none).
    std::shared_ptr<sy::objectives::ObjectivesList> List(std::vector<CityObjectiveData> rows,
                                                         const std::string& city = "Mons") {
        std::shared_ptr<sy::objectives::ObjectivesList> list =
            city.empty() ? std::shared_ptr<sy::objectives::ObjectivesList>(
                               std::make_shared<sy::objectives::GameObjectives>())
                         : std::make_shared<sy::objectives::CityObjectivesList>();
        if (!city.empty()) list->city = City(city);
        list->objectiveData = std::move(rows);
        return list;
    }
    /// The progress record of the objective in the save's map of its home city.
    sy::ObjectiveProgress* Stored(const std::string& city, int id) {
        auto& map = save().GetObjectiveProgress(city).objectives;
        const auto it = map.find(CityObjectiveData::IDToKey(id));
        return it == map.end() ? nullptr : &it->second;
    }

    std::optional<save_test::SaveEnvironment> env;
    sy::PlayerProgression* progression = nullptr;
    std::shared_ptr<const sy::MapCityData> cities;
};

}  // namespace objectives_test

#include "objectives/objective_catalogue.h"
#include "objectives/objective_distributor_data.h"
#include "objectives/objective_system_manager.h"

namespace objectives_test {

/// The tests that run the whole objective system on a catalogue made in code.
class SystemTest : public ObjectivesTest {
  protected:
    void TearDown() override {
        if (system) engine::DestroyImmediate(&system->gameObject());
        system = nullptr;
        ObjectivesTest::TearDown();
    }
    /// Starts the system with these city lists; its first frame builds the lists and opens what may open.
    /// `beforeFirstFrame` can add to the system before it starts.
    sy::objectives::ObjectiveSystemManager& Start(
        std::vector<std::shared_ptr<sy::objectives::ObjectivesList>> lists, bool openFirstObjectives = true,
        const std::function<void(sy::objectives::ObjectiveSystemManager&)>& beforeFirstFrame = {}) {
        auto catalogue = std::make_shared<sy::objectives::ObjectiveCatalogue>();
        catalogue->cities = cities;
        catalogue->objectiveDistribution = std::make_shared<sy::objectives::ObjectiveDistributorData>();
        catalogue->openFirstObjectiveInConnectedCities = openFirstObjectives;
        for (auto& list : lists)
            catalogue->SetCityLevellingObjectives(list);
        engine::GameObject& go = engine::GameObject::Create("ObjectiveSystemManager");
        go.SetActive(false);
        system = &go.AddComponent<sy::objectives::ObjectiveSystemManager>();
        system->catalogue = catalogue;
        system->SetSeams(seams);
        if (beforeFirstFrame) beforeFirstFrame(*system);
        go.SetActive(true);
        eng().Frame(1.0 / 60);
        return *system;
    }
    CityObjective* Active(const std::string& city) {
        return system->GetHighestPriorityHomeCityObjective(*City(city));
    }

    sy::objectives::ObjectiveSystemManager* system = nullptr;
};

}  // namespace objectives_test
