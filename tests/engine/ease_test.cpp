/*
 * Checks the easing functions against a table of reference values, one row for each curve at five
 * times. The same table then serves to test the longer call with start, change and duration, which
 * must agree with the short one. The stepped curves follow rules of their own, so they are left
 * out there and tested apart. The rest covers the numbers that stand for curves, a duration of
 * zero and unknown types.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/log/log.h"
#include "engine/tween/ease.h"

using namespace engine;

namespace {

// One row of the table. Position i in values belongs to TIMES[i], so the two arrays must change
// together.
struct EaseReference {
    EaseType type;
    std::array<float, 5> values;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out separately from the closed forms of each curve on 0..1 (in = t^n, out = 1 - (1 - t)^n, the
// in-out halves scaled into each other, and so on), not from the functions under test.
const EaseReference REFERENCES[] = {
    {EaseType::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {EaseType::SineIn, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {EaseType::SineOut, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {EaseType::SineInOut, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {EaseType::QuadIn, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {EaseType::QuadOut, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {EaseType::QuadInOut, {0, 0.125f, 0.5f, 0.875f, 1}},
    {EaseType::CubicIn, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {EaseType::CubicOut, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {EaseType::CubicInOut, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {EaseType::QuartIn, {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {EaseType::QuartOut, {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {EaseType::QuartInOut, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {EaseType::QuintIn, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {EaseType::QuintOut, {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {EaseType::QuintInOut, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {EaseType::ExpoIn, {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {EaseType::ExpoOut, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {EaseType::ExpoInOut, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {EaseType::CircIn, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {EaseType::CircOut, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {EaseType::CircInOut, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {EaseType::ElasticIn, {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
    {EaseType::ElasticOut, {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
    {EaseType::ElasticInOut, {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
    {EaseType::Punch, {0, -0.1530931f, -0.02706329f, 0, 0}},
    {EaseType::BackIn, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {EaseType::BackOut, {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {EaseType::BackInOut, {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {EaseType::BounceIn, {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {EaseType::BounceOut, {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {EaseType::BounceInOut, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
    {EaseType::Square_50_50, {0, 0, 1, 1, 1}},
    {EaseType::Square_70_30, {0, 0, 0, 1, 1}},
    {EaseType::Square_30_70, {0, 0, 1, 1, 1}},
};

constexpr float TIMES[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// Relies on the stepped curves being the last in the enum, from Square_50_50 on. An ordinary curve
// added after them would be taken for a step.
bool IsStep(EaseType type) {
    return static_cast<int>(type) >= static_cast<int>(EaseType::Square_50_50);
}

}  // namespace

TEST(Ease, EveryTypeMatchesItsReferenceValues) {
    // Adding a type without a row fails here, before the loop could pass over it.
    ASSERT_EQ(std::size(REFERENCES), static_cast<std::size_t>(EASE_TYPE_COUNT));
    for (const EaseReference& ref : REFERENCES) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Ease(ref.type, TIMES[i]), ref.values[i], 2e-6f)
                << EaseTypeName(ref.type) << " at t = " << TIMES[i];
        }
    }
}

// Data that stores a curve as a number depends on these values, so new types must not be put in
// front of existing ones.
TEST(Ease, StoredNumbersNameTheCurves) {
    EXPECT_EQ(EaseTypeFromInt(0), EaseType::Linear);
    EXPECT_EQ(EaseTypeFromInt(6), EaseType::QuadInOut);
    EXPECT_EQ(EaseTypeFromInt(25), EaseType::Punch);
    EXPECT_EQ(EaseTypeFromInt(31), EaseType::BounceInOut);
    EXPECT_EQ(EaseTypeFromInt(33), EaseType::Square_70_30);
    EXPECT_EQ(EaseTypeName(EaseType::Square_30_70), "Square_30_70");
}

TEST(Ease, StartChangeAndDurationScaleTheCurve) {
    // A tween from 10 by -4 over 2 seconds is the unit curve stretched and moved.
    for (const EaseReference& ref : REFERENCES) {
        // A step gives 0 or 1 whatever the start and change are, so the scaling below does not
        // hold for it.
        if (IsStep(ref.type)) continue;
        for (float t : TIMES) {
            // For QuadIn at t = 0.5 the long call gets time 1 of 2 and must return 10 - 4 * 0.25 =
            // 9.
            EXPECT_NEAR(Ease(ref.type, t * 2.0f, 10.0f, -4.0f, 2.0f), 10.0f - 4.0f * Ease(ref.type, t), 1e-5f)
                << EaseTypeName(ref.type) << " at t = " << t;
        }
    }
}

TEST(Ease, StepCurvesIgnoreStartAndChange) {
    EXPECT_EQ(Ease(EaseType::Square_50_50, 0.49f, 5.0f, 7.0f, 1.0f), 0.0f);
    EXPECT_EQ(Ease(EaseType::Square_50_50, 0.5f, 5.0f, 7.0f, 1.0f), 1.0f);
    // The switch comes at a share of the duration: 70% of 2 s is 1.4 s. At 1.39 the result is
    // still 0, and the boundary itself already gives 1.
    EXPECT_EQ(Ease(EaseType::Square_70_30, 1.39f, -3.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_EQ(Ease(EaseType::Square_70_30, 1.4f, -3.0f, 2.0f, 2.0f), 1.0f);
}

TEST(Ease, ZeroDurationIsFinished) {
    // With no duration the tween is at its end at once, 2 + 3 = 5, with no division by zero. Punch
    // finishes where it began, so its end is the start value of 2.
    EXPECT_FLOAT_EQ(Ease(EaseType::QuadIn, 0.0f, 2.0f, 3.0f, 0.0f), 5.0f);
    EXPECT_FLOAT_EQ(Ease(EaseType::Punch, 0.0f, 2.0f, 3.0f, 0.0f), 2.0f);
}

TEST(Ease, UnknownTypeIsLoggedAndLinear) {
    // Must be in place before the calls below, since it counts what they log.
    LogCapture capture;
    // One past the last valid number, 34; the cast of -1 tries the other side. Each falls back to
    // Linear and logs one error, which makes the two counted at the end.
    EXPECT_EQ(EaseTypeFromInt(35), EaseType::Linear);
    EXPECT_FLOAT_EQ(Ease(static_cast<EaseType>(-1), 0.25f), 0.25f);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Unknown ease type"), 2);
}
