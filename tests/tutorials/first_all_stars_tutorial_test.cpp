// The shipped Game scene's score screen names the tutorial of the first round with every star: it waits
// while the player is past the first tiles and has not read it, and its success (and no other tutorial's)
// reaches the screen, which then flashes its stars tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "tutorial_test_support.h"
#include "tutorials/triggers/game_reward_tutorials.h"

namespace {

using F = sy::TutorialCompleteFlags;

class FirstAllStarsTutorialTest : public tutorial_test::TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    }
    /// The score screen's tutorials as the shipped Game scene sets them.
    sy::GameRewardTutorials& Shipped() {
        const nlohmann::json scene = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(SWITCHYARD_DATA_DIR) / "scenes" / "Game.json"));
        auto& tutorials = engine::GameObject::Create("ScoreScreen").AddComponent<sy::GameRewardTutorials>();
        for (const nlohmann::json& o : scene["objects"])
            if (o.value("name", "") == "ScoreScreen")
                for (const nlohmann::json& c : o["components"])
                    if (c.value("type", "") == "GameRewardTutorials")
                        tutorials.Read(engine::FieldReader(c, "scenes/Game.json"));
        return tutorials;
    }
};

TEST_F(FirstAllStarsTutorialTest, TheShippedTutorialWaitsForAPlayerPastTheFirstTilesUntilRead) {
    sy::GameRewardTutorials& tutorials = Shipped();
    ASSERT_EQ(tutorials.tutorialForFirstTime100pcStars, "tutorials/Tute_FirstAllStars");
    const auto tutorial = engine::Resources::Load<sy::TutorialData>(tutorials.tutorialForFirstTime100pcStars);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsEmpty());
    EXPECT_FALSE(tutorials.FirstAllStarsTutorialWaiting()) << "a new player is still on the first tiles";
    Progress().SetFlag(F::PlacedTiles, true);
    EXPECT_TRUE(tutorials.FirstAllStarsTutorialWaiting());

    int heard = 0;
    const engine::Subscription told = tutorials.OnFirstAllStarsTutorialSucceeded([&] { ++heard; });
    tutorial_test::MakeTutorial("Tute_Other", 1, F::USEME_A)->MarkTutorialAsFinished();
    EXPECT_EQ(heard, 0) << "another tutorial's success";
    tutorial->MarkTutorialAsFinished();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(tutorials.FirstAllStarsTutorialWaiting()) << "read once, it is not shown again";
}

}  // namespace
