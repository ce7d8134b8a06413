// The difficulty bubble at a city's chosen star names the level in the player's language, waits folded
// until the row opens, and glides to a newly chosen star; a city with no level open yet has none.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "playerdata/progress_records.h"
#include "presentation/map/map_difficulty_indicator.h"
#include "presentation/map/map_location_difficulty_bubble.h"
#include "support/engine_fixture.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"

namespace {

class DifficultyBubbleTest : public testing_support::EngineTest {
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
        city->levelDataPerScoreMilestone = {"a", "b", "c", "d"};  // three stars
    }
    void Complete(int levels) {
        sy::LevelProgress& p = progression->activePlayerData()->GetLocationProgressFromCityName("Testville");
        p.cityLevels.resize(3);
        for (int i = 0; i < levels; ++i)
            p.cityLevels[static_cast<std::size_t>(i)].complete = true;
    }
    sy::MapStarIndicators& MakeRow() {
        engine::GameObject& label = engine::GameObject::Create("Label");
        engine::GameObject& go = engine::GameObject::Create("Stars", &label.transform());
        auto& row = go.AddComponent<sy::MapStarIndicators>();
        row.ShowStars(city->UnlockedCityLevel(), city);
        return row;
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.01f)
            eng().Frame(0.01);
    }
    sy::PlayerProgression* progression = nullptr;
    std::shared_ptr<sy::CityLocation> city;
};

TEST_F(DifficultyBubbleTest, TheBubbleNamesTheChosenLevelAndFollowsANewChoice) {
    Complete(2);
    sy::MapStarIndicators& row = MakeRow();
    sy::MapDifficultyIndicator& indicator = sy::MapDifficultyIndicator::AddTo(row);
    sy::MapLocationDifficultyBubble* bubble = indicator.bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text(), "Chaos");  // the unlocked level 2 is chosen
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bubble->transform().localScale.x, 0.0f);

    row.SetFocused();
    RunFor(0.5f);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_NEAR(bubble->transform().localScale.x, indicator.scaleInData.scaleTo.x, 1e-3f);

    row.SelectedNewStar(0);
    EXPECT_EQ(bubble->text(), "Normal");
    RunFor(1.0f);
    const engine::Vector3 star = row.CreatedStars()[0]->container->position();
    EXPECT_NEAR(bubble->transform().position().x, star.x + indicator.offsetFromStar.x, 1e-2f);
    EXPECT_LT(bubble->transform().position().y, star.y);  // under the star, clear of the name

    row.SelectedNewStar(1);
    EXPECT_EQ(bubble->text(), "Hard");
    row.ClearFocus();
    RunFor(0.5f);
    EXPECT_NEAR(bubble->transform().localScale.x, 0.0f, 1e-3f);
}

TEST_F(DifficultyBubbleTest, ACityWithNoLevelOpenHasNoBubble) {
    sy::MapStarIndicators& row = MakeRow();
    EXPECT_EQ(sy::MapDifficultyIndicator::AddTo(row).bubble(), nullptr);
}

TEST_F(DifficultyBubbleTest, TheLevelNameIsClampedToTheKnownNames) {
    engine::GameObject& parent = engine::GameObject::Create("Label");
    sy::MapLocationDifficultyBubble& bubble = sy::MapLocationDifficultyBubble::Create(parent.transform());
    bubble.SetDifficulty(7);
    EXPECT_EQ(bubble.text(), "Chaos+");
    bubble.SetDifficulty(-1);
    EXPECT_EQ(bubble.text(), "Normal");
}

}  // namespace
