#pragma once
// A running engine with a fresh player and "Testville", a city of four levels (three stars), for the tests
// of a city's star row and what hangs off it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"
#include "support/engine_fixture.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/stars/map_star_indicators.h"

namespace worldmap_test {

class StarRowFixture : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::Settings::Main().DeleteAll();
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        eng().Frame(1.0 / 60.0);
        progression->SetActivePlayerData(sy::PlayerDataStore{});
        city = std::make_shared<sy::CityLocation>();
        city->engine::Object::name = "Testville";
        city->levelDataPerScoreMilestone = {"a", "b", "c", "d"};  // four levels: three stars
    }
    void TearDown() override {
        sy::MapStarIndicators::rewardServices = {};
        sy::MapStarIndicators::ResetWaitingCount();
        EngineTest::TearDown();
    }
    /// Marks the first `levels` levels of Testville complete.
    void Complete(int levels) {
        sy::LevelProgress& p = progression->activePlayerData()->GetLocationProgressFromCityName("Testville");
        p.cityLevels.resize(3);
        for (int i = 0; i < levels; ++i)
            p.cityLevels[static_cast<std::size_t>(i)].complete = true;
    }
    /// A star row for Testville showing its unlocked level, under `parent` when one is given.
    sy::MapStarIndicators& MakeRow(engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::Create("Stars", parent);
        auto& row = go.AddComponent<sy::MapStarIndicators>();
        row.ShowStars(city->UnlockedCityLevel(), city);
        return row;
    }

    sy::PlayerProgression* progression = nullptr;
    std::shared_ptr<sy::CityLocation> city;
};

}  // namespace worldmap_test
