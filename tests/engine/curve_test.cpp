/*
 * Pins the numeric behaviour of animation curves and of the float, angle and vector helpers.
 * Curves are built from presets or from keys, evaluated at chosen times and passed through JSON
 * and back; the helpers are called directly with values worked out by hand. Many cases sit on
 * edges such as no keys, times outside the keys, equal ends, zero vectors and a time step of zero.
 * Results that must be met exactly use EXPECT_EQ, and rounded ones a tolerance.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/math/animation_curve.h"
#include "engine/math/mathf.h"

using namespace engine;

// No keys evaluate to 0, and a single key holds its value at every time.
TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    AnimationCurve one;
    one.AddKey(2.0f, 7.5f);
    EXPECT_EQ(one.Evaluate(-10.0f), 7.5f);
    EXPECT_EQ(one.Evaluate(2.0f), 7.5f);
    EXPECT_EQ(one.Evaluate(10.0f), 7.5f);
}

TEST(AnimationCurve, PresetsAndClampingOutsideTheKeys) {
    struct Case {
        AnimationCurve curve;
        float t, expected;
    };
    // Presets take start time, start value, end time, end value. For EaseInOut(1, 2, 3, 6) at 1.5,
    // s = 0.5 / 2 = 0.25, the ease is 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the value is 2 + 4
    // * 0.15625 = 2.625.
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::Linear(0, 10, 2, 20), 0.5f, 12.5f},
        {AnimationCurve::Linear(0, 10, 2, 20), -1.0f, 10.0f},  // held before the first key
        {AnimationCurve::Linear(0, 10, 2, 20), 3.0f, 20.0f},   // and after the last
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // 3s^2 - 2s^3
        {AnimationCurve::EaseInOut(1, 2, 3, 6), 1.5f, 2.625f},
        {AnimationCurve::Constant(0, 1, 4), 0.7f, 4.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-6f) << "t=" << c.t;
}

TEST(AnimationCurve, HermiteTangentsReproduceACubic) {
    // f(t) = t^3 on [0, 2]: f(2) = 8, f'(0) = 0, f'(2) = 12. A cubic Hermite segment is exact for it.
    const AnimationCurve c({{0, 0, 0, 0}, {2, 8, 12, 12}});
    // Keys are written as time, value, tangent in, tangent out. Between two keys only the first
    // one's out and the second one's in take part.
    for (float t : {0.25f, 0.5f, 1.0f, 1.5f, 1.9f})
        EXPECT_NEAR(c.Evaluate(t), t * t * t, 1e-5f);
}

TEST(AnimationCurve, PicksTheSegmentAndHitsKeysExactly) {
    // The middle key arrives with slope 1 and leaves with slope -2, so mixing up its two tangents
    // would bend both lines.
    const AnimationCurve c({{0, 0, 1, 1}, {1, 1, 1, -2}, {3, -3, -2, 0}});
    EXPECT_EQ(c.Evaluate(1.0f), 1.0f);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);   // first segment is a straight line of slope 1
    EXPECT_NEAR(c.Evaluate(2.0f), -1.0f, 1e-6f);  // second is a straight line of slope -2
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // The step falls on the second key itself: just before it the first value still holds, and at
    // t = 1 it is already 5.
    const AnimationCurve c({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(c.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve c;
    // AddKey returns the index where the key landed, so adding time 0 after time 1 gives 0 again.
    // A time already present gives -1 and leaves the old value of 5 in place.
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 99.0f), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys[1].value, 5.0f);
    EXPECT_EQ(c.keys[2].time, 1.0f);
}

TEST(AnimationCurve, JsonRoundTripAndLenientTangents) {
    const AnimationCurve c({{0, 1, 0.5f, -0.25f}, {2.5f, 3, 1.5f, 2}});
    const nlohmann::json j = c;
    EXPECT_EQ(j.at("keys").size(), 2u);
    EXPECT_EQ(j["keys"][1]["inTangent"].get<float>(), 1.5f);
    EXPECT_EQ(j.get<AnimationCurve>(), c);

    // Tangents default to flat; keys out of order are sorted.
    const auto read = nlohmann::json::parse(R"({"keys":[{"time":1,"value":2},{"time":0,"value":4}]})")
                          .get<AnimationCurve>();
    ASSERT_EQ(read.length(), 2);
    EXPECT_EQ(read.keys[0], (Keyframe{0, 4, 0, 0}));
    EXPECT_EQ(read.keys[1], (Keyframe{1, 2, 0, 0}));
}

TEST(AnimationCurve, MalformedJsonThrowsNlohmannErrors) {
    // The kind of exception tells the faults apart: a value of the wrong type is a type_error, a
    // missing field an out_of_range.
    EXPECT_THROW(nlohmann::json::parse(R"({"keys":[{"time":"soon","value":1}]})").get<AnimationCurve>(),
                 nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({"keys":{}})").get<AnimationCurve>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({"keys":[{"time":1}]})").get<AnimationCurve>(),
                 nlohmann::json::out_of_range);
    EXPECT_THROW(nlohmann::json::parse(R"({})").get<AnimationCurve>(), nlohmann::json::out_of_range);
}

// The float helpers that curves and the game's own easing lean on.
TEST(Mathf, ClampLerpAndInverse) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // Lerp limits t to 0..1 and so stops at 20, while the unclamped form runs on to 25.
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends leave no range to divide by; the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(10, 10, 30), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance grows with the numbers: a gap of 0.5 is accepted at a million, while 0.001 is
    // refused near 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(Mathf, MoveTowardsStopsOnTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(Mathf, RepeatPingPongAndAngles) {
    struct Case {
        float actual, expected;
    };
    // PingPong(3.5, 2) is on its way back from 2, at 4 - 3.5 = 0.5. DeltaAngle takes the short way
    // round, and a half turn counts as +180. LerpAngle adds part of that difference without
    // wrapping: 350 + 20 / 2 = 360, not 0.
    const Case cases[] = {
        {Mathf::Repeat(7.5f, 3), 1.5f},         {Mathf::Repeat(-1, 3), 2.0f},
        {Mathf::PingPong(3.5f, 2), 0.5f},       {Mathf::PingPong(1, 2), 1.0f},
        {Mathf::DeltaAngle(350, 10), 20.0f},    {Mathf::DeltaAngle(10, 350), -20.0f},
        {Mathf::DeltaAngle(0, 180), 180.0f},    {Mathf::DeltaAngle(0, 540), 180.0f},
        {Mathf::LerpAngle(350, 10, 0.5f), 360}, {Mathf::LerpAngle(10, 350, 0.5f), 0},
        {Mathf::LerpAngle(0, 90, 2.0f), 90},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(cases[i].actual, cases[i].expected, 1e-4f) << i;
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // SmoothDamp updates the velocity through its reference, so the same variable must be passed
    // at each step. The loop covers 600 / 60 = 10 s, far beyond the smoothing time of 0.3 s.
    float velocity = 0;
    float x = 0;
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // Limited speed: one step moves at most maxSpeed * dt from rest... roughly; never past the limit.
    velocity = 0;
    // The limit checked is top speed times smoothing time, 10 * 0.1 = 1; the step of 0.5 s does
    // not enter into it.
    const float limited = Mathf::SmoothDamp(0, 1000, velocity, 0.1f, 0.5f, 10.0f);
    EXPECT_LE(limited, 10.0f * 0.1f + 1e-4f);
    // No time passed: nothing moves.
    velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(4, 10, velocity, 0.3f, 0.0f), 4.0f);
    // The velocity must survive a step of no time as well, or motion would be lost across it.
    EXPECT_EQ(velocity, 3.0f);
}

TEST(Vector3Helpers, DistanceMoveAndProject) {
    EXPECT_EQ(vec3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_EQ(vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
    EXPECT_EQ(vec3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), Vector3(1, 0, 0));
    // The normal has length 2 and still gives the right projection, so callers need not normalise
    // it. A zero normal defines no plane and returns the vector unchanged.
    EXPECT_EQ(vec3::ProjectOnPlane({1, 2, 3}, {0, 2, 0}), Vector3(1, 0, 3));
    EXPECT_EQ(vec3::ProjectOnPlane({1, 2, 3}, {0, 0, 0}), Vector3(1, 2, 3));
}

TEST(Vector3Helpers, AnglesAndSlerp) {
    EXPECT_NEAR(vec3::Angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
    EXPECT_EQ(vec3::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    // The sign depends on the order of the two vectors and on the axis: x to z about up is
    // negative, z to x positive.
    EXPECT_NEAR(vec3::SignedAngle({1, 0, 0}, {0, 0, 1}, vec3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(vec3::SignedAngle({0, 0, 1}, {1, 0, 0}, vec3::up), 90.0f, 1e-4f);

    // Slerp blends length and direction separately: halfway from 2 to 4 is 3, along the diagonal
    // of x and y.
    const Vector3 half = vec3::Slerp({2, 0, 0}, {0, 4, 0}, 0.5f);
    EXPECT_NEAR(glm::length(half), 3.0f, 1e-5f);
    EXPECT_NEAR(vec3::Angle(half, {1, 1, 0}), 0.0f, 1e-2f);
    // Opposite vectors leave the turning plane open, so only the length and the right angle to the
    // start are checked, not the direction.
    const Vector3 opposite = vec3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-5f);
    EXPECT_NEAR(opposite.x, 0.0f, 1e-5f);
    EXPECT_EQ(vec3::Slerp({1, 0, 0}, {0, 1, 0}, 2.0f), Vector3(0, 1, 0));
}
