// The round's star rules: a train's star waits for its show-stars condition, a running tutorial that
// keeps stars away and a wind round place none, and a condition that cannot be read is logged and does
// not keep the star away.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "round/assembly/round_context.h"
#include "round/stars/train_star.h"
#include "support/engine_fixture.h"
#include "trains/data/component_misc_data.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorial_star_spawning_rules.h"

namespace {

// Checks sy::TrainStar::IsStarSpawningDisabled against a round that holds one
// TutorialStarSpawningRules component. SetUp binds the component's services to the fixture's
// progress, running and windy fields, so a test steers the rules by changing a field and asking
// again. Each query passes the round and a train's star data, and the round leads to the rules for
// as long as the component is enabled.
class StarSpawningRulesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& root = engine::GameObject::Create("Round");
        round = &sy::RoundContext::On(root);
        rules = &root.AddComponent<sy::TutorialStarSpawningRules>();
        // The service lambdas read the fixture's fields when they are called, so a changed field
        // counts at the next query without binding again.
        rules->services.progress = [this] { return &progress; };
        rules->services.tutorialInProgress = [this] { return running; };
        rules->services.findTutorial =
            [this](const std::string& name) -> std::shared_ptr<const sy::TutorialData> {
            // The lookup goes by name(), so the running tutorial is found only when its name
            // equals the one set through overrideName below; other names give null.
            return name == keepsStarsAway->name() ? keepsStarsAway : nullptr;
        };
        rules->services.windRound = [this] { return windy; };
        keepsStarsAway = std::make_shared<sy::TutorialData>();
        keepsStarsAway->overrideName = "Tutorial_Bruges_Stars";
        keepsStarsAway->preventStarSpawningWhileActive = true;
    }
    /// Star settings whose stars wait for the flag "PlacedTiles".
    static sy::ComponentTrainStar AfterPlacedTiles() {
        sy::ComponentTrainStar data;
        data.name = "trains/starred";
        // One And pair with a single flag: the condition holds as soon as the progress carries
        // PlacedTiles.
        data.showStarsCondition = {{"flagOperatorPairs", {{{"operation", "And"}, {"flags", "PlacedTiles"}}}}};
        return data;
    }

    sy::RoundContext* round = nullptr;
    sy::TutorialStarSpawningRules* rules = nullptr;
    sy::TutorialProgressData progress;
    std::string running;
    bool windy = false;
    std::shared_ptr<sy::TutorialData> keepsStarsAway;
};

TEST_F(StarSpawningRulesTest, EachRuleKeepsTheStarAwayOnItsOwn) {
    EXPECT_EQ(round->starSpawningRules(), rules) << "the rules answer for the round while enabled";
    const sy::ComponentTrainStar data = AfterPlacedTiles();
    EXPECT_TRUE(sy::TrainStar::IsStarSpawningDisabled(round, data)) << "the flag is not set yet";
    // With the condition met from here on, a later true can only come from the tutorial or the
    // wind round.
    progress.tutorialFlags = sy::TutorialCompleteFlags::PlacedTiles;
    EXPECT_FALSE(sy::TrainStar::IsStarSpawningDisabled(round, data));

    running = "Tutorial_Bruges_Stars";
    EXPECT_TRUE(sy::TrainStar::IsStarSpawningDisabled(round, data)) << "its tutorial keeps stars away";
    running = "Tutorial_Other";
    EXPECT_FALSE(sy::TrainStar::IsStarSpawningDisabled(round, data)) << "another tutorial does not";
    running.clear();

    windy = true;
    EXPECT_TRUE(sy::TrainStar::IsStarSpawningDisabled(round, data)) << "wind rounds carry no stars";
    windy = false;

    rules->SetEnabled(false);
    EXPECT_EQ(round->starSpawningRules(), nullptr);
    // Taking the flag away makes the condition fail again, so the false below shows that the
    // disabled rules are not asked.
    progress.tutorialFlags = sy::TutorialCompleteFlags::NONE;
    EXPECT_FALSE(sy::TrainStar::IsStarSpawningDisabled(round, data)) << "without rules every star is placed";
}

TEST_F(StarSpawningRulesTest, AConditionThatCannotBeReadIsLoggedAndPlacesTheStar) {
    sy::ComponentTrainStar data = AfterPlacedTiles();
    // The progress has no flags here, so a readable condition would keep the star away; the false
    // below comes from the failed read of "Xor".
    data.showStarsCondition = {{"flagOperatorPairs", {{{"operation", "Xor"}, {"flags", "PlacedTiles"}}}}};
    engine::LogCapture log;
    EXPECT_FALSE(sy::TrainStar::IsStarSpawningDisabled(round, data));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "trains/starred"), 1) << "the error names the train's data";
}

}  // namespace
