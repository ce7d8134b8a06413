// Tween additions, animator utilities, the counted number display and the spline and tiled sprites.
#include <gtest/gtest.h>

#include <cmath>

#include "core/display/fluid_number_display.h"
#include "core/display/spline_sprite.h"
#include "core/display/tiled_sprite.h"
#include "core/display/tween_additions.h"
#include "core/utils/animator_utils.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "engine/render/drawing/renderer.h"
#include "support/engine_fixture.h"

using namespace sy;
using engine::Vector3;

namespace {

class PresentationTest : public testing_support::EngineTest {
  protected:
    // Each frame is 0.1 s long, so a test reads its simulated time straight from the count:
    // Step(6) is 0.6 s.
    void Step(int frames = 1) { eng().RunFrames(frames, 0.1); }
};

// --- Tween additions ---

TEST(GoEaseSquareTest, StepsAtTheirShareOfTheDurationWhateverStartAndChange) {
    // With a duration of 1 the split lies at 0.5, and the split itself already counts as passed:
    // 0.49 gives 0 and 0.5 gives 1.
    EXPECT_EQ(GoEaseSquare::Ease_5050(0.49f, 0, 1, 1), 0.0f);
    EXPECT_EQ(GoEaseSquare::Ease_5050(0.5f, 0, 1, 1), 1.0f);
    struct Case {
        float (*fn)(float, float, float, float);
        float split;
    };
    // The duration here is 2, so a split of 0.7 falls at 1.4: time 1.39 must give 0 and time 1.4
    // must give 1. The start of 5 and change of -3 are there to be ignored. An ease that used them
    // would return 5 or 2 instead of the plain share 0 or 1.
    for (const Case& c : {Case{GoEaseSquare::Ease_7030, 0.7f}, Case{GoEaseSquare::Ease_3070, 0.3f},
                          Case{GoEaseSquare::Ease_8020, 0.8f}, Case{GoEaseSquare::Ease_9010, 0.9f}}) {
        EXPECT_EQ(c.fn(c.split * 2.0f - 0.01f, 5.0f, -3.0f, 2.0f), 0.0f);
        EXPECT_EQ(c.fn(c.split * 2.0f, 5.0f, -3.0f, 2.0f), 1.0f);
    }
}

TEST_F(PresentationTest, ASquare7030PositionTweenWaitsThenJumpsToItsEnd) {
    engine::GameObject& go = engine::GameObject::Create("Mover");
    // The first two numbers are the delay and the duration in seconds, so the jump is due 0.7 s
    // after GO.
    GoTweenDataPosition data{0.0f, 1.0f, engine::EaseType::Square_70_30, Vector3(4, 0, 0), false};
    data.GO(go.transform());
    // Six frames reach 0.6 s and two more reach 0.8 s. Both checks stay clear of 0.7 s itself,
    // where summed 0.1 s steps could round to either side.
    Step(6);
    EXPECT_EQ(go.transform().localPosition, Vector3(0, 0, 0));
    Step(2);
    EXPECT_EQ(go.transform().localPosition, Vector3(4, 0, 0));
}

TEST_F(PresentationTest, MakeTweenMovesNothingUntilStarted) {
    engine::GameObject& go = engine::GameObject::Create("Mover");
    GoTweenDataPosition data{0.0f, 0.5f, engine::EaseType::Linear, Vector3(1, 0, 0), true};
    engine::TweenHandle h = data.MakeTween(go.transform());
    // Ten frames last 1 s, twice the tween's duration, so a tween that started by itself would
    // already be at its end here.
    Step(10);
    EXPECT_EQ(go.transform().localPosition, Vector3(0, 0, 0));
    // MakeTween hands back a handle that waits for Play, while GO starts the tween itself.
    h.Play();
    Step(10);
    EXPECT_EQ(go.transform().localPosition, Vector3(1, 0, 0));
}

TEST_F(PresentationTest, AScaleTweenWithScaleFromSetsItAtOnceEvenWithADelay) {
    engine::GameObject& a = engine::GameObject::Create("A");
    a.transform().localScale = Vector3(3);
    // The delay is 1 s and the tween runs from 0.5 to 2. If the start scale were applied when the
    // delay ends, the object would show its old scale of 3 for that whole second.
    GoTweenDataScale from{1.0f, 0.5f, engine::EaseType::Linear, Vector3(2), true, Vector3(0.5f)};
    from.GO(a.transform());
    EXPECT_EQ(a.transform().localScale, Vector3(0.5f));
    // Delay and duration add up to 1.5 s, and twenty frames give 2 s.
    Step(20);
    EXPECT_EQ(a.transform().localScale, Vector3(2));

    engine::GameObject& b = engine::GameObject::Create("B");
    b.transform().localScale = Vector3(3);
    // With the flag false the last vector is ignored. Halfway from 3 to 1 is 2, whereas starting
    // from 0.5 would give 0.75.
    GoTweenDataScale plain{0.0f, 1.0f, engine::EaseType::Linear, Vector3(1), false, Vector3(0.5f)};
    plain.GO(b.transform());
    Step(5);
    EXPECT_NEAR(b.transform().localScale.x, 2.0f, 1e-4f) << "halfway from the current scale";
}

TEST_F(PresentationTest, RotationRecordsAndPlainRecordsConfigureTheirTween) {
    engine::GameObject& go = engine::GameObject::Create("Turner");
    GoTweenDataRotation turn{0.0f, 0.5f, engine::EaseType::Linear, Vector3(0, 90, 0), false};
    turn.GO(go.transform());
    Step(10);
    EXPECT_NEAR(engine::EulerAngles(go.transform().localRotation).y, 90.0f, 1e-3f);

    // The plain record holds timing and ease but no target, so the caller supplies the property to
    // animate.
    GoTweenData timing{0.3f, 1.0f, engine::EaseType::QuadOut};
    const engine::TweenConfig config = timing.GetTweenConfig();
    EXPECT_FLOAT_EQ(config.delay(), 0.3f);
    EXPECT_EQ(config.easeType(), engine::EaseType::QuadOut);
    float v = 0.0f;
    // The lambdas hold v by reference, so v has to outlive the tween. GO adds the record's timing
    // to the config passed in, which carries no delay of its own.
    timing.GO(go, engine::TweenConfig().FloatProperty([&] { return v; }, [&](float x) { v = x; }, 1.0f));
    Step(2);
    EXPECT_EQ(v, 0.0f) << "still in its delay";
    // The tween needs 0.3 s of delay plus 1 s of movement, and the two calls to Step give 2.2 s.
    Step(20);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(PresentationTest, TheFollowPropertyEndsOnTheMovingObjectPlusItsOffset) {
    engine::GameObject& mover = engine::GameObject::Create("Mover");
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    goal.transform().SetPosition(Vector3(10, 0, 0));
    auto follow = std::make_shared<TransformPositionTweenProperty>(goal.transform(), Vector3(0, 1, 0));
    // The property works in world space, which is why the results below are compared with
    // position() and not with localPosition.
    EXPECT_FALSE(follow->useLocalPosition());
    engine::Tween::To(mover.transform(), 1.0f, engine::TweenConfig().AddProperty(follow));
    Step(5);
    // The goal moves at 0.5 s, in the middle of the tween. A destination read once at the start
    // would end at (10, 1, 0), so the property has to read it again as it runs.
    goal.transform().SetPosition(Vector3(20, 0, 0));
    Step(6);
    EXPECT_NEAR(glm::distance(mover.transform().position(), Vector3(20, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(PresentationTest, TheFollowPropertyFinishesOnTheLastKnownDestinationIfItsObjectIsDestroyed) {
    engine::GameObject& mover = engine::GameObject::Create("Mover");
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    goal.transform().SetPosition(Vector3(0, 0, 8));
    auto follow = std::make_shared<TransformPositionTweenProperty>(goal.transform(), Vector3(0));
    engine::Tween::To(mover.transform(), 1.0f, engine::TweenConfig().AddProperty(follow));
    Step(3);
    // The goal goes away at 0.3 s, and from then on the property must not read its transform. It
    // has to go on from the position it read last, or the mover would stop short of z = 8.
    engine::DestroyImmediate(&goal);
    Step(10);
    EXPECT_NEAR(glm::distance(mover.transform().position(), Vector3(0, 0, 8)), 0.0f, 1e-4f);
}

// --- Animator utilities ---

std::shared_ptr<engine::AnimatorController> Controller() {
    // ParseAsset returns a general asset pointer, and the cast gives null if the text does not
    // describe a controller. The single state has no transitions, so no transition uses up the
    // "Go" trigger and tests can still read it after a frame.
    return std::dynamic_pointer_cast<engine::AnimatorController>(engine::Resources::ParseAsset(
        R"({"type": "AnimatorController", "defaultState": "Idle",
            "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Go", "type": "Trigger"},
                           {"name": "Count", "type": "Int"}, {"name": "Speed", "type": "Float"}],
            "states": [{"name": "Idle"}]})",
        "presentation_test.controller.json"));
}

class AnimatorUtilsTest : public PresentationTest {
  protected:
    // The controller is parsed anew for this animator, so parameters start at their defaults:
    // false for "Open".
    engine::Animator& MakeAnimator(engine::GameObject& go) {
        engine::Animator& a = go.AddComponent<engine::Animator>();
        a.SetController(Controller());
        return a;
    }
};

TEST_F(AnimatorUtilsTest, SafeSettersIgnoreAZeroHashAndAMissingAnimator) {
    engine::GameObject& go = engine::GameObject::Create("Animated");
    engine::Animator& a = MakeAnimator(go);
    // A hash of 0 stands for "no parameter" and a null animator for "nothing to drive". Both calls
    // have to return without writing, so "Open" is still false afterwards.
    AnimationUtils::SafeSetBool(&a, 0, true);
    AnimationUtils::SafeSetBool(nullptr, engine::NameHash("Open"), true);
    EXPECT_FALSE(a.GetBool("Open"));
    AnimationUtils::SafeSetBool(&a, engine::NameHash("Open"), true);
    AnimationUtils::SafeSetInt(&a, engine::NameHash("Count"), 3);
    AnimationUtils::SafeSetFloat(&a, engine::NameHash("Speed"), 1.5f);
    EXPECT_TRUE(a.GetBool("Open"));
    EXPECT_EQ(a.GetInteger("Count"), 3);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorUtilsTest, AnAnimatorBoolWritesOnlyWhenItChanges) {
    engine::GameObject& go = engine::GameObject::Create("Animated");
    engine::Animator& a = MakeAnimator(go);
    // The parameter starts with its own remembered false, which agrees with the fresh animator.
    AnimatorBoolParameter open{false, engine::NameHash("Open"), &a};
    open.SetValue(true);
    EXPECT_TRUE(a.GetBool("Open"));
    // This goes behind the parameter's back: it still remembers true. The next SetValue compares
    // with that memory and not with the animator, so "Open" stays false.
    a.SetBool("Open", false);
    open.SetValue(true);  // the same value: nothing written
    EXPECT_FALSE(a.GetBool("Open"));
    // The conversion to bool reports the remembered value, even though the animator now holds
    // false.
    EXPECT_TRUE(static_cast<bool>(open));
}

TEST_F(AnimatorUtilsTest, AFireEventRaisesOnlyWithSubscribers) {
    engine::GameObject& go = engine::GameObject::Create("Clip");
    auto& e = go.AddComponent<AnimationFireEvent>();
    // Raising with no subscriber must do no harm and leave nothing queued, so the count below is 1
    // and not 2.
    e.FireAnimationEvent();
    int fired = 0;
    auto sub = e.OnAnimationEventFired.Subscribe([&] { ++fired; });
    e.FireAnimationEvent();
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimatorUtilsTest, EachRaisingOfTheTriggerFlagFiresOnceOnTheNextFrame) {
    engine::GameObject& go = engine::GameObject::Create("Animated");
    engine::Animator& a = MakeAnimator(go);
    auto& fire = go.AddComponent<AnimationFireTrigger>();
    fire.triggerName = engine::NameHash("Go");
    // Idle frames come first, to show that the component acts on the flag and not merely on being
    // updated.
    Step(3);
    EXPECT_FALSE(a.GetBool("Go")) << "never raised, never fired";
    // Two rounds show that the component can fire again: it clears the flag itself, and setting
    // the flag once more raises the trigger once more.
    for (int frame = 0; frame < 2; ++frame) {
        fire.triggerAnimator = true;
        Step();
        EXPECT_FALSE(fire.triggerAnimator);
        EXPECT_TRUE(a.GetBool("Go")) << "frame " << frame;
        // Nothing else uses up the trigger here. Left set, it would let the second round pass
        // without a new firing.
        a.ResetTrigger("Go");
    }
}

TEST_F(AnimatorUtilsTest, SetBooleanKeepsTheAnimatorEqualToItsField) {
    engine::GameObject& go = engine::GameObject::Create("Animated");
    engine::Animator& a = MakeAnimator(go);
    auto& set = go.AddComponent<AnimationSetBoolean>();
    set.booleanParamName = engine::NameHash("Open");
    set.booleanValue = true;
    Step();
    EXPECT_TRUE(a.GetBool("Open"));
    // previousValue catches up with booleanValue within the frame, so a later change of the field
    // shows up as a difference between the two.
    EXPECT_TRUE(set.previousValue);
    set.booleanValue = false;
    Step();
    EXPECT_FALSE(a.GetBool("Open"));
}

// --- FluidNumberDisplay ---

TEST(FluidNumberDisplayTest, CountsUpOverOneSecondWithASquareRootEase) {
    FluidNumberDisplay d;
    d.SetTarget(100);
    // The shown number is start + (target - start) * sqrt(t), rounded to the nearest whole. At
    // 0.25 s that is 100 * 0.5 = 50, and at 0.5 s it is 70.7, shown as 71.
    EXPECT_TRUE(d.Update(0.25f));
    EXPECT_EQ(d.value(), 50);
    EXPECT_TRUE(d.Update(0.25f));
    EXPECT_EQ(d.value(), 71);
    // The time is now 1.1 s. Without a cap at one second the ease would give about 105, past the
    // target.
    EXPECT_TRUE(d.Update(0.6f));
    EXPECT_EQ(d.value(), 100);
    // Update returns true for the step that reaches the target and false once there is nothing
    // left to count.
    EXPECT_FALSE(d.Update(0.1f));
}

TEST(FluidNumberDisplayTest, CountsDownTheSameWayAndANewTargetRestartsFromTheShownNumber) {
    FluidNumberDisplay d;
    d.SetValue(100);
    EXPECT_EQ(d.value(), 100);
    EXPECT_FALSE(d.Update(0.1f)) << "a set value shows at once";
    d.SetTarget(0);
    d.Update(0.25f);
    EXPECT_EQ(d.value(), 50);
    // The new count starts at the shown 50 with its clock back at zero, so 0.25 s later it is 50 +
    // 100 * 0.5 = 100. A clock that ran on to 0.5 s would show 121.
    d.SetTarget(150);
    EXPECT_EQ(d.lastValue, 50);
    d.Update(0.25f);
    EXPECT_EQ(d.value(), 100);
    // Aiming at the number already shown ends the count, though the earlier target of 150 was not
    // reached.
    d.SetTarget(d.value());
    EXPECT_FALSE(d.Update(0.1f));
}

TEST(FluidNumberDisplayTest, TheTextFollowsTheShownNumber) {
    // The sink keeps a list and not just the last text, so a repeated write of the same number
    // would show up in the final comparison.
    struct Sink : INumberTextSink {
        std::vector<std::string> texts;
        void SetText(const std::string& t) override { texts.push_back(t); }
    } sink;
    FluidNumberText text(sink, [](int v) { return std::to_string(v) + " coins"; });
    text.SetValue(10);
    text.SetTarget(110);
    // A quarter of a second shows 10 + 100 * 0.5 = 60. The update of 1 s below runs past the end
    // and lands on 110, and the last one has nothing left to write.
    text.Update(0.25f);
    text.Update(0.0f);  // the same number: nothing new written
    text.Update(1.0f);
    text.Update(0.1f);
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"10 coins", "60 coins", "110 coins"}));
}

// --- Spline and tiled sprites ---

class SpriteTest : public PresentationTest {
  protected:
    // Builds a straight ribbon along x with its nodes one unit apart, as children of the ribbon's
    // own object. The mesh filter is added before the sprite, which reaches it through filter().
    SplineSprite& MakeRibbon(int nodeCount) {
        engine::GameObject& go = engine::GameObject::Create("Ribbon");
        go.AddComponent<engine::MeshFilter>();
        SplineSprite& s = go.AddComponent<SplineSprite>();
        for (int i = 0; i < nodeCount; ++i) {
            engine::GameObject& n = engine::GameObject::Create("Node", &go.transform());
            n.transform().localPosition = Vector3(static_cast<float>(i), 0, 0);
            s.nodes.push_back(&n.transform());
        }
        // There is one texture coordinate for each of a quad's four corners.
        s.uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        s.textureHalfWidth = 0.5f;
        return s;
    }
};

TEST_F(SpriteTest, AccuracyFiveGivesFourSamplesAndThreeQuadsWhateverTheNodeCount) {
    for (int nodes : {2, 3, 6}) {
        SplineSprite& s = MakeRibbon(nodes);
        // The default accuracy of 5 gives 5 - 1 = 4 samples. Each sample has a slot of 4 vertices
        // and 6 indices, hence 16 positions and 24 indices however many nodes there are.
        EXPECT_EQ(s.CalculatePoints().size(), 4u);
        std::shared_ptr<engine::Mesh> mesh = s.BuildMesh();
        ASSERT_NE(mesh, nullptr);
        const engine::MeshData& d = mesh->data();
        EXPECT_EQ(d.positions.size(), 16u);
        EXPECT_EQ(d.indices.size(), 24u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.indices[static_cast<std::size_t>(i)], 0u) << "slot 0 draws nothing";
        // Slot 1 is the first quad that is drawn. Its vertices are 4 to 7, because slot 0 keeps
        // its place in the arrays.
        EXPECT_EQ(d.indices[6], 4u);
        EXPECT_EQ(d.indices[11], 7u);
        // Along +x the normal is (0, -1, 0): the first corner lies below the curve.
        EXPECT_NEAR(d.positions[4].y, -0.5f, 1e-5f);
        EXPECT_NEAR(d.positions[5].y, 0.5f, 1e-5f);
    }
}

TEST_F(SpriteTest, AccuracyIsClampedAndTwoGivesNoMesh) {
    SplineSprite& s = MakeRibbon(3);
    // Out-of-range settings are corrected in the fields themselves: accuracy 1 becomes 2 and
    // percentFromA 1.5 becomes 1. Accuracy 2 leaves a single sample, and a quad needs two, so
    // there is no mesh.
    s.accuracy = 1;
    s.percentFromA = 1.5f;
    EXPECT_EQ(s.BuildMesh(), nullptr);
    EXPECT_EQ(s.accuracy, 2);
    EXPECT_EQ(s.percentFromA, 1.0f);
    // Redraw has to accept that null result and leave the filter without a mesh.
    s.Redraw();
    EXPECT_EQ(s.filter()->sharedMesh, nullptr);
    s.accuracy = 500;
    EXPECT_NE(s.BuildMesh(), nullptr);
    EXPECT_EQ(s.accuracy, 100);
}

TEST_F(SpriteTest, EndSegmentsAreDoneAndMiddleSegmentsWaiting) {
    SplineSprite& s = MakeRibbon(4);
    s.accuracy = 10;  // n = 9: cA = 3, cB = 6
    s.done = engine::Color(1, 0, 0, 1);
    s.waiting = engine::Color(0, 0, 1, 1);
    std::shared_ptr<engine::Mesh> mesh = s.BuildMesh();
    ASSERT_NE(mesh, nullptr);
    // Slot 0 is left out because it draws nothing. Slots 1 and 2 are done, 3 to 6 waiting, 7 and 8
    // done, so both limits belong to the waiting part.
    for (int slot = 1; slot <= 8; ++slot) {
        const bool done = slot < 3 || slot > 6;
        EXPECT_EQ(mesh->data().colors[static_cast<std::size_t>(4 * slot)], done ? s.done : s.waiting)
            << "slot " << slot;
    }
}

TEST_F(SpriteTest, CurvePositionsAndClampedMarkers) {
    SplineSprite& s = MakeRibbon(3);
    // The ribbon is moved to tell two spaces apart: GetPosition answers in the ribbon's own space
    // and ignores the move, while GetMarkerPosition adds it, giving z = 5.
    s.transform().SetPosition(Vector3(0, 0, 5));
    EXPECT_NEAR(glm::distance(s.GetPosition(0.0f), Vector3(0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(s.GetPosition(1.0f), Vector3(2, 0, 0)), 0.0f, 1e-5f);
    s.markers = {{Vector3(1, 0, 0), 0.2f}, {Vector3(2, 0, 0), 0.8f}};
    // An index past the end gives the last marker and a negative one the first.
    EXPECT_EQ(s.GetMarkerPosition(7), Vector3(2, 0, 5));
    EXPECT_EQ(s.GetMarkerPosition(-1), Vector3(1, 0, 5));
}

TEST_F(SpriteTest, TiledSpriteSpansTwoPointsAndTilesItsTexture) {
    engine::GameObject& go = engine::GameObject::Create("Rail");
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = std::make_shared<engine::Sprite>();
    r.sprite->texture = std::make_shared<engine::Texture2D>(200, 50);  // 2 units wide at 100 pixels per unit
    // The sprite component comes after the renderer because it puts its own tiling material on it,
    // as the next check shows.
    TiledSprite& t = go.AddComponent<TiledSprite>();
    EXPECT_EQ(r.sharedMaterial()->shaderName(), "Sprites/TiledSprite");
    t.defaultLength = 2.0f;
    // This is the reciprocal of defaultLength, and the two are set together by hand so that they
    // agree.
    t.invLength = 0.5f;
    t.UpdateQuad(Vector3(0, 0, 0), Vector3(0, 0, 4));
    EXPECT_FLOAT_EQ(t.invSpriteLength, 0.5f);
    EXPECT_NEAR(glm::distance(go.transform().position(), Vector3(0, 0, 2)), 0.0f, 1e-5f);
    // The object is stretched by length over sprite width: 4 / 2 = 2.
    EXPECT_NEAR(go.transform().localScale.x, 4.0f * 0.5f, 1e-5f);
    // The tiling is the stretch of 2 times invLength, so 4 * 0.5 * 0.5 = 1 repeat over the four
    // units.
    EXPECT_FLOAT_EQ(r.sharedMaterial()->GetVector("_Tiling").x, 4.0f * 0.5f * 0.5f);
    // The right-hand factor acts first: it tips the sprite flat about x, and then the turn about
    // the up axis swings its x axis round to +z.
    const engine::Quaternion want =
        engine::AngleAxis(-90.0f, engine::vec3::up) * engine::AngleAxis(-90.0f, engine::vec3::right);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(go.transform().localRotation, want)), 1.0f, 1e-5f);
    // The sprite's x axis points from start to end, and it lies flat.
    const Vector3 x = go.transform().localRotation * engine::vec3::right;
    EXPECT_NEAR(glm::distance(x, Vector3(0, 0, 1)), 0.0f, 1e-5f);
    t.SetColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(t.color(), engine::Color(0, 1, 0, 1));
}

}  // namespace
