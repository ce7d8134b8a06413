/*
 * Checks two sources of random numbers: SeededRandom, an object with its own sequence, and
 * SimpleRNG, which draws from the engine's shared state. RNGSeed seeds that shared state for a
 * scope and puts the old state back when the scope ends. IntRange draws from the shared state too,
 * or from a given seed without disturbing it.
 */
#include "core/seeded_random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/math/random.h"

using sy::IntRange;
using sy::RNGSeed;
using sy::SeededRandom;
using sy::SimpleRNG;

namespace {
// Draws from the shared state and so advances it, which is what the scopes below have to undo.
std::vector<int> Draw(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(SimpleRNG::Range(0, 1000));
    return out;
}
}  // namespace

TEST(SeededRandom, MatchesTheClassLibrarySequence) {
    // The first draws of the class library's subtractive generator for seed 0.
    SeededRandom r(0);
    EXPECT_EQ(r.Next(), 1559595546);
    EXPECT_EQ(r.Next(), 1755192844);
    EXPECT_EQ(r.Next(), 1649316166);
}

TEST(SeededRandom, SameSeedSameDraws) {
    // INT_MIN has no positive counterpart in int, so dropping the sign needs special care for that
    // seed.
    for (int seed : {1, -1, 42, INT_MIN, INT_MAX}) {
        SeededRandom a(seed), b(seed);
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(a.Next(1000), b.Next(1000)) << seed;
            ASSERT_EQ(a.NextDouble(), b.NextDouble()) << seed;
        }
    }
    SeededRandom plus(5), minus(-5);  // the seed's sign is dropped
    EXPECT_EQ(plus.Next(), minus.Next());
}

TEST(SeededRandom, StaysInItsRanges) {
    SeededRandom r(9);
    for (int i = 0; i < 2000; ++i) {
        const int a = r.Next(7);
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 7);
        const int b = r.Next(-3, 3);
        ASSERT_GE(b, -3);
        ASSERT_LT(b, 3);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // The width of this range does not fit in an int, so it has to be worked out in a wider
        // type.
        const int wide = r.Next(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // Empty ranges give their lower bound and do not fail.
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(4, 4), 4);
}

TEST(NextFloat, ScalesIntoTheRange) {
    SeededRandom r(3);
    EXPECT_EQ(sy::NextFloat(r, 0.0f, 0.0f), 0.0f);
    for (int i = 0; i < 200; ++i) {
        // The result is 5 + u * (2 - 5) with u from 0 up to but not including 1, so 5 can occur
        // and 2 cannot.
        const float f = sy::NextFloat(r, 5.0f, 2.0f);  // reversed: between max and min
        ASSERT_LE(f, 5.0f);
        ASSERT_GT(f, 2.0f);
    }
}

TEST(SimpleRNG, SingleValueRange) {
    // The upper bound is exclusive, which leaves 0 as the one possible result.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(SimpleRNG::Range(0, 1), 0);
}

TEST(RNGSeed, ScopesRepeatAndRestore) {
    engine::Random::InitState(77);
    const engine::RandomState before = engine::Random::GetState();
    // Notes what the next draw would be and then rewinds, so the last line can show that the
    // scopes left that draw unchanged.
    const int undisturbed = SimpleRNG::Range(0, 1000000);
    engine::Random::SetState(before);

    std::vector<int> first, second;
    {
        RNGSeed seed(1234);
        first = Draw(10);
    }
    EXPECT_EQ(engine::Random::GetState(), before);
    {
        RNGSeed seed(1234);
        second = Draw(10);
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(SimpleRNG::Range(0, 1000000), undisturbed);
}

TEST(RNGSeed, RestoresWhenTheScopeThrows) {
    engine::Random::InitState(5);
    const engine::RandomState before = engine::Random::GetState();
    try {
        // Unwinding destroys the seed object before the handler runs, and its destructor restores
        // the state.
        RNGSeed seed(99);
        Draw(3);
        throw std::runtime_error("generation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST(IntRange, SeededDrawRepeatsAndLeavesTheSourceAlone) {
    engine::Random::InitState(11);
    const engine::RandomState before = engine::Random::GetState();
    const IntRange r(0, 1000);
    const int a = r.RandomValue(42);
    EXPECT_EQ(engine::Random::GetState(), before);
    EXPECT_EQ(r.RandomValue(42), a);
    {
        RNGSeed seed(42);
        EXPECT_EQ(r.RandomValue(), a);  // the same draw as in a seeded scope
    }
}

TEST(IntRange, RandomValueCoversBothEnds) {
    engine::Random::InitState(3);
    std::set<int> seen;
    // IntRange includes its upper end, unlike SimpleRNG::Range. With three values and 300 draws,
    // one missing by chance is practically impossible.
    for (int i = 0; i < 300; ++i)
        seen.insert(IntRange(2, 4).RandomValue());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}
