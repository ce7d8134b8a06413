/*
 * Steps the engine's clock by hand and checks what tweens leave on their targets, in their handles
 * and in the log. A TweenConfig gathers properties, timing and callbacks; Tween::To starts it at
 * once, while Tween::Make holds it until Play or a chain starts it. Values move only while the
 * fixture runs frames, so a test acts between runs to kill, destroy or redirect a tween in
 * mid-flight. Many callbacks and accessors capture test locals by reference, so those locals must
 * outlive the frames that use them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Used where a test counts frames: 30 of them make 0.5 s, and 31 more pass the end of a 1 s tween
// with a frame to spare, so rounding in the summed time can't leave it unfinished.
constexpr double FRAME = 1.0 / 60.0;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public EngineTest {
  protected:
    // The reference is good only while the object lives. A test that destroys the object must go
    // on with the tween's handle instead.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent).transform();
    }
};

TEST_F(TweenTest, DelayAndDurationRunOnTheScaledClock) {
    Transform& t = Make("Box");
    Time::SetTimeScale(0.5f);
    int completed = 0;
    const TweenHandle h = Tween::To(
        t, 2.0f, TweenConfig().LocalPosition({4, 0, 0}).SetDelay(1.0f).OnComplete([&] { ++completed; }));
    // 1 s of delay and 2 s of tween at half speed: 6 s of real frames.
    eng().RunSeconds(1.9);
    // At half speed 1.9 real seconds are 0.95 s of scaled time, still inside the 1 s delay.
    ExpectNear(t.localPosition, {0, 0, 0});
    eng().RunSeconds(5.9 - 1.9);
    // Now 5.9 real seconds, or 2.95 of the 3 scaled seconds, have passed.
    EXPECT_TRUE(h.IsAlive());
    EXPECT_EQ(completed, 0);
    EXPECT_LT(t.localPosition.x, 4.0f);
    eng().RunSeconds(0.1);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(completed, 1);
    ExpectNear(t.localPosition, {4, 0, 0});
    // The extra second shows that a finished tween doesn't report its completion again.
    eng().RunSeconds(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnscaledTweenIgnoresTheTimeScale) {
    Transform& scaled = Make("Scaled");
    Transform& real = Make("Real");
    // A scale of zero stops the scaled clock altogether, so any movement has to come from the
    // unscaled one.
    Time::SetTimeScale(0.0f);
    Tween::To(scaled, 1.0f, TweenConfig().Scale(2.0f));
    Tween::To(real, 1.0f, TweenConfig().Scale(2.0f).SetUnscaled(true));
    eng().RunSeconds(1.0);
    ExpectNear(scaled.localScale, {1, 1, 1});
    ExpectNear(real.localScale, {2, 2, 2});
}

TEST_F(TweenTest, KillingAllTweensOnATargetStopsOnlyThatTargets) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    bool aDone = false;
    bool bDone = false;
    Tween::To(a, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).OnComplete([&] { aDone = true; }));
    Tween::To(a, 1.0f, TweenConfig().Scale(3.0f));
    Tween::To(b, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).OnComplete([&] { bDone = true; }));
    eng().RunSeconds(0.5);
    // The game object stands for its transform.
    Tween::KillAll(a.gameObject());
    // Sampled after the kill, so any later difference means that a tween on this target is still
    // running.
    const Vector3 stoppedAt = a.localPosition;
    eng().RunSeconds(1.0);
    ExpectNear(a.localPosition, stoppedAt);
    // The scale tween on the same target must stop too. It was about halfway from 1 to 3 when
    // killed.
    EXPECT_LT(a.localScale.x, 3.0f);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
    ExpectNear(b.localPosition, {1, 0, 0});
}

// One tween property with its expected results: configure adds the property, read picks the part
// of the transform it drives, and half and end are the values at 0.5 s and after 1 s.
struct TransformCase {
    std::string name;
    std::function<void(TweenConfig&)> configure;
    std::function<Vector3(const Transform&)> read;
    Vector3 half;
    Vector3 end;
};

class TransformPropertyTest : public TweenTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformPropertyTest, ReachesHalfwayAndEnd) {
    const TransformCase& c = GetParam();
    Transform& parent = Make("Parent");
    // The parent's offset tells local from world tweens: the child starts at local x = 1 but world
    // x = 11.
    parent.localPosition = {10, 0, 0};
    Transform& t = Make("Child", &parent);
    t.localPosition = {1, 0, 0};
    t.localScale = {2, 2, 2};
    t.SetLocalEulerAngles({0, 10, 0});
    TweenConfig config;
    // The start pose is set before the tween is made, since both relative ends and halfway values
    // depend on it.
    c.configure(config);
    Tween::To(t, 1.0f, std::move(config));
    eng().RunFrames(30, FRAME);
    ExpectNear(c.read(t), c.half);
    eng().RunFrames(31, FRAME);
    ExpectNear(c.read(t), c.end);
}

Vector3 LocalPos(const Transform& t) {
    return t.localPosition;
}
Vector3 WorldPos(const Transform& t) {
    return t.position();
}
Vector3 LocalScale(const Transform& t) {
    return t.localScale;
}
// Only the yaw is read, so the cases don't depend on what the conversion to Euler angles gives for
// the other two axes.
Vector3 LocalYaw(const Transform& t) {
    return {0, t.localEulerAngles().y, 0};
}

// All expected values follow from the pose set in the test body: local x 1, world x 11, yaw 10 and
// scale 2. The halfway values are plain midpoints, so they also pin the default ease as linear. In
// ScaleRelative, for example, 2 + 1 = 3 at the end and 2.5 halfway. The last argument names each
// test after its case.
INSTANTIATE_TEST_SUITE_P(Properties, TransformPropertyTest,
                         ::testing::Values(TransformCase{"LocalAbsolute",
                                                         [](TweenConfig& c) {
                                                             c.LocalPosition({3, 0, 0});
                                                         },
                                                         LocalPos,
                                                         {2, 0, 0},
                                                         {3, 0, 0}},
                                           TransformCase{"LocalRelative",
                                                         [](TweenConfig& c) {
                                                             // A relative end is added to the start: (1, 0, 0) +
                                                             // (0, 4, 0) = (1, 4, 0), with y = 2 halfway.
                                                             c.LocalPosition({0, 4, 0}, true);
                                                         },
                                                         LocalPos,
                                                         {1, 2, 0},
                                                         {1, 4, 0}},
                                           TransformCase{"WorldAbsolute",
                                                         [](TweenConfig& c) {
                                                             c.Position({13, 0, 0});
                                                         },
                                                         WorldPos,
                                                         {12, 0, 0},
                                                         {13, 0, 0}},
                                           TransformCase{"WorldRelative",
                                                         [](TweenConfig& c) {
                                                             // The offset is added to the world start (11, 0, 0),
                                                             // not to the local one.
                                                             c.Position({0, 0, -2}, true);
                                                         },
                                                         WorldPos,
                                                         {11, 0, -1},
                                                         {11, 0, -2}},
                                           TransformCase{"RotationAbsolute",
                                                         [](TweenConfig& c) {
                                                             c.LocalRotation({0, 90, 0});
                                                         },
                                                         LocalYaw,
                                                         {0, 50, 0},
                                                         {0, 90, 0}},
                                           TransformCase{"RotationRelative",
                                                         [](TweenConfig& c) {
                                                             // From yaw 10 the end is 10 + 40 = 50, and halfway
                                                             // is 30.
                                                             c.LocalRotation({0, 40, 0}, true);
                                                         },
                                                         LocalYaw,
                                                         {0, 30, 0},
                                                         {0, 50, 0}},
                                           TransformCase{"Scale",
                                                         [](TweenConfig& c) {
                                                             // Each axis runs on its own: x grows from 2 to 4, y
                                                             // stays at 2 and z shrinks to 0.
                                                             c.Scale(Vector3{4, 2, 0});
                                                         },
                                                         LocalScale,
                                                         {3, 2, 1},
                                                         {4, 2, 0}},
                                           TransformCase{"UniformScale",
                                                         [](TweenConfig& c) { c.Scale(0.0f); },
                                                         LocalScale,
                                                         {1, 1, 1},
                                                         {0, 0, 0}},
                                           TransformCase{"ScaleRelative",
                                                         [](TweenConfig& c) { c.Scale(1.0f, true); },
                                                         LocalScale,
                                                         {2.5f, 2.5f, 2.5f},
                                                         {3, 3, 3}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, EaseTypeShapesTheWay) {
    Transform& quad = Make("Quad");
    Transform& step = Make("Step");
    Tween::To(quad, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).SetEaseType(EaseType::QuadIn));
    Tween::To(step, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).SetEaseType(EaseType::Square_70_30));
    eng().RunFrames(30, FRAME);
    // QuadIn squares the fraction of time, so at half time it gives 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(quad.localPosition.x, 0.25f, 1e-3f);
    eng().RunFrames(11, FRAME);  // 0.683 s: the step curve still holds its start
    // The step is compared exactly, because this curve must give the start or the end and nothing
    // between. Frames 41 and 43 lie on either side of the jump.
    EXPECT_EQ(step.localPosition.x, 0.0f);
    eng().RunFrames(2, FRAME);  // 0.717 s
    EXPECT_EQ(step.localPosition.x, 1.0f);
}

TEST_F(TweenTest, BackEaseOvershootsUnclamped) {
    Transform& t = Make("Box");
    Tween::To(t, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).SetEaseType(EaseType::BackOut));
    float highest = 0.0f;
    for (int i = 0; i < 61; ++i) {
        eng().Frame(FRAME);
        // The overshoot passes before the end, so the peak has to be gathered frame by frame. The
        // final value alone would not show it.
        highest = std::max(highest, t.localPosition.x);
    }
    // A value above 1 proves that the eased fraction isn't clamped, yet the tween still settles on
    // its exact end.
    EXPECT_GT(highest, 1.05f);
    EXPECT_NEAR(t.localPosition.x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, IterationsRestartFromTheStartAndReportEachEnd) {
    Transform& t = Make("Box");
    std::vector<int> iterations;
    int completed = 0;
    Tween::To(t, 1.0f,
              TweenConfig()
                  .LocalPosition({2, 0, 0})
                  .SetIterations(3)
                  .OnIterationEnd([&](int n) { iterations.push_back(n); })
                  .OnComplete([&] { ++completed; }));
    eng().RunSeconds(1.5);
    // Iterations are numbered from 1, and the number is reported when that iteration ends.
    EXPECT_EQ(iterations, (std::vector<int>{1}));
    // Half a second into the second iteration x is back at about 1, halfway from 0 to 2. One frame
    // moves x by about 0.033, hence the wider tolerance.
    EXPECT_NEAR(t.localPosition.x, 1.0f, 0.05f);
    // This makes 3.1 s in all, past the three iterations of 1 s. Completion is reported once for
    // the whole tween, not for each iteration.
    eng().RunSeconds(1.6);
    EXPECT_EQ(iterations, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(completed, 1);
    ExpectNear(t.localPosition, {2, 0, 0});
}

TEST_F(TweenTest, RepeatingTweenRunsUntilDestroyed) {
    Transform& t = Make("Box");
    int iterations = 0;
    const TweenHandle h = Tween::To(
        t, 0.25f,
        TweenConfig().Scale(2.0f).SetIterations(TweenConfig::INFINITE_ITERATIONS).OnIterationEnd([&](int) {
            ++iterations;
        }));
    eng().RunSeconds(2.0);
    // 2.0 s at 0.25 s each make 8 iterations, and the tween is still alive because it has no last
    // one.
    EXPECT_EQ(iterations, 8);
    EXPECT_TRUE(h.IsAlive());
    h.Destroy();
    EXPECT_FALSE(h.IsAlive());
    eng().RunSeconds(1.0);
    // Destroying the tween must also end its iteration callbacks.
    EXPECT_EQ(iterations, 8);
}

TEST_F(TweenTest, DestroyingOneTweenLeavesItWhereItStandsWithoutCallbacks) {
    Transform& t = Make("Box");
    bool done = false;
    const TweenHandle moving =
        Tween::To(t, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).OnComplete([&] { done = true; }));
    const TweenHandle scaling = Tween::To(t, 1.0f, TweenConfig().Scale(2.0f));
    eng().RunSeconds(0.5);
    moving.Destroy();
    const float x = t.localPosition.x;
    eng().RunSeconds(1.0);
    // An exact comparison, since no further write may reach the position once its tween is
    // destroyed.
    EXPECT_EQ(t.localPosition.x, x);
    EXPECT_FALSE(done);
    // A handle also goes dead when its tween finishes by itself, here at 1 s of the 1.5 s run.
    EXPECT_FALSE(scaling.IsAlive());
    ExpectNear(t.localScale, {2, 2, 2});
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    Transform& t = Make("Box");
    bool done = false;
    const TweenHandle h =
        Tween::To(t, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).OnComplete([&] { done = true; }));
    eng().RunSeconds(0.5);
    // From here on t refers to a destroyed object, so the checks use only the handle, the flag and
    // the count.
    DestroyImmediate(&t.gameObject());
    eng().RunSeconds(1.0);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_FALSE(done);
    // The tween must be dropped from the count as well, not merely stop writing.
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, StopAllEndsEverything) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Tween::To(a, 1.0f, TweenConfig().Scale(2.0f));
    Tween::To(b, 1.0f, TweenConfig().Scale(2.0f));
    // Float properties work through their own getter and setter, so they need no target. StopAll
    // has to reach such tweens too, which KillAll on a target could not.
    Tween::To(nullptr, 1.0f, TweenConfig().FloatProperty([] { return 0.0f; }, [](float) {}, 1.0f));
    EXPECT_EQ(Tween::Count(), 3);
    Tween::StopAll();
    EXPECT_EQ(Tween::Count(), 0);
    eng().RunSeconds(1.0);
    // No frame ran before StopAll, so the scale is still at its start. Stopping doesn't jump to
    // the end value.
    ExpectNear(a.localScale, {1, 1, 1});
}

TEST_F(TweenTest, FloatAndColourPropertiesGoThroughTheirAccessors) {
    float volume = 1.0f;
    Color tint = Color::White();
    // One tween carries both properties, and each reads its start value through its own getter.
    Tween::To(nullptr, 1.0f,
              TweenConfig()
                  .FloatProperty([&] { return volume; }, [&](float v) { volume = v; }, 0.0f)
                  .ColorProperty([&] { return tint; }, [&](const Color& c) { tint = c; }, Color(1, 0, 0, 0)));
    eng().RunFrames(30, FRAME);
    EXPECT_NEAR(volume, 0.5f, 1e-3f);
    EXPECT_NEAR(tint.g, 0.5f, 1e-3f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-3f);
    eng().RunFrames(31, FRAME);
    // The last step must land on the end value exactly, so no tolerance is given.
    EXPECT_EQ(volume, 0.0f);
    EXPECT_EQ(tint, Color(1, 0, 0, 0));
}

TEST_F(TweenTest, MaterialColourTweensTheRenderersOwnMaterial) {
    auto shared = std::make_shared<Material>();
    shared->SetColor(Color::White());
    Transform& a = Make("A");
    Transform& b = Make("B");
    MeshRenderer& ra = a.gameObject().AddComponent<MeshRenderer>();
    MeshRenderer& rb = b.gameObject().AddComponent<MeshRenderer>();
    ra.SetSharedMaterial(shared);
    rb.SetSharedMaterial(shared);
    Tween::To(a.gameObject(), 1.0f, TweenConfig().MaterialColor(Color(0.5f, 0.5f, 0.5f, 0)));
    eng().RunFrames(30, FRAME);
    // White starts with alpha 1 and the end has alpha 0, so halfway is 0.5.
    EXPECT_NEAR(ra.material()->color().a, 0.5f, 1e-3f);
    eng().RunFrames(31, FRAME);
    EXPECT_EQ(ra.material()->color(), Color(0.5f, 0.5f, 0.5f, 0));
    // The tween must write to a material that belongs to this renderer alone. Writing to the
    // shared one would tint b as well.
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(rb.sharedMaterial()->color(), Color::White());
}

TEST_F(TweenTest, MaterialColourNeedsARenderer) {
    LogCapture log;
    Tween::To(Make("Plain"), 1.0f, TweenConfig().MaterialColor(Color::Red()));
    // No frame runs before this check, so the refusal has to be logged within Tween::To itself.
    EXPECT_EQ(log.Count(LogLevel::Error, "can't act on Plain"), 1);
}

TEST_F(TweenTest, MadeTweenWaitsForPlay) {
    Transform& t = Make("Box");
    const TweenHandle h = Tween::Make(t, 0.5f, TweenConfig().LocalPosition({1, 0, 0}));
    // Twice the tween's duration goes by without Play. It must neither move its target nor expire.
    eng().RunSeconds(1.0);
    ExpectNear(t.localPosition, {0, 0, 0});
    EXPECT_TRUE(h.IsAlive());
    h.Play();
    eng().RunSeconds(0.5);
    ExpectNear(t.localPosition, {1, 0, 0});
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheDelayEnds) {
    Transform& t = Make("Box");
    Tween::To(t, 1.0f, TweenConfig().LocalPosition({1, 0, 0}, true).SetDelay(0.5f));
    eng().RunSeconds(0.25);
    // Moved during the delay. The relative end is therefore 5 + 1 = 6; a start value taken when
    // the tween was made would give 1.
    t.localPosition = {5, 0, 0};
    eng().RunSeconds(1.5);
    ExpectNear(t.localPosition, {6, 0, 0});
}

TEST_F(TweenTest, CompletionCallbackCanStartTheNextTweenOnTheSameTarget) {
    Transform& t = Make("Box");
    Tween::To(t, 0.5f, TweenConfig().LocalPosition({1, 0, 0}).OnComplete([&] {
        // The tween that is just finishing is on this target, so tweens are removed and added
        // while its callback runs. The kill comes first, as the other way round it would take the
        // new tween as well.
        Tween::KillAll(t);
        Tween::To(t, 0.5f, TweenConfig().LocalPosition({1, 1, 0}));
    }));
    eng().RunSeconds(1.1);
    ExpectNear(t.localPosition, {1, 1, 0});
}

TEST_F(TweenTest, ChainRunsItsTweensInTurnWithPauses) {
    Transform& t = Make("Box");
    // Members are made without being started, because the chain starts each one when its turn
    // comes.
    const TweenHandle out = Tween::Make(t, 1.0f, TweenConfig().LocalPosition({1, 0, 0}));
    const TweenHandle back = Tween::Make(t, 1.0f, TweenConfig().LocalPosition({0, 0, 0}));
    bool done = false;
    // The chain's timetable is: out from 0 to 1 s, pause until 1.5 s, back until 2.5 s.
    const TweenHandle chain =
        TweenChain().Append(out).AppendDelay(0.5f).Append(back).OnComplete([&] { done = true; }).Play();
    // Frames of 0.3 s: left-over time carries into the next step.
    eng().RunFrames(4, 0.3);  // 1.2 s: paused at the far end
    ExpectNear(t.localPosition, {1, 0, 0});
    eng().RunFrames(2, 0.3);  // 1.8 s: 0.3 s into the way back
    // If left-over time were dropped, out would end at 1.2 s and the pause at 1.8 s, leaving x
    // still at 1 here.
    ExpectNear(t.localPosition, {0.7f, 0, 0});
    eng().RunFrames(2, 0.3);  // 2.4 s
    // The way back has 0.1 s left, less than one frame, so the next frame ends the chain.
    EXPECT_FALSE(done);
    EXPECT_TRUE(chain.IsAlive());
    eng().RunFrames(1, 0.3);  // 2.7 s
    EXPECT_TRUE(done);
    EXPECT_FALSE(chain.IsAlive());
    ExpectNear(t.localPosition, {0, 0, 0});
}

TEST_F(TweenTest, ChainSkipsAKilledMemberAndDestroyTakesItsMembers) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    const TweenHandle first = Tween::Make(a, 1.0f, TweenConfig().Scale(2.0f));
    const TweenHandle second = Tween::Make(b, 1.0f, TweenConfig().Scale(2.0f));
    const TweenHandle chain = TweenChain().Append(first).Append(second).Play();
    eng().RunSeconds(0.5);
    Tween::KillAll(a);
    eng().RunSeconds(0.5);
    // With the first member killed at 0.5 s, the chain must move on without stalling, so b has
    // begun to grow by 1 s.
    EXPECT_GT(b.localScale.x, 1.0f);
    chain.Destroy();
    // The chain takes the member that is running with it, and b keeps the scale it had reached.
    EXPECT_FALSE(second.IsAlive());
    const float x = b.localScale.x;
    eng().RunSeconds(1.0);
    EXPECT_EQ(b.localScale.x, x);
}

TEST_F(TweenTest, ChainRefusesARunningTween) {
    Transform& t = Make("Box");
    const TweenHandle running = Tween::To(t, 1.0f, TweenConfig().Scale(2.0f));
    LogCapture log;
    // The tween was started by Tween::To, so the chain can't decide when it begins and logs an
    // error.
    TweenChain().Append(running).Play();
    EXPECT_EQ(log.Count(LogLevel::Error, "chain"), 1);
}

// A property that follows another object, the way the game's own follow property does: hooks in order,
// and a new destination mid-tween by preparing again.
class FollowProperty final : public TransformTweenProperty {
  public:
    explicit FollowProperty(Transform& goal) : goal_(goal) {}
    // Takes the target's present position as the start. It runs when the tween begins and again on
    // each reset, so it must not assume that the target is where it first stood.
    void PrepareForUse() override {
        ++prepared;
        start_ = targetTransform()->position();
    }
    void Tick(float elapsed) override {
        // The goal is looked up on every tick, so a moving goal is followed. When the reference
        // gives null, the last known end is kept and the tween can still finish.
        if (Transform* g = goal_.Get()) end_ = g->position();
        // Easing from 0 to 1 gives a fraction to blend the two points with. With a linear ease,
        // 0.5 s of 1 s gives 0.5, the point midway between start and end.
        targetTransform()->SetPosition(start_ +
                                       (end_ - start_) * easeFunction()(elapsed, 0.0f, 1.0f, duration()));
    }
    // The goal is swapped before preparing again, so the next tick already heads for the new one.
    // Elapsed time isn't touched: the ease goes on from the fraction it had reached, and the tween
    // ends when it would have ended anyway.
    void ResetWithNewEndValue(Transform& goal) {
        goal_ = &goal;
        PrepareForUse();
    }
    // Counts the prepare calls, so the test can tell one start from a start and a reset.
    int prepared = 0;

  private:
    Ref<Transform> goal_;
    Vector3 start_{0.0f};
    Vector3 end_{0.0f};
};

TEST_F(TweenTest, CustomPropertyFollowsAndCanBeResetToANewEnd) {
    Transform& t = Make("Box");
    Transform& first = Make("First");
    Transform& second = Make("Second");
    first.localPosition = {2, 0, 0};
    second.localPosition = {0, 0, 4};
    // The test keeps its own shared pointer, because it has to reach the property after handing it
    // to the configuration.
    auto follow = std::make_shared<FollowProperty>(first);
    Tween::To(t, 1.0f, TweenConfig().AddProperty(follow));
    eng().RunFrames(30, FRAME);
    EXPECT_EQ(follow->prepared, 1);
    ExpectNear(t.position(), {1, 0, 0});
    // At this moment t stands at (1, 0, 0), which becomes the new start.
    follow->ResetWithNewEndValue(second);  // from here, towards the second object
    eng().RunFrames(31, FRAME);
    EXPECT_EQ(follow->prepared, 2);
    ExpectNear(t.position(), {0, 0, 4});
}

TEST_F(TweenTest, TransformPropertyRefusesATargetThatIsNoTransform) {
    LogCapture log;
    float v = 0.0f;
    Tween::To(nullptr, 1.0f,
              TweenConfig().Scale(2.0f).FloatProperty([&] { return v; }, [&](float x) { v = x; }, 1.0f));
    // Scale needs a transform and is refused, but the float property in the same configuration
    // still runs to its end.
    EXPECT_EQ(log.Count(LogLevel::Error, "can't act on"), 1);
    eng().RunSeconds(1.1);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, AConfigurationUsedTwiceDoesNotShareItsProperties) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    TweenConfig config;
    config.LocalPosition({1, 0, 0});
    LogCapture log;
    Tween::To(a, 1.0f, config);
    Tween::To(b, 1.0f, config);
    // Passing the configuration twice hands over the same property objects. The first tween keeps
    // them and the second is refused them with an error, which is why b never moves.
    EXPECT_EQ(log.Count(LogLevel::Error, "another tween"), 1);
    eng().RunSeconds(1.1);
    ExpectNear(a.localPosition, {1, 0, 0});
    ExpectNear(b.localPosition, {0, 0, 0});
}

TEST_F(TweenTest, UnknownEaseTypeIsLoggedAndLinear) {
    LogCapture log;
    TweenConfig config;
    config.SetEaseType(static_cast<EaseType>(99));
    EXPECT_EQ(config.easeType(), EaseType::Linear);
    // The message names the rejected number, so the bad value can be found from the log.
    EXPECT_EQ(log.Count(LogLevel::Error, "99"), 1);
}

class TweenSceneTest : public TweenTest {
  protected:
    // The scene files are written before the base set-up runs, so they are in place by the time
    // the engine is brought up.
    void SetUp() override {
        data().Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
        data().Write("scenes/First.json", R"({"objects": [{"name": "Old"}]})");
        data().Write("scenes/Second.json", R"({"objects": [{"name": "New"}]})");
        TweenTest::SetUp();
    }
};

TEST_F(TweenSceneTest, TweensOfKeptObjectsRunOnAcrossASceneLoad) {
    eng().scenes().LoadSceneNow(0);
    GameObject& kept = GameObject::Create("Kept");
    // Without this the object would go with its scene, and a tween whose target is destroyed ends
    // without its callback.
    eng().scenes().DontDestroyOnLoad(kept);
    bool done = false;
    Tween::To(kept, 1.0f, TweenConfig().Scale(2.0f).OnComplete([&] { done = true; }));
    eng().RunSeconds(0.5);
    eng().scenes().LoadSceneNow(1);
    // 0.5 s before the load and 0.6 s after it pass the 1 s duration only if the tween keeps its
    // progress across the load.
    eng().RunSeconds(0.6);
    EXPECT_TRUE(done);
    ExpectNear(kept.transform().localScale, {2, 2, 2});
}

TEST_F(TweenTest, TweensGoWithTheirEngine) {
    Tween::To(Make("Box"), 1.0f, TweenConfig().Scale(2.0f));
    EXPECT_EQ(Tween::Count(), 1);
    RestartEngine();
    // The new engine has no manager yet, and Count has to answer 0 in that state too.
    EXPECT_EQ(TweenManager::Current(), nullptr);
    EXPECT_EQ(Tween::Count(), 0);
}

}  // namespace
