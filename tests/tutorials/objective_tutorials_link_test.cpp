// The objectives' doors to the tutorials, once linked: an objective finishing its tutorial marks it
// completed in the save, a tutorial that succeeds is heard by the objectives, and without the link the
// objectives keep their safe "no".
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "objectives/objective_seams.h"
#include "tutorial_test_support.h"
#include "tutorials/links/objective_tutorials_link.h"
#include "tutorials/queue/tutorial_queue.h"

namespace tutorial_test {
namespace {

using sy::TutorialCompleteFlags;
using sy::objectives::ObjectiveSeams;

// The resource path under the data root; its last part is also the tutorial's name, which is what
// the queue test compares against.
constexpr const char* MONS_INTRO = "tutorials/Tute_MonsIntro1_ConnectOnly";

class ObjectiveTutorialsLinkTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        link.Install(seams);
        // The callback captures the fixture, so the subscription is kept as a member and dropped
        // in TearDown before the fixture goes away.
        heard = ObjectiveSeams::OnTutorialSucceeded.Subscribe([this] { ++successes; });
    }
    void TearDown() override {
        heard.Reset();
        link.Uninstall();
        TutorialTest::TearDown();
    }
    ObjectiveSeams seams;
    sy::ObjectiveTutorialsLink link;
    engine::Subscription heard;
    int successes = 0;
};

TEST_F(ObjectiveTutorialsLinkTest, AnObjectiveFinishesItsTutorialInTheSaveAndHearsTheSuccess) {
    EXPECT_FALSE(seams.TutorialCompleted(MONS_INTRO));
    ASSERT_TRUE(seams.markTutorialFinished);
    seams.MarkTutorialFinished(MONS_INTRO);
    EXPECT_TRUE(seams.TutorialCompleted(MONS_INTRO));
    // Finishing by path goes beyond recording the name: the flags of the tutorial are raised too,
    // and both the save's progress and the static flag lookup must see them.
    EXPECT_TRUE(Progress().IsSet(TutorialCompleteFlags::GoConnectFirstTrain));
    EXPECT_TRUE(ObjectiveSeams::TutorialFlagSet(TutorialCompleteFlags::PlayerHasBeenWelcomed));

    // Counted only now, so a success raised by MarkTutorialFinished above is left out and the
    // difference of one belongs to Tute_Other alone.
    const int before = successes;
    std::shared_ptr<sy::TutorialData> other =
        MakeTutorial("Tute_Other", 1, TutorialCompleteFlags::ShowTileShop);
    other->MarkTutorialAsFinishedIfCriteriaIsMet();
    EXPECT_EQ(successes, before + 1);
}

TEST_F(ObjectiveTutorialsLinkTest, AnObjectiveQueuesItsTutorial) {
    ASSERT_FALSE(sy::TutorialQueue::HasTutorialQueued());
    seams.QueueTutorial(MONS_INTRO);
    ASSERT_TRUE(sy::TutorialQueue::HasTutorialQueued());
    EXPECT_EQ(sy::TutorialQueue::queuedTutorial()->tutorialData->name(), "Tute_MonsIntro1_ConnectOnly");
}

TEST_F(ObjectiveTutorialsLinkTest, WithoutTheLinkTheObjectivesHearNothingAndKnowNothing) {
    // The counter stays subscribed while the link goes, so a count of 0 below shows that the link
    // is what passes successes on. TearDown uninstalls again afterwards, so a second Uninstall
    // must do no harm.
    link.Uninstall();
    const ObjectiveSeams unfilled;  // the objectives' seams where no link filled them
    unfilled.QueueTutorial(MONS_INTRO);
    EXPECT_FALSE(sy::TutorialQueue::HasTutorialQueued());
    MakeTutorial("Tute_Other", 1, TutorialCompleteFlags::ShowTileShop)
        ->MarkTutorialAsFinishedIfCriteriaIsMet();
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(unfilled.TutorialCompleted("tutorials/Tute_Other"));
}

}  // namespace
}  // namespace tutorial_test
