// The lines of a city's name plate: the best score of the city's first level under the plate (none
// before a score), hidden by a custom plate, and a crash objective's plate saying "Crash test" in place of
// the name; the lines follow a change of language. Drawn and kept as
// artefacts/presentation/city_label_highscore.png and artefacts/presentation/city_label_crash_test.png.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/view/camera.h"
#include "objectives/custom/custom_objectives_list.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/player_progression.h"
#include "presentation/map/map_location_city_label.h"
#include "presentation/map/map_location_objective_bubble.h"
#include "presentation/map/world_map_location_displays.h"
#include "round/level/level_data.h"
#include "round/scoring/level_stats_progress_link.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/custom_location_meshes.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/locations/map_tile_location.h"

namespace drawing_test {
namespace {

using sy::MapLocationBase;
using sy::MapLocationCityLabel;

class CityLabelTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << "no OpenGL 3.3 context: " << error_;
        progression = &StartNewSave();
    }
    /// Starts the map with its displays and objectives, Mons's first level holding `monsBest`.
    void StartMap(int monsBest) {
        const auto city = engine::Resources::Load<sy::CityLocation>("cities/Mons");
        ASSERT_TRUE(city);
        const auto level = city->GetLevelLevelData(0);
        ASSERT_TRUE(level && level->HasLeaderboard());
        progression->activePlayerData()->GetHighscoreTable().PostHighScore(
            sy::PlayerProgressionStatsLink::LeaderboardName(level->leaderboard), monsBest);
        engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
        displays = &engine::GameObject::Create("Displays").AddComponent<sy::WorldMapLocationDisplays>();
        engine::GameObject::Create("ObjectiveSystemManager")
            .AddComponent<sy::objectives::ObjectiveSystemManager>();
        eng().RunFrames(3);
        mons = BaseNamed("Mons");
        ASSERT_NE(mons, nullptr);
    }
    static MapLocationBase* BaseNamed(const std::string& name) {
        for (MapLocationBase* base : engine::FindObjectsOfType<MapLocationBase>())
            if (base->labelText() == name) return base;
        return nullptr;
    }
    void LookAtMons() {
        engine::Camera* cam = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
        cam->transform().SetRotation(q);
        cam->transform().SetPosition(map->GetCellPosition3D({28, 32}) +
                                     q * engine::Vector3(0.0f, 0.0f, -16.0f));
        eng().RunFrames(20);
    }

    sy::PlayerProgression* progression = nullptr;
    sy::WorldMapLocationDisplays* displays = nullptr;
    MapLocationBase* mons = nullptr;
};

TEST_F(CityLabelTest, ThePlateShowsTheBestScoreOfTheCitysFirstLevelOnceThereIsOne) {
    StartMap(4321);
    const auto* label = mons->GetComponent<MapLocationCityLabel>();
    ASSERT_NE(label, nullptr) << "every city's plate gets its lines with the map";
    EXPECT_EQ(label->highscore(), 4321);
    EXPECT_TRUE(label->IsShowingHighscore());
    EXPECT_EQ(label->highscoreText(), "Best: 4321");
    EXPECT_TRUE(label->IsShowingName());
    EXPECT_FALSE(label->IsShowingCrashTestLabel());
    // A city never played shows its name alone.
    const MapLocationBase* bruges = BaseNamed("Bruges");
    ASSERT_NE(bruges, nullptr);
    const auto* other = bruges->GetComponent<MapLocationCityLabel>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->highscore(), 0);
    EXPECT_FALSE(other->IsShowingHighscore());
    LookAtMons();
    ASSERT_GT(Draw("city_label_highscore", "presentation").width, 0);

    // The line follows a change of language.
    sy::Localisation::SetLanguage(sy::LanguageId::French);
    EXPECT_EQ(label->highscoreText(), "Record : 4321");
    sy::Localisation::SetLanguage(sy::LanguageId::English);
    EXPECT_EQ(label->highscoreText(), "Best: 4321");
}

TEST_F(CityLabelTest, ACustomPlateHidesTheScoreAndACrashPlateNamesTheCrashTest) {
    StartMap(900);
    auto* label = mons->GetComponent<MapLocationCityLabel>();
    ASSERT_NE(label, nullptr);
    // The Christmas series' plate on Mons's objective: the name stays, the score line goes.
    ASSERT_FALSE(displays->objectiveBubbles().empty());
    sy::objectives::CityObjective* objective = displays->objectiveBubbles().front()->assignedObjective();
    ASSERT_NE(objective, nullptr);
    ASSERT_EQ(objective->homeCity()->name(), "Mons");
    ASSERT_FALSE(objective->data().IsCrashObjective());
    objective->customLabelMesh = sy::CustomLocationMeshes::FestiveLabel();
    displays->RebuildObjectiveBubbles();
    EXPECT_TRUE(mons->ShowsCustomPlate());
    EXPECT_FALSE(label->IsShowingHighscore());
    EXPECT_TRUE(label->IsShowingName());
    EXPECT_FALSE(label->IsShowingCrashTestLabel());

    // A crash objective's plate: its text stands in place of the name.
    label->ShowCustomLabel(true);
    EXPECT_FALSE(label->IsShowingName());
    EXPECT_TRUE(label->IsShowingCrashTestLabel());
    EXPECT_EQ(label->crashTestText(), "Crash test");
    EXPECT_FALSE(label->IsShowingHighscore());
    LookAtMons();
    ASSERT_GT(Draw("city_label_crash_test", "presentation").width, 0);

    // The objective without its plate: name and score are back.
    objective->customLabelMesh = nullptr;
    displays->RebuildObjectiveBubbles();
    EXPECT_FALSE(mons->ShowsCustomPlate());
    EXPECT_TRUE(label->IsShowingName());
    EXPECT_FALSE(label->IsShowingCrashTestLabel());
    EXPECT_TRUE(label->IsShowingHighscore());
}

}  // namespace
}  // namespace drawing_test
