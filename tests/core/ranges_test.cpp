/*
 * Checks the integer, float and curve ranges, which turn a value into a share between their ends
 * and back, and the running average of points. Much of it concerns ranges of no width or with
 * their ends reversed, where a plain formula would divide by zero or clamp oddly.
 */
#include "core/containers/ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using sy::FloatRange;
using sy::IntRange;
using sy::RangeCurve;

TEST(IntRange, ParamsAndValues) {
    const IntRange r(2, 4);
    EXPECT_TRUE(r.Contains(4));
    EXPECT_FALSE(r.Contains(5));
    EXPECT_FLOAT_EQ(r.GetParam(3), 0.5f);
    EXPECT_EQ(r.GetValue(0.25f), 2);  // 0.5 rounds to 0
    EXPECT_EQ(r.GetValue(0.75f), 4);  // 1.5 rounds to 2
    const IntRange one(3, 3);
    // A range of one value has no width to divide by: the value itself gives 0 and anything above
    // it gives 1.
    EXPECT_EQ(one.GetParam(3), 0.0f);
    EXPECT_EQ(one.GetParam(4), 1.0f);
}

TEST(IntRange, Arithmetic) {
    const IntRange r(-7, 9);
    EXPECT_EQ(r / 2, IntRange(-3, 4));  // toward zero
    EXPECT_EQ(r * 2, IntRange(-14, 18));
    EXPECT_EQ(r + 1, IntRange(-6, 10));
    // Dividing by zero leaves the range as it was.
    EXPECT_EQ(r / 0, r);
    EXPECT_EQ(IntRange(1, 2).ToString(), "[1:2]");
}

TEST(FloatRange, DegenerateParams) {
    const FloatRange r(2.0f, 2.0f);
    EXPECT_EQ(r.GetParam(2.0f), 0.0f);
    EXPECT_EQ(r.GetParam(2.5f), 1.0f);
    // The unsafe form does divide: 0.5 / 0 is infinity.
    EXPECT_TRUE(std::isinf(r.GetParamUnsafe(2.5f)));
}

TEST(FloatRange, ReversedRange) {
    const FloatRange r(5.0f, 1.0f);
    // The lower test comes first: 0 and 4 are below from and give 5, while 7 is above to and gives
    // 1.
    EXPECT_EQ(r.ClampValue(0.0f), 5.0f);
    EXPECT_EQ(r.ClampValue(4.0f), 5.0f);
    EXPECT_EQ(r.ClampValue(7.0f), 1.0f);
    EXPECT_EQ(r.Min(), 1.0f);
    EXPECT_EQ(r.Max(), 5.0f);
    for (float v : {0.0f, 1.0f, 3.0f, 5.0f})
        EXPECT_FALSE(r.Contains(v));
}

TEST(FloatRange, Clamps) {
    const FloatRange unit(0.0f, 1.0f);
    // A margin of 0.6 at both ends of a unit range leaves no room between them, and the result is
    // 0. With 0.1 the limits are 0.1 and 0.9.
    EXPECT_EQ(unit.SoftClamp(0.7f, 0.6f), 0.0f);
    EXPECT_FLOAT_EQ(unit.SoftClamp(0.0f, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(unit.SoftClamp(1.0f, 0.1f), 0.9f);
    // The larger from and the smaller to are kept, so ranges that do not meet give a reversed one,
    // 12 to 10.
    const FloatRange c = FloatRange(0.0f, 10.0f).ClampRange(12.0f, 20.0f);
    EXPECT_EQ(c.from, 12.0f);
    EXPECT_EQ(c.to, 10.0f);
    EXPECT_EQ(FloatRange::CreateSafe(3.0f, 1.0f).from, 1.0f);
}

TEST(FloatRange, ApproximateEquality) {
    // Near 1000 a float can still tell these two apart, so an exact comparison would fail.
    EXPECT_TRUE(FloatRange(1000.0f, 2000.0f) == FloatRange(1000.0001f, 2000.0f));
    EXPECT_FALSE(FloatRange(1.0f, 2.0f) == FloatRange(1.01f, 2.0f));
    EXPECT_EQ(FloatRange(1.5f, 2.0f).ToString(), "[1.5:2]");
}

TEST(FloatRange, StoredForm) {
    const FloatRange r = nlohmann::json::parse(R"({"from": 1.5, "to": 3})").get<FloatRange>();
    EXPECT_EQ(r.from, 1.5f);
    EXPECT_EQ(r.to, 3.0f);
    EXPECT_EQ(nlohmann::json(IntRange(1, 2)).dump(), R"({"from":1,"to":2})");
}

TEST(RangeCurve, DefaultCurveIsStraight) {
    const RangeCurve r(10.0f, 20.0f);
    EXPECT_FLOAT_EQ(r.GetValue(0.5f), 15.0f);
    EXPECT_FLOAT_EQ(r.GetValueInverse(15.0f), 0.5f);
    EXPECT_FLOAT_EQ(r.GetValueInverse(99.0f), 1.0f);
    const RangeCurve flat(3.0f, 3.0f);
    // A flat curve has no inverse, so values above it give 1 and values below it give 0.
    EXPECT_FLOAT_EQ(flat.GetValueInverse(4.0f), 1.0f);
    EXPECT_FLOAT_EQ(flat.GetValueInverse(2.0f), 0.0f);
}

TEST(RunningAverageVec3, MeanOfAllPoints) {
    sy::RunningAverageVec3 avg;
    avg.Add({0, 0, 0});
    avg.Add({2, 4, 6});
    EXPECT_EQ(avg.numValues(), 2);
    EXPECT_FLOAT_EQ(avg.runningAverage().x, 1.0f);
    EXPECT_FLOAT_EQ(avg.runningAverage().y, 2.0f);
    EXPECT_FLOAT_EQ(avg.runningAverage().z, 3.0f);
}
