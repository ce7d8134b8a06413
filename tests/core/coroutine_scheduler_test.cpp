/*
 * Steps a coroutine scheduler by hand and checks in which pass each routine resumes. Small
 * routines write their name and the current pass number into a trace, so a list such as a@1, b@2
 * fixes both order and timing. A started routine takes its first step in the next pass, and the
 * newest one stands at the front, which decides whether a wait for another routine ends in the
 * same pass. A yield of an unknown type or a throwing routine breaks off the pass and reaches the
 * caller as an exception.
 */
#include "core/routines/coroutine_scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"

using sy::CoroutineNode;
using sy::CoroutineScheduler;
using sy::ScheduledRoutine;
using sy::WaitForStateSeconds;

namespace {

using Steps = std::vector<std::string>;

// Each routine notes the pass it is in at every step ("name@pass").
struct Trace {
    Steps steps;
    const CoroutineScheduler* scheduler = nullptr;
    void Note(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(scheduler->currentFrame()));
    }
};

// Routines hold the trace by reference across their waits, so it must outlive the last pass that
// resumes them.
ScheduledRoutine YieldsNothingThenThree(Trace& t) {
    t.Note("a");
    co_yield nullptr;
    t.Note("b");
    co_yield 3;
    t.Note("c");
}

ScheduledRoutine WaitsStateSeconds(Trace& t, float seconds) {
    t.Note("start");
    co_yield WaitForStateSeconds(seconds);
    t.Note("resumed");
}

ScheduledRoutine WaitsPlainSeconds(Trace& t, float seconds) {
    t.Note("start");
    co_yield seconds;
    t.Note("resumed");
}

ScheduledRoutine EndsAfterOneStep(Trace& t, const char* name) {
    t.Note(name);
    co_return;
}

// The pointer is read when the routine steps, not when it starts, so a test may fill it in
// between.
ScheduledRoutine WaitsFor(Trace& t, std::shared_ptr<CoroutineNode>* other) {
    t.Note("waiter");
    co_yield *other;
    t.Note("woken");
}

ScheduledRoutine YieldsEngineWait(Trace& t) {
    t.Note("step");
    co_yield engine::WaitSeconds{1.0f};
    t.Note("after");
}

// The literal is a double; 0.5f would be taken as a wait in seconds.
ScheduledRoutine YieldsDouble(Trace& t) {
    t.Note("step");
    co_yield 0.5;
}

ScheduledRoutine Throws(Trace& t) {
    t.Note("step");
    throw std::runtime_error("routine failed");
    // Never reached, but without a co_ keyword this would be a plain function that throws at the
    // call, before the scheduler has it.
    co_return;
}

class CoroutineSchedulerTest : public ::testing::Test {
  protected:
    CoroutineScheduler sched;
    Trace t{{}, &sched};
    // This overload counts the passes itself from 1; the one taking a frame and a time uses the
    // owner's numbers, which may stay at 0.
    void Passes(int n, float elapsed = 0.5f) {
        for (int i = 0; i < n; ++i)
            sched.UpdateAllCoroutines(elapsed);
    }
};

TEST_F(CoroutineSchedulerTest, StartingRunsNothingTheFirstStepIsInTheNextPass) {
    std::shared_ptr<CoroutineNode> node = sched.StartCoroutine(YieldsNothingThenThree(t));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(t.steps.empty());
    EXPECT_TRUE(sched.HasCoroutines());
    Passes(1);
    EXPECT_EQ(t.steps, (Steps{"a@1"}));
}

TEST_F(CoroutineSchedulerTest, NothingResumesInTheNextPassAndThreeResumesThreePassesLater) {
    sched.StartCoroutine(YieldsNothingThenThree(t));
    // Pass 1 yields nothing and resumes in 2; there the 3 is yielded, and 2 + 3 gives pass 5.
    Passes(6);
    EXPECT_EQ(t.steps, (Steps{"a@1", "b@2", "c@5"}));
    EXPECT_FALSE(sched.HasCoroutines());
}

TEST_F(CoroutineSchedulerTest, TimeWaitsCountTheOwnersSeconds) {
    struct Case {
        const char* label;
        bool stateSeconds;
        float seconds;
        float pass;
        Steps expected;
    };
    // Waits count from the pass that yields them: 2 s at 0.5 s a pass is four passes, so a start
    // in 1 resumes in 5.
    const Case cases[] = {
        {"2 s of state time under 0.5 s passes", true, 2.0f, 0.5f, {"start@1", "resumed@5"}},
        {"a plain float is seconds as well", false, 1.0f, 0.5f, {"start@1", "resumed@3"}},
        {"a zero wait resumes in the next pass", true, 0.0f, 0.5f, {"start@1", "resumed@2"}},
        {"a zero wait under passes of no time", true, 0.0f, 0.0f, {"start@1", "resumed@2"}},
        {"a negative wait is a zero wait", true, -3.0f, 0.5f, {"start@1", "resumed@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CoroutineScheduler s;
        Trace tr{{}, &s};
        s.StartCoroutine(c.stateSeconds ? WaitsStateSeconds(tr, c.seconds)
                                        : WaitsPlainSeconds(tr, c.seconds));
        for (int i = 0; i < 8; ++i)
            s.UpdateAllCoroutines(c.pass);
        EXPECT_EQ(tr.steps, c.expected);
    }
}

TEST_F(CoroutineSchedulerTest, AZeroWaitAtTimeZeroDoesNotHang) {
    // The owner may drive the counters itself, starting at frame 0 and time 0.
    sched.StartCoroutine(WaitsStateSeconds(t, 0.0f));
    // Neither counter moves between the passes, so a wait that needed them to advance would never
    // end.
    sched.UpdateAllCoroutines(0, 0.0f);
    sched.UpdateAllCoroutines(0, 0.0f);
    EXPECT_EQ(t.steps, (Steps{"start@0", "resumed@0"}));
}

TEST_F(CoroutineSchedulerTest, AWaitForAnotherRoutineEndsInTheSamePassWhenTheOtherStandsAhead) {
    // The waiter was started first, so the awaited one (started later) stands ahead of it.
    std::shared_ptr<CoroutineNode> other;
    sched.StartCoroutine(WaitsFor(t, &other));
    Passes(1);
    other = sched.StartCoroutine(EndsAfterOneStep(t, "other"));
    ASSERT_EQ(t.steps, (Steps{"waiter@1"}));
    // The waiter yielded a null node (none): it waits for the next pass like nothing.
    Passes(1);
    EXPECT_EQ(t.steps, (Steps{"waiter@1", "other@2", "woken@2"}));
}

TEST_F(CoroutineSchedulerTest, AWaitForARoutineBehindItEndsInTheNextPass) {
    std::shared_ptr<CoroutineNode> other = sched.StartCoroutine(EndsAfterOneStep(t, "other"));
    sched.StartCoroutine(WaitsFor(t, &other));
    // The waiter steps first and yields a node that is still unfinished; the other ends later in
    // this pass, so the waiter is resumed in pass 2.
    Passes(1);
    EXPECT_EQ(t.steps, (Steps{"waiter@1", "other@1"}));
    EXPECT_TRUE(other->finished);
    Passes(1);
    EXPECT_EQ(t.steps, (Steps{"waiter@1", "other@1", "woken@2"}));
}

TEST_F(CoroutineSchedulerTest, NoRoutineGivesNoNodeAndAnEmptySchedulerCountsZero) {
    EXPECT_EQ(sched.StartCoroutine(ScheduledRoutine{}), nullptr);
    EXPECT_EQ(sched.CountCoroutines(), 0);
    EXPECT_FALSE(sched.HasCoroutines());
}

TEST_F(CoroutineSchedulerTest, StopAllDropsEveryRoutine) {
    sched.StartCoroutine(YieldsNothingThenThree(t));
    std::shared_ptr<CoroutineNode> node = sched.StartCoroutine(WaitsStateSeconds(t, 5.0f));
    EXPECT_EQ(sched.CountCoroutines(), 2);
    Passes(1);
    sched.StopAllCoroutines();
    EXPECT_EQ(sched.CountCoroutines(), 0);
    // Being stopped is not finishing: the flag tells that a routine ran to its end.
    EXPECT_FALSE(node->finished);
    Passes(10);
    EXPECT_EQ(t.steps.size(), 2u);
}

TEST_F(CoroutineSchedulerTest, TheEnginesSecondsWaitIsRefusedWithItsMessage) {
    engine::LogCapture log;
    sched.StartCoroutine(YieldsEngineWait(t));
    // Caught by hand so that the message can be compared; the log carries a different text that
    // names the wait to use.
    try {
        Passes(1);
        FAIL() << "expected a refusal";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "CoroutineScheduler: Unexpected coroutine yield type: engine::WaitSeconds");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "CoroutineScheduler must use WaitForStateSeconds instead of WaitForSeconds"),
              1);
    // The node stays, without a wait, and is advanced again in the next pass.
    EXPECT_EQ(sched.CountCoroutines(), 1);
    Passes(1);
    EXPECT_EQ(t.steps, (Steps{"step@1", "after@2"}));
}

TEST_F(CoroutineSchedulerTest, AnyOtherYieldTypeIsRefusedAndTheNodesBehindWaitForTheNextPass) {
    // Started first, so it stands behind the refused one and has not run when the exception leaves
    // the pass.
    sched.StartCoroutine(EndsAfterOneStep(t, "behind"));
    sched.StartCoroutine(YieldsDouble(t));
    EXPECT_THROW(
        {
            try {
                Passes(1);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "CoroutineScheduler: Unexpected coroutine yield type: double");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(t.steps, (Steps{"step@1"}));
}

TEST_F(CoroutineSchedulerTest, AThrowingRoutineLeavesTheListAndTheErrorReachesTheOwner) {
    sched.StartCoroutine(Throws(t));
    EXPECT_THROW(Passes(1), std::runtime_error);
    // Unlike a refused yield, which keeps its node, an exception from the routine itself removes
    // it.
    EXPECT_FALSE(sched.HasCoroutines());
}

ScheduledRoutine StartsAnother(Trace& t, CoroutineScheduler& s) {
    t.Note("parent");
    s.StartCoroutine(EndsAfterOneStep(t, "child"));
    co_yield nullptr;
}

ScheduledRoutine StopsEverything(Trace& t, CoroutineScheduler& s) {
    t.Note("stopper");
    // The routine is still running while its node is dropped from the list, so its frame has to
    // last until the yield below.
    s.StopAllCoroutines();
    co_yield nullptr;
    t.Note("never");
}

TEST_F(CoroutineSchedulerTest, ARoutineStartedDuringAPassWaitsForTheNextPass) {
    sched.StartCoroutine(StartsAnother(t, sched));
    Passes(1);
    EXPECT_EQ(t.steps, (Steps{"parent@1"}));
    Passes(1);
    EXPECT_EQ(t.steps, (Steps{"parent@1", "child@2"}));
}

TEST_F(CoroutineSchedulerTest, StoppingEverythingFromARoutineEndsThePass) {
    sched.StartCoroutine(EndsAfterOneStep(t, "behind"));
    sched.StartCoroutine(StopsEverything(t, sched));
    Passes(3);
    EXPECT_EQ(t.steps, (Steps{"stopper@1"}));
    EXPECT_FALSE(sched.HasCoroutines());
}

}  // namespace
