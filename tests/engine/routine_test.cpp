/*
 * Checks how coroutines tied to a component are advanced by the frame loop: timed waits, per-frame
 * steps, nesting, conditions, exceptions and refused starts. StartRoutine runs a routine up to its
 * first wait inside the call, so the tests read their counters before stepping any frame and again
 * after. The routines report through raw pointers to locals of the test, which must therefore stay
 * in scope while frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Host : public Behaviour {};

using RoutineTest = EngineTest;

// Both kinds of wait stamp the unscaled clock on resuming, so their lengths can be compared
// directly.
Routine WaitThenMark(float seconds, bool real, double* resumedAt) {
    if (real) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    *resumedAt = Time::unscaledTimeAsDouble();
}

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScaleAndRealWaitIgnoresIt) {
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    Time::SetTimeScale(0.5f);
    double scaledAt = -1, realAt = -1;
    StartRoutine(host, WaitThenMark(2.0f, false, &scaledAt));
    StartRoutine(host, WaitThenMark(2.0f, true, &realAt));
    eng().RunSeconds(5.0, 1.0 / 60);
    // A wait can only end on a frame, hence the tolerance of one frame. At time scale 0.5 the
    // scaled wait of 2 s takes 2 / 0.5 = 4 real seconds.
    EXPECT_NEAR(realAt, 2.0, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(scaledAt, 4.0, 1.0 / 60 + 1e-9);
}

// Never ends by itself: after the start and k frames the count is 1 + k.
Routine Counter(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, DisablingOrDestroyingTheOwnerEndsItsRoutines) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    Host& ha = a.AddComponent<Host>();
    Host& hb = b.AddComponent<Host>();
    int na = 0, nb = 0;
    StartRoutine(ha, Counter(&na));  // runs to its first wait at once
    StartRoutine(hb, Counter(&nb));
    EXPECT_EQ(na, 1);
    eng().RunFrames(3);
    EXPECT_EQ(na, 4);
    ha.SetEnabled(false);
    Destroy(&b);
    eng().RunFrames(3);
    EXPECT_EQ(na, 4);
    EXPECT_EQ(nb, 5);  // one more pass in the frame of the destroy, then nothing
    // Ended routines are removed from the scheduler, not just paused.
    EXPECT_EQ(eng().routines().Count(), 0);
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    // Awaiting starts the child at once, so both start entries are logged before any frame runs.
    co_await Child(log);
    log->push_back("parent resumed at frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingANestedRoutineResumesWhenItEnds) {
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
    StartRoutine(host, Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    eng().RunFrames(3);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "child end");
    // The child's waits end in frames 1 and 2, and the parent resumes in the frame where the child
    // ends, not one later.
    EXPECT_EQ(log[3], "parent resumed at frame 2");
}

Routine UntilFlag(bool* flag, bool* done) {
    co_await WaitUntil{[flag] { return *flag; }};
    co_await EndOfFrame{};
    *done = true;
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    bool flag = false, done = false;
    StartRoutine(host, UntilFlag(&flag, &done));
    eng().RunFrames(5);
    EXPECT_FALSE(done);
    flag = true;
    // One frame is enough for both the condition and the end-of-frame wait after it.
    eng().Frame(1.0 / 60);
    EXPECT_TRUE(done);
}

Routine Thrower() {
    // Waiting first makes the exception arise while a frame resumes the routine, not inside
    // StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    LogCapture capture;
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    int n = 0;
    StartRoutine(host, Thrower());
    StartRoutine(host, Counter(&n));
    eng().RunFrames(3);
    EXPECT_EQ(capture.Count(LogLevel::Error, "boom"), 1);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(eng().routines().Count(), 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused) {
    LogCapture capture;
    GameObject& go = GameObject::Create("Off");
    Host& host = go.AddComponent<Host>();
    go.SetActive(false);
    int n = 0;
    EXPECT_FALSE(StartRoutine(host, Counter(&n)).IsSet());
    // The body has not run even to its first wait.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
