#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/math/animation_curve.h"

using namespace engine;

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
    for (float t : {0.25f, 0.5f, 1.0f, 1.5f, 1.9f})
        EXPECT_NEAR(c.Evaluate(t), t * t * t, 1e-5f);
}

TEST(AnimationCurve, PicksTheSegmentAndHitsKeysExactly) {
    const AnimationCurve c({{0, 0, 1, 1}, {1, 1, 1, -2}, {3, -3, -2, 0}});
    EXPECT_EQ(c.Evaluate(1.0f), 1.0f);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);   // first segment is a straight line of slope 1
    EXPECT_NEAR(c.Evaluate(2.0f), -1.0f, 1e-6f);  // second is a straight line of slope -2
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve c({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(c.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve c;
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
    EXPECT_THROW(nlohmann::json::parse(R"({"keys":[{"time":"soon","value":1}]})").get<AnimationCurve>(),
                 nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({"keys":{}})").get<AnimationCurve>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({"keys":[{"time":1}]})").get<AnimationCurve>(),
                 nlohmann::json::out_of_range);
    EXPECT_THROW(nlohmann::json::parse(R"({})").get<AnimationCurve>(), nlohmann::json::out_of_range);
}
