/*
 * Tests the animation code by building controllers and clips from JSON, stepping them by hand and
 * checking states, poses and callbacks. Controller tests mostly go through MakeAnimator(), which
 * parses the text and hands it to an Animator on a new object; clip tests put an Animation beside
 * listeners that record what reaches them. Step() takes seconds, so the numbers in a test can be
 * followed exactly, while a few tests run engine frames to cover the frame loop. State callbacks
 * write through Note() into the fixture's log, which g_log points to only between SetUp() and
 * TearDown().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animated_properties.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Borrowed pointer to the running AnimTest's log. State behaviours are made from JSON and are not
// handed the fixture, so they reach the log through this global; while it is null, notes are
// dropped.
std::vector<std::string>* g_log = nullptr;

void Note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

/// A behaviour with a method clips may call and a float they may key.
class AnimListener : public Behaviour {
  public:
    float alpha = 0.0f;
    std::vector<std::string> calls;
    void OnFootstep(const AnimationEvent& e) {
        // Joins name, string and int, for example OnFootstep:left:1, so one comparison checks the
        // whole event and the order of calls.
        calls.push_back(e.functionName + ":" + e.stringParameter + ":" + std::to_string(e.intParameter));
    }
};
SY_REGISTER_COMPONENT(AnimListener);
// Ties the function name written in a clip to a call on the component; a name without a receiver
// ends in a warning, as NoSuchMethod shows further down.
SY_REGISTER_ANIMATION_EVENT(AnimListener, "OnFootstep",
                            [](AnimListener& l, const AnimationEvent& e) { l.OnFootstep(e); });
SY_REGISTER_ANIMATED_PROPERTY(
    AnimListener, "alpha", [](AnimListener& l, float v) { l.alpha = v; },
    [](const AnimListener& l) { return l.alpha; });

/// A behaviour that has no receiver for anything.
class AnimBystander : public Behaviour {};

// Logs entry and exit of the state whose JSON lists it. The label comes from that JSON, so the
// same class on two states gives lines that can be told apart.
class RecordingStateBehaviour : public StateMachineBehaviour {
  public:
    std::string label;
    void Read(const FieldReader& r) override { r.Read("label", label); }
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { Note("behaviour enter " + label); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { Note("behaviour exit " + label); }
};
// Without this the type name in a state's behaviours list is unknown, and the whole controller
// fails to load, as the Nobody row below checks.
SY_REGISTER_STATE_MACHINE_BEHAVIOUR(RecordingStateBehaviour);

// The cast gives null if ParseAsset() returns another kind of asset or none, so callers must check
// before use.
std::shared_ptr<AnimatorController> ParseController(const std::string& text) {
    return std::dynamic_pointer_cast<AnimatorController>(Resources::ParseAsset(text, "test.controller.json"));
}

std::shared_ptr<AnimationClip> ParseClip(const std::string& text) {
    return std::dynamic_pointer_cast<AnimationClip>(Resources::ParseAsset(text, "test.clip.json"));
}

class AnimTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        // Cleared before the engine is torn down, so a callback fired during the teardown writes
        // nothing, and the pointer does not outlive the log.
        g_log = nullptr;
        EngineTest::TearDown();
    }

    // Makes a new object on each call, so a test may hold several animators side by side. The null
    // check is an EXPECT because a failing ASSERT returns without a value, which does not compile
    // in a function that returns a reference.
    Animator& MakeAnimator(const std::string& controllerJson) {
        GameObject& go = GameObject::Create("Animated");
        Animator& a = go.AddComponent<Animator>();
        auto c = ParseController(controllerJson);
        EXPECT_NE(c, nullptr);
        a.SetController(c);
        return a;
    }

    std::vector<std::string> log;
};

// During a crossfade the current state is still the source; the target shows up in
// GetNextAnimatorStateInfo().
bool InState(const Animator& a, const char* name) {
    return a.GetCurrentAnimatorStateInfo().IsName(name);
}

// ---- name hash ----

TEST(NameHashTest, IsThirtyTwoBitFnv1aReadAsSignedInt) {
    // Hashing nothing leaves the FNV-1a offset basis, 0x811c9dc5 or 2166136261; read as a signed
    // int that is 2166136261 - 4294967296 = -2128831035. The static_assert also requires the hash
    // to work at compile time.
    static_assert(NameHash("") == static_cast<int>(0x811c9dc5u));
    EXPECT_EQ(NameHash(""), -2128831035);
    EXPECT_EQ(NameHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(NameHash("foobar"), static_cast<int>(0xbf9cf968u));
    EXPECT_EQ(Animator::StringToHash("TrainSTOP"), NameHash("TrainSTOP"));
    EXPECT_NE(NameHash("Pulse"), NameHash("pulse"));
}

// ---- parameters and transitions ----

const char* const TWO_STEP = R"({
    "type": "AnimatorController",
    "parameters": [{"name": "Go", "type": "Trigger"}],
    "states": [
        {"name": "Idle", "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "B"}]})";

// Both transitions wait for the same trigger, so a trigger that stayed set would carry the
// animator from Idle through A to B.
TEST_F(AnimTest, ATriggerTakesOneTransitionAndIsConsumed) {
    Animator& a = MakeAnimator(TWO_STEP);
    a.Step(0.01f);
    EXPECT_TRUE(InState(a, "Idle"));
    a.SetTrigger("Go");
    EXPECT_TRUE(a.GetBool("Go"));
    a.Step(0.01f);
    EXPECT_TRUE(InState(a, "A"));
    EXPECT_FALSE(a.GetBool("Go")) << "taking the transition consumes the trigger";
    for (int i = 0; i < 5; ++i)
        a.Step(0.01f);
    EXPECT_TRUE(InState(a, "A")) << "one trigger, one transition";
    a.SetTrigger(Animator::StringToHash("Go"));
    a.Step(0.01f);
    EXPECT_TRUE(InState(a, "B"));
}

TEST_F(AnimTest, AResetTriggerIsNotTaken) {
    Animator& a = MakeAnimator(TWO_STEP);
    a.Step(0.01f);
    a.SetTrigger("Go");
    a.ResetTrigger("Go");
    a.Step(0.01f);
    EXPECT_TRUE(InState(a, "Idle"));
}

// Runs one Idle to Next controller for each kind of condition, first with the condition false and
// then with it true, so that exit time, condition and fade length are checked together.
TEST_F(AnimTest, ConditionsWaitForTheExitTimeThenCrossfadeForTheDuration) {
    struct Case {
        const char* name;
        const char* parameter;  // parameter declaration
        const char* condition;
        void (*set)(Animator&, bool holds);
    };
    // The failing values sit where a wrong comparison would show: Greater 2 is tried with 2
    // itself, so it must be strict, and NotEqual 0 gets the bool as an int, 1 or 0. The IfNot row
    // starts from a true default and passes the opposite of holds.
    const Case cases[] = {
        {"bool", R"({"name": "P", "type": "Bool"})", R"({"parameter": "P", "mode": "If"})",
         [](Animator& a, bool h) { a.SetBool("P", h); }},
        {"bool not", R"({"name": "P", "type": "Bool", "default": true})",
         R"({"parameter": "P", "mode": "IfNot"})", [](Animator& a, bool h) { a.SetBool("P", !h); }},
        {"int greater", R"({"name": "P", "type": "Int"})",
         R"({"parameter": "P", "mode": "Greater", "threshold": 2})",
         [](Animator& a, bool h) { a.SetInteger("P", h ? 3 : 2); }},
        {"int equals", R"({"name": "P", "type": "Int"})",
         R"({"parameter": "P", "mode": "Equals", "threshold": 4})",
         [](Animator& a, bool h) { a.SetInteger("P", h ? 4 : 5); }},
        {"int not equal", R"({"name": "P", "type": "Int"})",
         R"({"parameter": "P", "mode": "NotEqual", "threshold": 0})",
         [](Animator& a, bool h) { a.SetInteger("P", h); }},
        {"float less", R"({"name": "P", "type": "Float", "default": 1})",
         R"({"parameter": "P", "mode": "Less", "threshold": 0.5})",
         [](Animator& a, bool h) { a.SetFloat("P", h ? 0.25f : 0.75f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = std::string(R"({"type": "AnimatorController", "parameters": [)") +
                                 c.parameter +
                                 R"(], "states": [{"name": "Idle", "transitions": [{"to": "Next",
                                 "hasExitTime": true, "exitTime": 0.5, "duration": 0.2, "conditions": [)" +
                                 c.condition + R"(]}]}, {"name": "Next"}]})";
        {
            Animator& a = MakeAnimator(json);
            c.set(a, false);
            // Two seconds in all, far beyond the exit point at 0.5, so the exit time is not what
            // holds the state back.
            for (int i = 0; i < 8; ++i)
                a.Step(0.25f);
            EXPECT_TRUE(InState(a, "Idle")) << "the condition never held";
        }
        Animator& a = MakeAnimator(json);
        c.set(a, true);
        a.Step(0.25f);  // an empty state lasts one second: 0.25 of it
        EXPECT_TRUE(InState(a, "Idle")) << "before the exit time";
        EXPECT_FALSE(a.IsInTransition());
        // Total 0.5 of the one-second state: the transition starts here with none of its 0.2
        // seconds used, so the two steps of 0.1 below complete it.
        a.Step(0.25f);
        EXPECT_TRUE(a.IsInTransition()) << "at the exit time";
        EXPECT_TRUE(a.GetNextAnimatorStateInfo().IsName("Next"));
        EXPECT_TRUE(InState(a, "Idle")) << "the source plays on during the crossfade";
        a.Step(0.1f);
        EXPECT_TRUE(a.IsInTransition());
        a.Step(0.1f);
        EXPECT_FALSE(a.IsInTransition());
        EXPECT_TRUE(InState(a, "Next"));
        // Next started at 0 when the fade began and played through it: 0.2 seconds of a one-second
        // state is 0.2.
        EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5f);
    }
}

// A state is entered when a transition starts and left when it ends, and each time the state's own
// behaviour is told before the Animator's subscribers.
TEST_F(AnimTest, StateCallbacksComeInOrder) {
    Animator& a = MakeAnimator(R"({
        "type": "AnimatorController",
        "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Back", "type": "Trigger"}],
        "states": [
            {"name": "Idle", "behaviours": [{"type": "RecordingStateBehaviour", "label": "Idle"}],
             "transitions": [{"to": "Show", "duration": 0.2, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "Show", "behaviours": [{"type": "RecordingStateBehaviour", "label": "Show"}],
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "Back", "mode": "If"}]}]}]})");
    // Subscribing before the first step is what lets the log catch the entry into Idle. The
    // two-way choice is enough because the controller has just these two states.
    Subscription enter = a.onStateEnter.Subscribe([](const AnimatorStateInfo& s) {
        Note(std::string("enter ") + (s.IsName("Idle") ? "Idle" : "Show"));
    });
    Subscription exit = a.onStateExit.Subscribe([](const AnimatorStateInfo& s) {
        Note(std::string("exit ") + (s.IsName("Idle") ? "Idle" : "Show"));
    });
    ASSERT_NE(a.GetBehaviour<RecordingStateBehaviour>(), nullptr);
    EXPECT_EQ(a.GetBehaviours<RecordingStateBehaviour>().size(), 2u);

    a.Step(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"behaviour enter Idle", "enter Idle"}));
    log.clear();
    a.SetTrigger("Go");
    a.Step(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"behaviour enter Show", "enter Show"}))
        << "entered as the fade starts";
    log.clear();
    // Half of the 0.2-second fade: Show has been entered, Idle not yet left, so nothing is due.
    a.Step(0.1f);
    EXPECT_TRUE(log.empty());
    a.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"behaviour exit Idle", "exit Idle"})) << "left as the fade ends";
    log.clear();
    a.SetTrigger("Back");
    a.Step(0.05f);
    // A zero-length transition starts and ends in one step: enter first, then exit.
    EXPECT_EQ(log, (std::vector<std::string>{"behaviour enter Idle", "enter Idle", "behaviour exit Show",
                                             "exit Show"}));
}

// Two animators share one controller text and differ in updateMode. The transition needs no
// condition because it has an exit time.
TEST_F(AnimTest, UnscaledAnimatorsRunWhileTimeIsStopped) {
    const char* json = R"({"type": "AnimatorController", "states": [
        {"name": "Idle", "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 0.5}]}, {"name": "Done"}]})";
    Animator& unscaled = MakeAnimator(json);
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
    Animator& scaled = MakeAnimator(json);
    // Stops scaled time. The 60 frames still bring one second of unscaled time, twice what the
    // exit point at 0.5 needs.
    Time::SetTimeScale(0.0f);
    eng().RunFrames(60, 1.0 / 60);
    EXPECT_TRUE(InState(unscaled, "Done"));
    EXPECT_TRUE(InState(scaled, "Idle"));
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // The time scale is static, so put it back before other tests run.
    Time::SetTimeScale(1.0f);
}

// Hide and Go both hold at the same step, so the order decides: the any-state transition to Hidden
// wins over Idle's own transition to Busy.
TEST_F(AnimTest, AnyStateTransitionsComeFirstAndSkipTheirOwnState) {
    Animator& a = MakeAnimator(R"({
        "type": "AnimatorController",
        "parameters": [{"name": "Hide", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
        "states": [
            {"name": "Idle", "transitions": [{"to": "Busy", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "Busy"}, {"name": "Hidden"}],
        "anyStateTransitions": [{"to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "If"}]}]})");
    a.Step(0.01f);
    a.SetBool("Hide", true);
    a.SetTrigger("Go");
    // Subscribed after the first step, so the entry into Idle is not counted and the one expected
    // note is the entry into Hidden.
    Subscription s = a.onStateEnter.Subscribe([](const AnimatorStateInfo&) { Note("enter"); });
    a.Step(0.01f);
    EXPECT_TRUE(InState(a, "Hidden"));
    for (int i = 0; i < 3; ++i)
        a.Step(0.01f);
    EXPECT_EQ(log.size(), 1u) << "the bool stays true, but the state does not restart itself";
    EXPECT_TRUE(a.GetBool("Go")) << "the trigger of the transition not taken is kept";
}

// Idle is the defaultState although Hidden is listed first, which shows that the field overrides
// the order of the list.
TEST_F(AnimTest, PlayJumpsToAStateAndDisablingResetsTheAnimator) {
    Animator& a = MakeAnimator(R"({
        "type": "AnimatorController", "defaultState": "Idle",
        "parameters": [{"name": "Lit", "type": "Bool", "default": true}, {"name": "Count", "type": "Int", "default": 2}],
        "states": [{"name": "Hidden"}, {"name": "Idle"}]})");
    a.Step(0.1f);
    EXPECT_TRUE(InState(a, "Idle"));
    a.Play("Hidden", 0.5f);
    EXPECT_TRUE(InState(a, "Hidden"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    a.SetBool("Lit", false);
    a.SetInteger("Count", 7);
    // Switching off and on loses both the changed parameters and the state: Lit returns to true
    // and Count to 2 before a step has run, and the next step starts from Idle rather than Hidden.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_TRUE(a.GetBool("Lit"));
    EXPECT_EQ(a.GetInteger("Count"), 2);
    a.Step(0.1f);
    EXPECT_TRUE(InState(a, "Idle"));
}

TEST_F(AnimTest, UnknownParametersAndWrongTypesAreLoggedNotApplied) {
    Animator& a = MakeAnimator(R"({"type": "AnimatorController",
        "parameters": [{"name": "Lit", "type": "Bool"}], "states": [{"name": "Idle"}]})");
    LogCapture capture;
    a.SetBool("Missing", true);
    // Neither this call nor the next may write to Lit: a Bool accepts no integer and no trigger,
    // so each gives one warning and Lit stays false.
    a.SetInteger("Lit", 3);
    a.SetTrigger("Lit");
    EXPECT_FALSE(a.GetBool("Lit"));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "does not exist"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "'Lit' is a Bool"), 2);
    EXPECT_FALSE(a.HasParameter(NameHash("Missing")));

    // With no controller both SetTrigger() and Step() must return normally, and the two together
    // log a single warning.
    Animator& bare = GameObject::Create("Bare").AddComponent<Animator>();
    bare.SetTrigger("Lit");
    bare.Step(0.1f);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "has no controller"), 1);
}

TEST_F(AnimTest, MalformedControllersNameTheFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each row breaks one rule: a transition needs an exit time or a condition, its target and
    // parameters must be declared, and a mode must suit its parameter, so If on an Int is refused.
    const Case cases[] = {
        {R"({"type": "AnimatorController", "states": []})", "field 'states'"},
        {R"({"type": "AnimatorController", "states": [{"name": "A", "transitions": [{"to": "B",
            "hasExitTime": true}]}]})",
         "no state named 'B'"},
        {R"({"type": "AnimatorController", "states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "Nope", "mode": "If"}]}]}]})",
         "no parameter named 'Nope'"},
        {R"({"type": "AnimatorController", "parameters": [{"name": "N", "type": "Int"}], "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"parameter": "N", "mode": "If"}]}]}]})",
         "does not fit the type"},
        {R"({"type": "AnimatorController", "states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "needs at least one condition"},
        {R"({"type": "AnimatorController", "parameters": [{"name": "X", "type": "Colour"}], "states": [{"name": "A"}]})",
         "field 'parameters[0].type'"},
        {R"({"type": "AnimatorController", "states": [{"name": "A", "behaviours": [{"type": "Nobody"}]}]})",
         "unknown state machine behaviour 'Nobody'"},
        {R"({"type": "AnimatorController", "states": [{"name": "A", "clip": {"tracks": [{"property": "wobble",
            "curve": {"keys": []}}]}}]})",
         "unknown animated property 'wobble'"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A new capture and a new path for each row keep errors and loads of earlier rows out of
        // the counts.
        LogCapture capture;
        const std::string path = "anim/bad" + std::to_string(i++) + ".controller";
        data().Write(path + ".json", c.text);
        EXPECT_EQ(Resources::Load<AnimatorController>(path), nullptr) << c.text;
        EXPECT_EQ(capture.Count(LogLevel::Error, c.expected), 1) << c.text;
        EXPECT_EQ(capture.Count(LogLevel::Error, path + ".json"), 1) << c.text;
    }
}

// Follows the whole chain from files: the prefab names a controller, and the controller names a
// clip by path instead of holding it inline. Paths leave out the .json ending.
TEST_F(AnimTest, AnAuthoredAnimatorLoadsItsControllerAndStatesAnimateTheirClips) {
    data().Write("anim/door.controller.json", R"({
        "type": "AnimatorController",
        "parameters": [{"name": "Open", "type": "Bool"}],
        "states": [
            {"name": "Shut", "transitions": [{"to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]}]},
            {"name": "Opening", "clip": "anim/open"}]})");
    // Both tangents equal the slope from 0 to 2 in one second, so the curve is a straight line and
    // y is twice the clip time.
    data().Write("anim/open.json", R"({"type": "AnimationClip", "tracks": [
        {"property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                                           {"time": 1, "value": 2, "inTangent": 2}]}}]})");
    data().Write("door.json", R"({"type": "Prefab", "object": {"name": "Door", "components": [
        {"type": "Animator", "controller": "anim/door.controller", "speed": 2}]}})");
    auto prefab = Resources::Load<Prefab>("door");
    ASSERT_NE(prefab, nullptr);
    GameObject& door = Instantiate(*prefab);
    Animator* a = door.GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->controller(), nullptr);
    a->SetBool("Open", true);
    // This frame takes the transition. Opening must still be at time 0 after it, or the next check
    // would find y beyond 1.0.
    eng().Frame(0.1);
    EXPECT_TRUE(InState(*a, "Opening"));
    a->Step(0.25f);  // at speed 2: half of the one-second clip
    EXPECT_NEAR(door.transform().localPosition.y, 1.0f, 1e-4f);
    a->Step(1.0f);
    EXPECT_NEAR(door.transform().localPosition.y, 2.0f, 1e-4f) << "a clip that does not loop holds its end";
}

// An exit time below 1 comes round in every loop, here at 0.5, 1.5 and so on. Go turns true after
// 0.5 has passed, so the exit must wait for 1.5.
TEST_F(AnimTest, ALoopingStateLeavesOnlyAtItsExitPointOfALoop) {
    Animator& a =
        MakeAnimator(R"({"type": "AnimatorController", "parameters": [{"name": "Go", "type": "Bool"}],
        "states": [{"name": "Spin", "clip": {"length": 1, "wrapMode": "Loop"}, "transitions": [{"to": "Rest",
            "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
                   {"name": "Rest"}]})");
    a.Step(0.7f);
    a.SetBool("Go", true);
    a.Step(0.2f);  // 0.9: past this loop's exit point
    EXPECT_TRUE(InState(a, "Spin"));
    a.Step(0.5f);  // 1.4
    EXPECT_TRUE(InState(a, "Spin"));
    a.Step(0.2f);  // 1.6: the next loop's exit point has passed
    EXPECT_TRUE(InState(a, "Rest"));
}

// Both curves are constant, 0 and 10, so x depends on the fade weight alone and not on how far
// either clip has played.
TEST_F(AnimTest, ACrossfadeBlendsTheTwoStatesClips) {
    Animator& a =
        MakeAnimator(R"({"type": "AnimatorController", "parameters": [{"name": "Go", "type": "Trigger"}],
        "states": [
            {"name": "Low", "clip": {"tracks": [{"property": "localPosition.x", "curve": {"keys": [
                {"time": 0, "value": 0}, {"time": 1, "value": 0}]}}]},
             "transitions": [{"to": "High", "duration": 0.4, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "High", "clip": {"tracks": [{"property": "localPosition.x", "curve": {"keys": [
                {"time": 0, "value": 10}, {"time": 1, "value": 10}]}}]}}]})");
    a.Step(0.1f);
    a.SetTrigger("Go");
    // A zero step takes the transition without using up fade time, so High starts at weight 0.
    a.Step(0.0f);
    EXPECT_NEAR(a.transform().localPosition.x, 0.0f, 1e-4f);
    // 0.1 of 0.4 seconds gives weight 0.25, and 0 * 0.75 + 10 * 0.25 = 2.5.
    a.Step(0.1f);
    EXPECT_NEAR(a.transform().localPosition.x, 2.5f, 1e-4f) << "a quarter of the way";
    a.Step(0.1f);
    EXPECT_NEAR(a.transform().localPosition.x, 5.0f, 1e-4f);
    a.Step(0.2f);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_NEAR(a.transform().localPosition.x, 10.0f, 1e-4f);
}

// ---- clip events ----

TEST_F(AnimTest, AClipEventCallsTheNamedMethodOnTheObjectsBehaviours) {
    GameObject& go = GameObject::Create("Walker");
    AnimListener& first = go.AddComponent<AnimListener>();
    // Stands between the two listeners to show that a behaviour without a receiver does not stop
    // the event from reaching the next one.
    go.AddComponent<AnimBystander>();
    AnimListener& second = go.AddComponent<AnimListener>();
    Animation& anim = go.AddComponent<Animation>();
    anim.AddClip(ParseClip(R"({"type": "AnimationClip", "length": 1, "events": [
        {"time": 0, "function": "OnFootstep", "stringParameter": "left", "intParameter": 1},
        {"time": 0.5, "function": "OnFootstep", "stringParameter": "right", "intParameter": 2}]})"),
                 "walk");
    ASSERT_TRUE(anim.Play("walk"));
    anim.Step(0.25f);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"OnFootstep:left:1"}))
        << "an event at 0 fires when play starts";
    anim.Step(0.5f);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"OnFootstep:left:1", "OnFootstep:right:2"}));
    EXPECT_EQ(second.calls, first.calls);
    // Ends at 1.25, past the clip's length, without wrapping round to the event at 0.
    anim.Step(0.5f);
    EXPECT_EQ(first.calls.size(), 2u) << "each event once";
}

TEST_F(AnimTest, LoopingStateClipsFireTheirEventsEveryLoopAndMissingReceiversWarn) {
    Animator& a = MakeAnimator(R"({"type": "AnimatorController", "states": [{"name": "Walk", "clip": {
        "length": 1, "wrapMode": "Loop", "events": [{"time": 0.5, "function": "OnFootstep"},
                                                    {"time": 0.75, "function": "NoSuchMethod"}]}}]})");
    AnimListener& l = a.gameObject().AddComponent<AnimListener>();
    LogCapture capture;
    a.Step(0.6f);
    EXPECT_EQ(l.calls.size(), 1u);
    // Ends at 2.6: crosses 1.5 and 2.5, for three calls in all, while 2.75 is not reached. Events
    // must be worked out from the whole stretch covered, not from the end point alone.
    a.Step(2.0f);  // one long step across two more loops
    EXPECT_EQ(l.calls.size(), 3u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "AnimationEvent 'NoSuchMethod'"), 2);  // at 0.75 and 1.75
}

// ---- legacy clips ----

const char* const MOVE_CLIP = R"({"type": "AnimationClip", "tracks": [
    {"property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                                       {"time": 1, "value": 2, "inTangent": 2}]}},
    {"path": "Arm", "property": "localScale.x", "curve": {"keys": [{"time": 0, "value": 1, "outTangent": 2},
                                                                  {"time": 1, "value": 3, "inTangent": 2}]}},
    {"property": "AnimListener.alpha", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
                                                      {"time": 1, "value": 1, "inTangent": 1}]}}]})";

// Checks one clip that writes to three places: the object's own transform, its child Arm found by
// path, and a component field registered at the top. The curves are straight lines, so halfway
// gives 1, 2 and 0.5.
TEST_F(AnimTest, ALegacyClipMovesKeyedPropertiesAndPlaysUntilDone) {
    GameObject& go = GameObject::Create("Thing");
    GameObject& arm = GameObject::Create("Arm", &go.transform());
    AnimListener& l = go.AddComponent<AnimListener>();
    Animation& anim = go.AddComponent<Animation>();
    // Off, so that SetClip() alone must not start anything and Play() is what does.
    anim.playAutomatically = false;
    auto clip = ParseClip(MOVE_CLIP);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 1.0f) << "the length of a clip without one is its last key";
    anim.SetClip(clip);
    EXPECT_FALSE(anim.isPlaying());
    ASSERT_TRUE(anim.Play());
    anim.Step(0.5f);
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(go.transform().localPosition.y, 1.0f, 1e-4f);
    EXPECT_NEAR(arm.transform().localScale.x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(arm.transform().localScale.y, 1.0f) << "unkeyed axes are left alone";
    EXPECT_NEAR(l.alpha, 0.5f, 1e-4f);
    anim.Step(0.6f);
    EXPECT_FALSE(anim.isPlaying()) << "a clip that plays once stops at its end";
    EXPECT_NEAR(go.transform().localPosition.y, 2.0f, 1e-4f) << "and leaves its last pose";
    EXPECT_NEAR(l.alpha, 1.0f, 1e-4f);
}

// Rewinding sets the time to 0 and applies that pose at once, before another step, but does not
// stop the clip.
TEST_F(AnimTest, RewindGoesBackToTheStart) {
    GameObject& go = GameObject::Create("Thing");
    // MOVE_CLIP also keys Arm and AnimListener, so both are made here although only the height is
    // checked.
    GameObject::Create("Arm", &go.transform());
    go.AddComponent<AnimListener>();
    Animation& anim = go.AddComponent<Animation>();
    anim.playAutomatically = false;
    anim.AddClip(ParseClip(MOVE_CLIP), "move");
    anim.Play("move");
    anim.Step(0.75f);
    EXPECT_NEAR(go.transform().localPosition.y, 1.5f, 1e-4f);
    anim.Rewind();
    EXPECT_FLOAT_EQ(anim.GetState("move")->time, 0.0f);
    EXPECT_NEAR(go.transform().localPosition.y, 0.0f, 1e-4f);
    EXPECT_TRUE(anim.IsPlaying("move"));
    anim.Step(0.25f);
    EXPECT_NEAR(go.transform().localPosition.y, 0.5f, 1e-4f);
    anim.Stop();
    EXPECT_FALSE(anim.isPlaying());
}

// The clip is loaded by path, and its name for IsPlaying() is the last part of that path, move.
TEST_F(AnimTest, PlayAutomaticallyStartsTheDefaultClipOnTheFrameLoop) {
    data().Write("anim/move.json", MOVE_CLIP);
    data().Write("thing.json", R"({"type": "Prefab", "object": {"name": "Thing",
        "components": [{"type": "AnimListener"}, {"type": "Animation", "clip": "anim/move"}],
        "children": [{"name": "Arm"}]}})");
    auto prefab = Resources::Load<Prefab>("thing");
    ASSERT_NE(prefab, nullptr);
    GameObject& go = Instantiate(*prefab);
    Animation* anim = go.GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsPlaying("move"));
    // 30 frames of 1/60 make 0.5 seconds, so y is 1.0; the wider tolerance leaves room for
    // rounding summed over the frames.
    eng().RunFrames(30, 1.0 / 60);
    EXPECT_NEAR(go.transform().localPosition.y, 1.0f, 1e-3f);
    // 70 frames in all, about 1.17 seconds, run past the end.
    eng().RunFrames(40, 1.0 / 60);
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
