// The Game scene's crash-prevention tutorial: a game-ending crash that the round prevents for the player
// queues the guide's explanation of the shipped tutorial, unless something else waits or a round tutorial
// runs, and only until the player has read it once.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "round/states/state_game_tutorial.h"
#include "support/played_round.h"
#include "trains/crash/train_collision.h"
#include "trains/trains_round.h"
#include "tutorial_test_support.h"
#include "tutorials/triggers/play_tutorial_on_automatic_crash_prevention.h"

namespace {

// A listener component is placed in the scene, the round's crash-prevented event is raised by
// hand, and the tutorial queue shows whether it reacted. This path names the tutorial resource for
// both the component and the test that marks it as read. The queue and the name of the round
// tutorial in progress are static, so they carry over unless reset.
constexpr const char* TUTORIAL = "tutorials/Tute_CrashPrevented";

class CrashPreventionTutorialTest : public tutorial_test::TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // The tutorial under test is the shipped one, so resources are loaded from the source
        // tree's data folder.
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        auto& c = engine::GameObject::Create("CrashPreventionTutorial")
                      .AddComponent<sy::PlayTutorialOnAutomaticCrashPrevention>();
        c.tutorialToPlay = TUTORIAL;
    }
    void TearDown() override {
        // An entry left here would make the next test believe that a round tutorial is running.
        sy::StateGameTutorial::TutorialInProgress.clear();
        TutorialTest::TearDown();
    }
    // Gives empty text both when nothing waits and when the entry has no data, so a comparison
    // with a name fails cleanly instead of reading null.
    static std::string Queued() {
        const auto& queued = sy::TutorialQueue::queuedTutorial();
        return queued && queued->tutorialData ? queued->tutorialData->name() : "";
    }
};

TEST_F(CrashPreventionTutorialTest, APreventedCrashQueuesTheShippedTutorial) {
    testing_support::PlayedRound().crashes.OnCrashPreventedAutomatically.Invoke();
    EXPECT_EQ(Queued(), "Tute_CrashPrevented");
}

TEST_F(CrashPreventionTutorialTest, NothingIsQueuedOverAWaitingTutorialOrDuringARoundTutorial) {
    sy::TutorialQueue::QueueTutorial(tutorial_test::MakeTutorial("Tute_Other"));
    testing_support::PlayedRound().crashes.OnCrashPreventedAutomatically.Invoke();
    EXPECT_EQ(Queued(), "Tute_Other");
    // The queue is emptied first, so in the second half only the running round tutorial can be the
    // reason for silence.
    sy::TutorialQueue::Reset();
    // Any text here counts as a tutorial in progress; this one is never loaded by the test.
    sy::StateGameTutorial::TutorialInProgress = "tutorials/Tute_MonsIntro1_ConnectOnly";
    testing_support::PlayedRound().crashes.OnCrashPreventedAutomatically.Invoke();
    EXPECT_FALSE(sy::TutorialQueue::HasTutorialQueued());
}

TEST_F(CrashPreventionTutorialTest, OnceReadItIsNotShownAgain) {
    const auto tutorial = engine::Resources::Load<sy::TutorialData>(TUTORIAL);
    ASSERT_NE(tutorial, nullptr);
    // The mark is made on the tutorial loaded from the same path the component uses, before the
    // event is raised.
    tutorial->MarkTutorialAsFinished();
    testing_support::PlayedRound().crashes.OnCrashPreventedAutomatically.Invoke();
    EXPECT_FALSE(sy::TutorialQueue::HasTutorialQueued());
}

}  // namespace
