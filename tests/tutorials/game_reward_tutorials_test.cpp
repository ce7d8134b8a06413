// The score screen's tutorials pass on the success of the first-round-with-every-star tutorial, and of no
// other, for as long as the screen holds on to the subscription.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "tutorial_test_support.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/triggers/game_reward_tutorials.h"

namespace {

// These tests raise the static event TutorialData::OnTutorialSucceeded by hand, so no tutorial has
// to run: a GameRewardTutorials component sits between that shared event and a counting handler,
// and the count shows which successes it lets through.
class GameRewardTutorialsTest : public tutorial_test::TutorialTest {};

TEST_F(GameRewardTutorialsTest, OnlyTheFirstAllStarsTutorialsSuccessIsPassedOn) {
    data().Write("tutorials/Tute_AllStars.json", R"({"type": "TutorialData"})");
    data().Write("tutorials/Tute_Other.json", R"({"type": "TutorialData"})");
    auto& tutorials = engine::GameObject::Create("ScoreScreen").AddComponent<sy::GameRewardTutorials>();
    tutorials.tutorialForFirstTime100pcStars = "tutorials/Tute_AllStars";
    int told = 0;
    engine::Subscription held = tutorials.OnFirstAllStarsTutorialSucceeded([&] { ++told; });
    const auto other = engine::Resources::Load<sy::TutorialData>("tutorials/Tute_Other");
    const auto allStars = engine::Resources::Load<sy::TutorialData>("tutorials/Tute_AllStars");
    ASSERT_TRUE(other && allStars);
    sy::TutorialData::OnTutorialSucceeded.Invoke(*other);
    EXPECT_EQ(told, 0);
    sy::TutorialData::OnTutorialSucceeded.Invoke(*allStars);
    EXPECT_EQ(told, 1);
    // Resetting the subscription is what ends the passing on. The same tutorial succeeds again
    // afterwards, so a count still at 1 can only come from the handler being gone.
    held.Reset();
    sy::TutorialData::OnTutorialSucceeded.Invoke(*allStars);
    EXPECT_EQ(told, 1) << "not once the screen has let go";
}

// Here tutorialForFirstTime100pcStars keeps its default, and the subscription is taken before the
// file is written. The tutorial is loaded only to have a real success to raise, which must match
// nothing even though its name is the one used in the test above.
TEST_F(GameRewardTutorialsTest, WithoutTheTutorialNothingIsEverPassedOn) {
    auto& tutorials = engine::GameObject::Create("ScoreScreen").AddComponent<sy::GameRewardTutorials>();
    int told = 0;
    engine::Subscription held = tutorials.OnFirstAllStarsTutorialSucceeded([&] { ++told; });
    data().Write("tutorials/Tute_AllStars.json", R"({"type": "TutorialData"})");
    sy::TutorialData::OnTutorialSucceeded.Invoke(
        *engine::Resources::Load<sy::TutorialData>("tutorials/Tute_AllStars"));
    EXPECT_EQ(told, 0);
}

}  // namespace
