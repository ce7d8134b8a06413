// The game's tutorials are handed to the contexts of the round and the map, and the scene objects of each
// find them there: the objects the map makes as it starts follow the runners of the tutorials the map was
// handed, and a scene given none leaves them without runners.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "tiles/map_context.h"
#include "tutorial_test_support.h"
#include "tutorials/flagged/tutorial_flagged_object.h"
#include "tutorials/links/tutorials_round_link.h"

namespace {

class TutorialsRoundLinkTest : public tutorial_test::TutorialTest {
  protected:
    sy::TutorialFlaggedObject& Flagged() {
        auto& flagged = engine::GameObject::Create("Flagged").AddComponent<sy::TutorialFlaggedObject>();
        eng().RunFrames(1);  // starts listening
        return flagged;
    }
    sy::TutorialsRoundLink tutorials;
};

TEST_F(TutorialsRoundLinkTest, TheMapsObjectsFollowTheRunnersOfTheTutorialsTheMapWasHanded) {
    sy::MapContext::On(engine::GameObject::Create("Map")).SetTutorials(&tutorials);
    sy::TutorialFlaggedObject& flagged = Flagged();
    EXPECT_EQ(sy::TutorialsRoundLink::Of(flagged), &tutorials);
    EXPECT_EQ(flagged.runnerEvents, &tutorials.runnerEvents());
    const auto tutorial = tutorial_test::MakeTutorial("Tute_Handed");
    tutorials.runnerEvents().OnTutorialStepStarted.Invoke(*tutorial, 0, 0);
    EXPECT_TRUE(flagged.tutorialRunning);
    tutorials.runnerEvents().OnTutorialFinished.Invoke(*tutorial);
    EXPECT_FALSE(flagged.tutorialRunning);
}

TEST_F(TutorialsRoundLinkTest, ARoundsObjectsFindTheTutorialsOfTheRoundsContext) {
    sy::TutorialsRoundLink mapTutorials;
    sy::MapContext::On(engine::GameObject::Create("Map")).SetTutorials(&mapTutorials);
    sy::RoundContext& round = sy::RoundContext::On(engine::GameObject::Create("Round"));
    round.SetTutorials(&tutorials);
    const engine::Transform& inScene = engine::GameObject::Create("InScene").transform();
    EXPECT_EQ(sy::TutorialsRoundLink::Of(inScene), &tutorials) << "the round's before the map's";
    EXPECT_EQ(sy::TutorialsRoundLink::Of(&round), &tutorials);
    EXPECT_EQ(sy::TutorialsRoundLink::Of(nullptr), nullptr);
}

TEST_F(TutorialsRoundLinkTest, ASceneGivenNoTutorialsLeavesItsObjectsWithoutRunners) {
    sy::TutorialFlaggedObject& flagged = Flagged();
    EXPECT_EQ(sy::TutorialsRoundLink::Of(flagged), nullptr);
    EXPECT_EQ(flagged.runnerEvents, nullptr);
    EXPECT_TRUE(flagged.initialised) << "it still follows the flags";
}

}  // namespace
