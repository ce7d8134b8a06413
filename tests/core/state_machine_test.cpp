/*
 * Drives a stack of states with recording states and compares the exact order of callbacks, and
 * the stack size at each one, with an expected list. The recording states append to a log they
 * share with the fixture, and a table of cases takes them through pushes, pops, replacements and
 * updates on a single machine. Further tests push from inside an update, query the stack, throw
 * from an enter callback, and check the kind of state that turns its callbacks into events.
 */
#include "core/statemachine/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/statemachine/fsm_event_state.h"

using sy::EventState;
using sy::FiniteStateMachine;
using sy::FSMState;
using sy::IFSMState;

namespace {

using Calls = std::vector<std::string>;

// Records each call with the stack size at that moment, so "push" and "pop" show in the sequence.
class RecState : public FSMState {
  public:
    RecState(std::string n, Calls& log, FiniteStateMachine& fsm) : name(std::move(n)), log_(log), fsm_(fsm) {}
    void StateEnter() override { Rec("Enter"); }
    void StateUpdate() override {
        Rec("Update");
        // The hook runs after "Update" is recorded, so whatever it does to the machine shows up
        // later in the log.
        if (onUpdate) onUpdate();
    }
    void StateLateUpdate() override { Rec("LateUpdate"); }
    void StateUnfocusedUpdate() override { Rec("Unfocused"); }
    void StateExit() override { Rec("Exit"); }
    void StateLostFocus() override { Rec("LostFocus"); }
    void StateGainedFocus() override { Rec("GainedFocus"); }
    std::string ToString() const override { return name; }

    std::string name;
    std::function<void()> onUpdate;

  private:
    // The size is read while the callback runs. "B.Exit/2" therefore shows that B was still on the
    // stack when it exited, and "A.GainedFocus/1" that B had gone by the time A was told.
    void Rec(const char* what) { log_.push_back(name + "." + what + "/" + std::to_string(fsm_.Count())); }
    Calls& log_;
    FiniteStateMachine& fsm_;
};

class StateMachineTest : public ::testing::Test {
  protected:
    // The states come after the log and the machine because they keep references to both; members
    // are destroyed in reverse order, so the two outlive them.
    Calls log;
    FiniteStateMachine fsm;
    RecState a{"A", log, fsm};
    RecState b{"B", log, fsm};
    RecState c{"C", log, fsm};
    RecState n{"N", log, fsm};
};

struct SequenceCase {
    const char* label;
    std::vector<char> setup;  // states pushed first, bottom to top
    // The state to switch to comes in as an argument, so lambdas without captures can still use
    // it.
    std::function<void(FiniteStateMachine&, IFSMState* n)> act;
    // Holds the calls made by act alone; those from the setup are cleared first.
    Calls expected;
    // Names run from bottom to top, each followed by "->", so a stack that isn't empty ends in an
    // arrow.
    std::string stackAfter;
};

// The table fixes three orders. A pop sends LostFocus and Exit at the old size, then GainedFocus
// to the state uncovered. Emptying the stack, by PopAll or NewState, goes from the top down and
// gives no focus to the states in between. An update gives the top state Update and LateUpdate,
// then the covered ones Unfocused from the bottom up, so with C over B over A, A comes before B.
TEST_F(StateMachineTest, CallSequences) {
    const std::vector<SequenceCase> cases = {
        {"push B onto A",
         {'A'},
         [&](FiniteStateMachine& f, IFSMState*) { f.PushState(&b); },
         {"A.LostFocus/1", "B.Enter/2", "B.GainedFocus/2"},
         "A->B->"},
        {"pop B from A",
         {'A', 'B'},
         [](FiniteStateMachine& f, IFSMState*) { f.PopState(); },
         {"B.LostFocus/2", "B.Exit/2", "A.GainedFocus/1"},
         "A->"},
        {"pop the last state",
         {'A'},
         [](FiniteStateMachine& f, IFSMState*) { f.PopState(); },
         {"A.LostFocus/1", "A.Exit/1"},
         ""},
        {"pop on an empty stack",
         {},
         [](FiniteStateMachine& f, IFSMState*) { EXPECT_EQ(f.PopState(), nullptr); },
         {},
         ""},
        {"pop all, C over B over A",
         {'A', 'B', 'C'},
         [](FiniteStateMachine& f, IFSMState*) { f.PopAll(); },
         {"C.LostFocus/3", "C.Exit/3", "B.LostFocus/2", "B.Exit/2", "A.LostFocus/1", "A.Exit/1"},
         ""},
        {"new state over B over A",
         {'A', 'B'},
         [](FiniteStateMachine& f, IFSMState* s) { f.NewState(s); },
         {"B.LostFocus/2", "B.Exit/2", "A.LostFocus/1", "A.Exit/1", "N.Enter/1", "N.GainedFocus/1"},
         "N->"},
        {"new state on an empty stack",
         {},
         [](FiniteStateMachine& f, IFSMState* s) { f.NewState(s); },
         {"N.Enter/1", "N.GainedFocus/1"},
         "N->"},
        {"update, one state",
         {'A'},
         [](FiniteStateMachine& f, IFSMState*) { f.FSMUpdate(); },
         {"A.Update/1", "A.LateUpdate/1"},
         "A->"},
        {"update, B over A",
         {'A', 'B'},
         [](FiniteStateMachine& f, IFSMState*) { f.FSMUpdate(); },
         {"B.Update/2", "B.LateUpdate/2", "A.Unfocused/2"},
         "A->B->"},
        {"update, C over B over A",
         {'A', 'B', 'C'},
         [](FiniteStateMachine& f, IFSMState*) { f.FSMUpdate(); },
         {"C.Update/3", "C.LateUpdate/3", "A.Unfocused/3", "B.Unfocused/3"},
         "A->B->C->"},
        {"update on an empty stack", {}, [](FiniteStateMachine& f, IFSMState*) { f.FSMUpdate(); }, {}, ""},
    };
    for (const SequenceCase& tc : cases) {
        SCOPED_TRACE(tc.label);
        // One machine serves all the cases, so what the last case left behind must go first.
        fsm.PopAll();
        for (char id : tc.setup)
            fsm.PushState(id == 'A' ? &a : id == 'B' ? &b : &c);
        // Drops the calls made by PopAll and by the setup pushes.
        log.clear();
        tc.act(fsm, &n);
        EXPECT_EQ(log, tc.expected);
        EXPECT_EQ(fsm.BuildStateStackString(), tc.stackAfter);
    }
}

TEST_F(StateMachineTest, PushFromInsideUpdateStillLateUpdatesAndCountsThePusherAsCovered) {
    fsm.NewState(&a);
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        fsm.PushState(&b);
    };
    log.clear();
    fsm.FSMUpdate();
    // The state that began the update also gets its LateUpdate, even though B is on top by then.
    // Covered states are worked out after that, so A is called as unfocused in the same frame,
    // while B gets no update until the next one.
    EXPECT_EQ(log, (Calls{"A.Update/1", "A.LostFocus/1", "B.Enter/2", "B.GainedFocus/2", "A.LateUpdate/2",
                          "A.Unfocused/2"}));
    log.clear();
    fsm.FSMUpdate();
    EXPECT_EQ(log, (Calls{"B.Update/2", "B.LateUpdate/2", "A.Unfocused/2"}));
}

TEST_F(StateMachineTest, PeekHasStateAndTheStackText) {
    EXPECT_EQ(fsm.Peek(), nullptr);
    EXPECT_EQ(fsm.PeekUnder(), nullptr);
    EXPECT_EQ(fsm.BuildStateStackString(), "");
    fsm.PushState(&a);
    // A single state has nothing beneath it, so the answer is null just as on an empty stack.
    EXPECT_EQ(fsm.PeekUnder(), nullptr);
    fsm.PushState(&b);
    EXPECT_EQ(fsm.Peek(), &b);
    EXPECT_EQ(fsm.PeekUnder(), &a);
    EXPECT_TRUE(fsm.HasState(&a));
    EXPECT_FALSE(fsm.HasState(&c));
    // Nothing stops a state from standing twice.
    fsm.PushState(&a);
    EXPECT_EQ(fsm.BuildStateStackString(), "A->B->A->");
}

// The state is put on the stack before its StateEnter runs, and an exception from there reaches
// the caller without the push being undone.
TEST_F(StateMachineTest, AFailingEnterLeavesTheStateOnTheStack) {
    struct Throws : FSMState {
        void StateEnter() override { throw std::runtime_error("enter failed"); }
        std::string ToString() const override { return "T"; }
    } bad;
    EXPECT_THROW(fsm.PushState(&bad), std::runtime_error);
    EXPECT_EQ(fsm.Peek(), &bad);
}

TEST(EventStateTest, RaisesOneEventPerOperationAndIsNamed) {
    EventState s("PreGame");
    std::vector<std::string> got;
    // Kept to the end of the test, so the silence checked after CleanUpEvents comes from that call
    // and not from a subscription that ended.
    std::vector<engine::Subscription> subs;
    // Listed in the order of the calls below, which is also the order of the expected names.
    const std::pair<engine::Event<>*, const char*> events[] = {
        {&s.EventEnter, "enter"},         {&s.EventUpdate, "update"}, {&s.EventLateUpdate, "late"},
        {&s.EventUnfocusedUpdate, "unf"}, {&s.EventExit, "exit"},     {&s.EventLostFocus, "lost"},
        {&s.EventGainedFocus, "gained"},
    };
    // The lambda copies the name through an init-capture, because C++17 doesn't let a lambda
    // capture a structured binding directly.
    for (auto [ev, name] : events)
        subs.push_back(ev->Subscribe([&got, name = name] { got.push_back(name); }));
    s.StateEnter();
    s.StateUpdate();
    s.StateLateUpdate();
    s.StateUnfocusedUpdate();
    s.StateExit();
    s.StateLostFocus();
    s.StateGainedFocus();
    EXPECT_EQ(got, (std::vector<std::string>{"enter", "update", "late", "unf", "exit", "lost", "gained"}));
    EXPECT_EQ(s.ToString(), "PreGame");

    got.clear();
    // All seven callbacks are called again after this, and none may reach its old subscriber.
    s.CleanUpEvents();
    s.StateEnter();
    s.StateUpdate();
    s.StateLateUpdate();
    s.StateUnfocusedUpdate();
    s.StateExit();
    s.StateLostFocus();
    s.StateGainedFocus();
    EXPECT_TRUE(got.empty());
}

TEST(EventStateTest, StackTextUsesTheNames) {
    FiniteStateMachine fsm;
    EventState pre("PreGame");
    EventState game("Game");
    fsm.NewState(&pre);
    fsm.PushState(&game);
    EXPECT_EQ(fsm.BuildStateStackString(), "PreGame->Game->");
}

}  // namespace
