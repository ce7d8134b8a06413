/*
 * Drives a coroutine runner frame by frame and checks when delayed calls, callbacks and actions
 * from other threads come out. Work goes in through static calls, a hand-stepped frame lets it
 * run, and the strings it appends to one list show what ran and in which order. Work queued while
 * a frame is running waits for the frame after it. The runner has to exist before the frame that
 * is meant to empty the queue.
 */
#include "core/routines/coroutine_runner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using sy::CoroutineRunner;
using testing_support::EngineTest;

namespace {

class CoroutineRunnerTest : public EngineTest {
  protected:
    // A quarter of a second is exact in binary, so two frames add up to 0.5 s and a 0.5 s delay
    // ends in the second.
    void Frame() { eng().Frame(0.25); }
    std::vector<std::string> calls;
    // The action keeps its own copy of the text but points back at the fixture, so it must run
    // while the test is alive.
    CoroutineRunner::Action Note(std::string s) {
        return [this, s] { calls.push_back(s); };
    }
};

TEST_F(CoroutineRunnerTest, OneRunnerIsMadeOnDemandAndKeptAcrossSceneLoads) {
    CoroutineRunner* r = CoroutineRunner::instance();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->gameObject().name, "CoroutineRunner");
    // Living in this scene is what carries the runner over a load; the test checks the scene and
    // loads nothing.
    EXPECT_EQ(r->gameObject().scene(), &eng().scenes().DontDestroyOnLoadScene());
    CoroutineRunner::CreateInstance();
    EXPECT_EQ(CoroutineRunner::instance(), r);
    EXPECT_EQ(engine::FindObjectsOfType<CoroutineRunner>().size(), 1u);
}

TEST_F(CoroutineRunnerTest, ADelayedCallOutlivesTheObjectThatAskedForIt) {
    GameObject& pickup = GameObject::Create("pickup");
    CoroutineRunner::DoAfterDelay(0.5f, Note("later"));
    engine::Destroy(&pickup);
    Frame();
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
}

TEST_F(CoroutineRunnerTest, EndCoroutineStopsADelayedCall) {
    engine::RoutineHandle h = CoroutineRunner::DoAfterDelay(0.5f, Note("never"));
    CoroutineRunner::EndCoroutine(h);
    // Four frames are 1 s, twice the delay, so a call that merely came late would show too.
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(CoroutineRunnerTest, ACallbackRunsOnceInTheNextFrame) {
    CoroutineRunner::CallbackThisFrame(Note("a"));
    CoroutineRunner::CallbackThisFrame(Note("b"));
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    Frame();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CoroutineRunnerTest, ACallbackAddedByACallbackRunsInTheFrameAfter) {
    CoroutineRunner::CallbackThisFrame([this] {
        calls.push_back("first");
        CoroutineRunner::CallbackThisFrame(Note("second"));
    });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CoroutineRunnerTest, ActionsFromAnotherThreadRunOnTheMainThreadInArrivalOrder) {
    CoroutineRunner::CreateInstance();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<bool> onMain;
    std::thread worker([&] {
        CoroutineRunner::RunOnGameThread([&] {
            calls.push_back("one");
            onMain.push_back(std::this_thread::get_id() == main);
        });
        // An empty action between two real ones must neither fail nor disturb their order.
        CoroutineRunner::RunOnGameThread(nullptr);
        CoroutineRunner::RunOnGameThread([&] {
            calls.push_back("two");
            onMain.push_back(std::this_thread::get_id() == main);
        });
    });
    // Joining first settles that both actions are queued before the frame, and the list needs no
    // lock because the actions run on this thread.
    worker.join();
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

TEST_F(CoroutineRunnerTest, AnotherThreadDoesNotMakeTheRunnerTheQueueWaitsForIt) {
    std::thread worker([&] { CoroutineRunner::RunOnGameThread(Note("queued")); });
    worker.join();
    // The queued action has to survive without a runner until one is made.
    EXPECT_TRUE(engine::FindObjectsOfType<CoroutineRunner>().empty());
    CoroutineRunner::CreateInstance();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"queued"}));
}

TEST_F(CoroutineRunnerTest, AThrowingActionIsLoggedAndTheActionsBehindItStillRun) {
    engine::LogCapture log;
    CoroutineRunner::RunOnGameThread(Note("before"));
    CoroutineRunner::RunOnGameThread([] { throw std::runtime_error("dialog gone"); });
    CoroutineRunner::RunOnGameThread(Note("after"));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "dialog gone"), 1);
}

TEST_F(CoroutineRunnerTest, AnActionQueuedByAnActionRunsNextFrame) {
    CoroutineRunner::RunOnGameThread([this] {
        calls.push_back("outer");
        CoroutineRunner::RunOnGameThread(Note("inner"));
    });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace
