/*
 * Pins down the random generator: its exact sequence and seeding, the limits of its ranges, and
 * the shapes its points fall in. Most tests use an Xorshift128 with a fixed seed, so a failure
 * repeats exactly. The static Random shares one state, which its test sets itself before drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/math/random.h"

using namespace engine;

TEST(Xorshift128, MatchesTheReferenceSequence) {
    // Marsaglia's published starting words and the first output of his xor128.
    Xorshift128 g(RandomState{123456789u, 362436069u, 521288629u, 88675123u});
    EXPECT_EQ(g.NextUInt(), 3701687786u);
    const RandomState after = g.GetState();
    // The words move down one place: the old s1 is now s0, and the new output fills s3.
    EXPECT_EQ(after.s0, 362436069u);
    EXPECT_EQ(after.s3, 3701687786u);
}

TEST(Xorshift128, SeedsEachWordFromThePrevious) {
    const RandomState s = Xorshift128::StateFromSeed(42);
    EXPECT_EQ(s.s0, 42u);
    // Unsigned arithmetic wraps at 32 bits, here as in the generator.
    EXPECT_EQ(s.s1, 42u * 1812433253u + 1u);
    EXPECT_EQ(s.s2, s.s1 * 1812433253u + 1u);
    EXPECT_EQ(s.s3, s.s2 * 1812433253u + 1u);
    // Negative seeds wrap as unsigned words.
    EXPECT_EQ(Xorshift128::StateFromSeed(-1).s0, 0xFFFFFFFFu);
}

TEST(Xorshift128, ValueCoversTheClosedUnitRange) {
    // With the first word zero, the output is w ^ (w >> 19): 0x007FFFF0 ^ 0xF gives 0x007FFFFF,
    // the largest 23-bit value, and so exactly 1.
    Xorshift128 top(RandomState{0, 0, 0, 0x007FFFF0u});  // first output has the low 23 bits set
    EXPECT_EQ(top.Value(), 1.0f);
    // A state of zeros can only produce zeros, which gives the lower end.
    Xorshift128 bottom(RandomState{0, 0, 0, 0});
    EXPECT_EQ(bottom.Value(), 0.0f);
}

TEST(Random, GlobalStateCanBeReadAndRestored) {
    Random::InitState(7);
    EXPECT_EQ(Random::GetState(), Xorshift128::StateFromSeed(7));
    const RandomState saved = Random::GetState();
    const float a = Random::value();
    const int b = Random::Range(0, 1000);
    const Vector3 c = Random::onUnitSphere();
    // Draws use up the state, so the same three calls must follow in the same order.
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
    EXPECT_EQ(Random::onUnitSphere(), c);

    // The global source follows the same sequence as an instance with the same seed.
    Random::InitState(7);
    Xorshift128 local(7);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Random::NextUInt(), local.NextUInt());
}

TEST(Random, IntRangeIsHalfOpenAndReachesEveryValue) {
    Xorshift128 g(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = g.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The values from -3 to 3 make seven.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, IntRangeHandlesEmptyAndExtremeSpans) {
    Xorshift128 g(5);
    EXPECT_EQ(g.Range(5, 5), 5);
    // A reversed range gives its first argument back, like an empty one.
    EXPECT_EQ(g.Range(9, 2), 9);
    for (int i = 0; i < 200; ++i) {
        // This span is 2^32 - 1, too wide for a signed int.
        const int v = g.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
    EXPECT_EQ(g.Range(INT32_MAX - 1, INT32_MAX), INT32_MAX - 1);
}

TEST(Random, FloatRangeStaysInsideTheClosedRange) {
    Xorshift128 g(11);
    for (int i = 0; i < 1000; ++i) {
        const float v = g.Range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
    }
}

TEST(Random, PointsLieInsideOrOnTheirShapes) {
    Xorshift128 g(13);
    for (int i = 0; i < 500; ++i) {
        const Vector2 c = g.InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        const Vector3 s = g.InsideUnitSphere();
        ASSERT_LE(glm::dot(s, s), 1.0f);
        const Vector3 o = g.OnUnitSphere();
        // Scaling to length 1 rounds, hence the tolerance.
        ASSERT_NEAR(glm::length(o), 1.0f, 1e-5f);
    }
}
