/*
 * Seeding fills a 55-entry table, and each draw subtracts one entry from another and stores the
 * result back, so the sequence depends on the seed and on the number of draws so far. The public
 * draws of SeededRandom scale InternalSample, and adding, dropping or reordering a draw shifts the
 * ones after it.
 */
#include "core/seeded_random.h"

#include <climits>
#include <cstdlib>

namespace sy {

namespace {
constexpr int MBIG = INT_MAX;
constexpr int MSEED = 161803398;

// The class library computes these in wrapping 32-bit arithmetic; extreme seeds depend on it.
int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

SeededRandom::SeededRandom(int seed) {
    // INT_MIN has no positive int counterpart, so it shares INT_MAX's sequence; seeds 5 and -5
    // also give the same one.
    const int subtraction = seed == INT_MIN ? INT_MAX : std::abs(seed);
    int mj = WrapSub(MSEED, subtraction);
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots run 21, 42, 8, … and each of 1 to 54 is filled
        // once.
        const int ii = (21 * i) % 55;
        seedArray_[static_cast<std::size_t>(ii)] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = seedArray_[static_cast<std::size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            int& v = seedArray_[static_cast<std::size_t>(i)];
            v = WrapSub(v, seedArray_[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (v < 0) v = WrapAdd(v, MBIG);
        }
    }
}

int SeededRandom::InternalSample() {
    // Slot 0 is skipped; the first draw pairs slots 1 and 22.
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int ret =
        WrapSub(seedArray_[static_cast<std::size_t>(inext_)], seedArray_[static_cast<std::size_t>(inextp_)]);
    // Keeps the result below MBIG, so Sample stays under 1.
    if (ret == MBIG) --ret;
    if (ret < 0) ret = WrapAdd(ret, MBIG);
    seedArray_[static_cast<std::size_t>(inext_)] = ret;
    return ret;
}

int SeededRandom::Next() {
    return InternalSample();
}

int SeededRandom::Next(int maxExclusive) {
    // Returns without drawing, leaving the sequence where it was.
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(Sample() * maxExclusive);
}

int SeededRandom::Next(int minValue, int maxValue) {
    if (maxValue <= minValue) return minValue;
    const long long range = static_cast<long long>(maxValue) - minValue;
    if (range <= INT_MAX) return static_cast<int>(Sample() * static_cast<double>(range)) + minValue;
    // A range wider than an int: two samples give the extra bit, as the class library does.
    int result = InternalSample();
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    // Shifts the signed sample to 0 … 2 * INT_MAX - 2, so the division below stays under 1.
    d += INT_MAX - 1;
    d /= 2.0 * INT_MAX - 1;
    return static_cast<int>(static_cast<long long>(d * static_cast<double>(range)) + minValue);
}

double SeededRandom::NextDouble() {
    return Sample();
}

double GlobalRandomGenerator::NextDouble() {
    // [0, 1) from 24 random bits of the global source.
    return engine::Random::Range(0, 1 << 24) / static_cast<double>(1 << 24);
}

// Uses one draw even when min equals max.
float NextFloat(RandomGenerator& generator, float min, float max) {
    const float span = max - min;
    return static_cast<float>(generator.NextDouble() * static_cast<double>(span) + static_cast<double>(min));
}

}  // namespace sy
