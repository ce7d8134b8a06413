// The one-slot queue: delays on the engine's frame clock, edit mode, replacing, platforms, and the camera
// block a waiting tutorial holds on the world map.
#include "tutorials/queue/tutorial_queue.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "tutorial_test_support.h"

namespace {

using namespace sy;
using tutorial_test::MakeTutorial;

// Stands in for the world map the queue talks to. The tests set editMode directly, and blocks is 1
// or 0 depending on whether the tutorial's camera block is held. Any other block reason fails the
// test at the call.
struct FakeWorldMap : ITutorialQueueWorldMap {
    int blocks = 0;  // block calls minus unblock calls
    bool editMode = false;
    void BlockCameraControl(int reason) override {
        EXPECT_EQ(reason, TUTORIAL_BLOCK);
        blocks = 1;  // reasons are bits: blocking twice is still one block
    }
    void UnblockCameraControl(int reason) override {
        EXPECT_EQ(reason, TUTORIAL_BLOCK);
        blocks = 0;
    }
    bool IsEditModeOn() const override { return editMode; }
};

class TutorialQueueTest : public tutorial_test::TutorialTest {
  protected:
    // The queue is static, so the fixture lends it a clock and a map that the tests control. The
    // base set-up runs first, and the subscription then counts how often the queue announces a
    // tutorial.
    void SetUp() override {
        TutorialTest::SetUp();
        previousClock = &engine::Time::State();
        engine::Time::Install(&clock);
        TutorialQueue::SetWorldMap(&map);
        added = TutorialQueue::OnTutorialAddedToQueue.Subscribe([this] { ++addedEvents; });
    }
    void TearDown() override {
        // The engine keeps a pointer to the installed clock, so the old one has to be back before
        // this fixture's clock is destroyed.
        engine::Time::Install(previousClock);
        TutorialTest::TearDown();
    }

    engine::TimeState clock;
    engine::TimeState* previousClock = nullptr;
    FakeWorldMap map;
    int addedEvents = 0;
    engine::Subscription added;
};

struct DelayCase {
    float now;
    bool editMode;
    bool canShow;
};

TEST_F(TutorialQueueTest, ADelayedTutorialWaitsOnTheFrameClock) {
    clock.time = 10.0;
    clock.deltaTime = 0.02f;
    ASSERT_TRUE(TutorialQueue::QueueDelayedTutorial(MakeTutorial("Delayed"), 2.0f));
    EXPECT_EQ(addedEvents, 1);
    // The earliest time is now plus the delay minus one frame: 10 + 2 - 0.02 = 11.98.
    EXPECT_FLOAT_EQ(TutorialQueue::queuedTutorial()->minimumTime, 11.98f);
    // The bound is inclusive: 11.97 still waits and 11.98 shows. The last row goes back to 10.0
    // with edit mode on, where the delay does not hold the tutorial back.
    const DelayCase cases[] = {{10.0f, false, false},
                               {11.97f, false, false},
                               {11.98f, false, true},
                               {15.0f, false, true},
                               {10.0f, true, true}};
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.now << (c.editMode ? " in edit mode" : ""));
        clock.time = c.now;
        map.editMode = c.editMode;
        EXPECT_EQ(TutorialQueue::CanShowQueuedTutorial(), c.canShow);
    }
}

TEST_F(TutorialQueueTest, ATutorialThatKeepsEditModeShowsOnlyInEditMode) {
    std::shared_ptr<TutorialData> tutorial = MakeTutorial("EditOnly");
    // Turns the usual rule round: without edit mode this tutorial has to wait even though it was
    // queued with no delay.
    tutorial->preventExitingEditMode = true;
    TutorialQueue::QueueTutorial(tutorial);
    EXPECT_FALSE(TutorialQueue::CanShowQueuedTutorial());
    map.editMode = true;
    EXPECT_TRUE(TutorialQueue::CanShowQueuedTutorial());
    TutorialQueue::PopTutorial();
    // A true answer does not prove that there is something to show, so a caller also has to ask
    // HasTutorialQueued.
    EXPECT_TRUE(TutorialQueue::CanShowQueuedTutorial());  // edit mode, nothing waiting
    EXPECT_FALSE(TutorialQueue::HasTutorialQueued());
}

TEST_F(TutorialQueueTest, TheSlotHoldsOneTutorialAndItsCameraBlock) {
    std::shared_ptr<TutorialData> a = MakeTutorial("A");
    std::shared_ptr<TutorialData> b = MakeTutorial("B");
    // Silent means just that no event is raised; the slot is filled and the camera is blocked as
    // usual.
    TutorialQueue::SilentQueueTutorial(a);
    EXPECT_EQ(addedEvents, 0);
    EXPECT_EQ(map.blocks, 1);
    // B takes the place of A, which is dropped and not kept behind it. One PopTutorial then
    // returns B and frees the camera, and the next finds the slot empty and returns null.
    TutorialQueue::QueueTutorial(b);
    EXPECT_EQ(addedEvents, 1);
    EXPECT_EQ(TutorialQueue::queuedTutorial()->ToString(), "[QueuedTutorialData: B]");
    EXPECT_EQ(TutorialQueue::PopTutorial(), b);
    EXPECT_EQ(map.blocks, 0);
    EXPECT_EQ(TutorialQueue::PopTutorial(), nullptr);
    // Raises the added event even though the slot is empty, so a listener must not take the event
    // as proof of a waiting tutorial.
    TutorialQueue::BumpQueue();
    EXPECT_EQ(addedEvents, 2);
}

TEST_F(TutorialQueueTest, ResettingTheQueueReleasesTheCameraBlockItHeld) {
    TutorialQueue::QueueTutorial(MakeTutorial("A"));
    ASSERT_EQ(map.blocks, 1);
    // Has to release the block as PopTutorial does, since after the reset there is no tutorial
    // left whose pop could free the camera.
    TutorialQueue::Reset();
    EXPECT_FALSE(TutorialQueue::HasTutorialQueued());
    EXPECT_EQ(map.blocks, 0);
}

TEST_F(TutorialQueueTest, RefusedTutorialsLeaveTheSlotAlone) {
    std::shared_ptr<TutorialData> waiting = MakeTutorial("Waiting");
    TutorialQueue::QueueTutorial(waiting);
    // Queuing the first tutorial raised the event once, so the count starts again for the refused
    // ones.
    addedEvents = 0;

    std::shared_ptr<TutorialData> iosOnly = MakeTutorial("IosOnly");
    iosOnly->runOnlyOnPlatforms = {TutorialData::Platforms::IOS};
    TutorialQueue::QueueTutorial(iosOnly);
    // The delayed call reports the refusal through its return value; QueueTutorial is checked
    // through the slot and the event count.
    EXPECT_FALSE(TutorialQueue::QueueDelayedTutorial(iosOnly, 1.0f));

    std::shared_ptr<TutorialData> empty = MakeTutorial("NoSequences", 0, TutorialCompleteFlags::ShowTileShop);
    // A tutorial without sequences has nothing to show, so queuing it completes it on the spot and
    // leaves the waiting one in the slot.
    TutorialQueue::QueueTutorial(empty);

    EXPECT_EQ(addedEvents, 0);
    EXPECT_EQ(TutorialQueue::queuedTutorial()->tutorialData, waiting);
    EXPECT_TRUE(empty->HasTutorialBeenCompleted());  // completed instead of queued
    EXPECT_FALSE(iosOnly->HasTutorialBeenCompleted());

    std::shared_ptr<TutorialData> android = MakeTutorial("AndroidOnly");
    // This restriction passes on the platform the tests run on, so the tutorial replaces the
    // waiting one.
    android->runOnlyOnPlatforms = {TutorialData::Platforms::GOOGLE_PLAY};
    TutorialQueue::QueueTutorial(android);
    EXPECT_EQ(TutorialQueue::queuedTutorial()->tutorialData, android);
}

TEST_F(TutorialQueueTest, WithoutAWorldMapNothingIsBlocked) {
    // Without a map there is no camera to block and no edit mode to ask about. The queue still
    // accepts, shows and returns its tutorial.
    TutorialQueue::SetWorldMap(nullptr);
    TutorialQueue::QueueTutorial(MakeTutorial("InRound"));
    EXPECT_EQ(map.blocks, 0);
    EXPECT_TRUE(TutorialQueue::CanShowQueuedTutorial());
    EXPECT_NE(TutorialQueue::PopTutorial(), nullptr);
}

}  // namespace
