/*
 * Checks the two-way heading type and the numeric and geometric helpers. The heading tests cover
 * sign values, opposites, the random choice made for None, and the numbers used in stored JSON.
 * The math tests compare results with values worked out by hand, favouring edge cases such as
 * empty lists, zero divisors, integer limits, parallel rays and points on a boundary. Several
 * geometry functions write a point through an output argument, and the tests check it along with
 * the returned value.
 */
#include "core/utils/math_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/heading.h"
#include "engine/math/random.h"

using engine::Vector2;
using engine::Vector3;
using sy::Heading;
using sy::HeadingUtils;
using sy::MathUtils;
using sy::OptHeadingUtils;
using sy::OptionalHeading;

TEST(Heading, ValuesAndOpposites) {
    EXPECT_EQ(HeadingUtils::GetValue(Heading::Right), 1.0f);
    EXPECT_EQ(HeadingUtils::GetValue(Heading::Left), -1.0f);
    for (Heading h : {Heading::Right, Heading::Left})
        EXPECT_EQ(HeadingUtils::Not(HeadingUtils::Not(h)), h);
    EXPECT_EQ(HeadingUtils::Opposite(Heading::Right), Heading::Left);
}

TEST(Heading, RandomForNoneOnly) {
    // A fixed seed makes the 1000 draws repeatable. An even choice gives about 500, so the bounds
    // of 400 and 600 leave a wide margin.
    engine::Random::InitState(8);
    int right = 0;
    for (int i = 0; i < 1000; ++i) {
        right += OptHeadingUtils::GetHeadingOrRandom(OptionalHeading::None) == Heading::Right;
        ASSERT_EQ(OptHeadingUtils::GetHeadingOrRandom(OptionalHeading::Left), Heading::Left);
    }
    EXPECT_GT(right, 400);
    EXPECT_LT(right, 600);
}

// The numbers are the stored form, so renumbering the enumerators would change what existing data
// means. The value 7 matches no heading and reads as Right.
TEST(Heading, StoredAsNumbers) {
    EXPECT_EQ(nlohmann::json(OptionalHeading::None).dump(), "2");
    EXPECT_EQ(nlohmann::json::parse("1").get<Heading>(), Heading::Left);
    EXPECT_EQ(nlohmann::json::parse("7").get<Heading>(), Heading::Right);  // bad data: logged, safe value
}

TEST(MathUtils, FloorToLeadingDigit) {
    struct Case {
        int in, out;
    };
    // Numbers in the teens keep both digits, while 99 drops to 90 and 1999 to 1000. INT_MAX checks
    // that the scaling stays within int.
    for (Case c : {Case{15, 15},
                   {19, 19},
                   {20, 20},
                   {99, 90},
                   {100, 100},
                   {123, 100},
                   {1999, 1000},
                   {25000, 20000},
                   {-500, -500},
                   {INT_MAX, 2'000'000'000}}) {
        EXPECT_EQ(MathUtils::FloorToLeadingDigit(c.in), c.out) << c.in;
    }
}

TEST(MathUtils, WrappedIndex) {
    EXPECT_EQ(MathUtils::GetWrappedIndex(-1, 5), 4);
    EXPECT_EQ(MathUtils::GetWrappedIndex(7, 5), 2);
    // -6 % 5 is -1, and adding 5 gives 4. A length of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(MathUtils::GetWrappedIndex(-6, 5), 4);
    EXPECT_EQ(MathUtils::GetWrappedIndex(3, 0), 0);
}

TEST(MathUtils, SumsAndMedians) {
    const std::vector<int> ints{3, 1, 2};
    EXPECT_EQ(MathUtils::Median(ints), 2);
    EXPECT_EQ(ints, (std::vector<int>{3, 1, 2}));  // the list keeps its order
    // An even count averages the middle pair in the element type: 3 / 2 is 1 for int but 1.5 for
    // float.
    EXPECT_EQ(MathUtils::Median(std::vector<int>{1, 2}), 1);
    EXPECT_EQ(MathUtils::Median(std::vector<int>{-1, -2}), -1);  // toward zero
    EXPECT_EQ(MathUtils::Median(std::vector<float>{1, 2}), 1.5f);
    EXPECT_EQ(MathUtils::Median(std::vector<int>{}), 0);
    EXPECT_EQ(MathUtils::Average(std::vector<float>{}), 0.0f);
    EXPECT_EQ(MathUtils::Product(std::vector<float>{}), 1.0f);
    // The sum wraps round at the limit; plain signed addition would be undefined here.
    EXPECT_EQ(MathUtils::Sum(std::vector<int>{INT_MAX, 1}), INT_MIN);
}

TEST(MathUtils, Bits) {
    // The two counting methods must agree, including on negative numbers, which count as 32-bit
    // patterns.
    for (int v : {0, -1, 1, 0x55555555, INT_MIN, 12345}) {
        EXPECT_EQ(MathUtils::CountSparseBits(v), MathUtils::CountBitsMIT(v)) << v;
    }
    EXPECT_EQ(MathUtils::CountBitsMIT(-1), 32);
    EXPECT_EQ(MathUtils::CountSparseBits(0), 0);
}

TEST(MathUtils, ComponentOps) {
    // The zero divisor in y gives 0 for that component, not infinity.
    EXPECT_EQ(MathUtils::Divide({2, 4, 6}, {2, 0, 3}), Vector3(1, 0, 2));
    // The shorter way from 350 to 10 is +20, so halfway is 360, which is not folded back to 0. In
    // the other direction it is 10 - 10 = 0.
    EXPECT_FLOAT_EQ(MathUtils::LerpAngleUnclamped(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(MathUtils::LerpAngleUnclamped(10, 350, 0.5f), 0.0f);
    const Vector2 r = MathUtils::RotateVec2({1, 0}, 3.14159265f / 2);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    EXPECT_FALSE(MathUtils::IsValid(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(MathUtils::IsValid(-std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(MathUtils::IsValid(std::nanf("")));
    EXPECT_TRUE(MathUtils::IsValid(std::numeric_limits<float>::max()));
}

TEST(MathUtils, Segments) {
    // The nearest point on the endless line would be x = 5, but the result is held to the
    // segment's end.
    EXPECT_EQ(MathUtils::ClosestPointOnLine(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(5, 1, 0)),
              Vector3(1, 0, 0));
    EXPECT_EQ(MathUtils::ClosestPointOnLine(Vector2(0, 0), Vector2(1, 0), Vector2(-3, 1)), Vector2(0, 0));
    EXPECT_FLOAT_EQ(MathUtils::DistanceBetweenLineSegments({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1.0f);
    EXPECT_FLOAT_EQ(MathUtils::DistanceBetweenLineSegments({-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}),
                    0.0f);
    EXPECT_EQ(MathUtils::ClosestPointOnLineToOtherLine({-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}),
              Vector3(1, 0, 0));  // the offset from a0 to (0, 0, 0)
    // The odd starting value shows that the failed call on parallel rays writes zero to the
    // output.
    Vector3 result(9.0f);
    EXPECT_FALSE(MathUtils::ClosestPointOnRayAToRayB(result, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    EXPECT_EQ(result, Vector3(0.0f));
    // The rays come closest at x = 0, five steps along A and three along B, and the result is the
    // point on A.
    EXPECT_TRUE(MathUtils::ClosestPointOnRayAToRayB(result, {-5, 0, 0}, {1, 0, 0}, {0, -3, 2}, {0, 1, 0}));
    EXPECT_EQ(result, Vector3(0, 0, 0));
}

TEST(MathUtils, Ellipse) {
    Vector2 closest;
    // The first argument holds the semi-axes. From the centre the nearest point is on the shorter
    // one, at (0, 1).
    EXPECT_FLOAT_EQ(MathUtils::DistancePointEllipse({2, 1}, {0, 0}, closest), 1.0f);
    EXPECT_EQ(closest, Vector2(0, 1));
    EXPECT_FLOAT_EQ(MathUtils::DistancePointEllipse({3, 3}, {0, 0}, closest), 3.0f);
    EXPECT_EQ(closest, Vector2(3, 0));
    // On the ellipse, and mirrored into each quadrant.
    const Vector2 on(2.0f * std::cos(0.7f), std::sin(0.7f));
    EXPECT_NEAR(MathUtils::DistancePointEllipse({2, 1}, on, closest), 0.0f, 1e-4f);
    EXPECT_NEAR(closest.x, on.x, 1e-4f);
    Vector2 q1, q3;
    const float d1 = MathUtils::DistancePointEllipse({2, 1}, {1.5f, 1.5f}, q1);
    const float d3 = MathUtils::DistancePointEllipse({2, 1}, {-1.5f, -1.5f}, q3);
    EXPECT_FLOAT_EQ(d1, d3);
    EXPECT_EQ(q3, -q1);
    // A point exactly on the boundary does not count as inside.
    EXPECT_FALSE(MathUtils::NormalisedPointInsideEllipse({2, 1}, {2, 0}));
    EXPECT_TRUE(MathUtils::NormalisedPointInsideEllipse({2, 1}, {1, 0}));
}
