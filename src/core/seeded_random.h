#pragma once
// Seedable generators for the draws that must repeat from the save, and the engine-wide helpers around
// the global random source.
//
// `SeededRandom` is the subtractive generator (Knuth) of the .NET class library, reproduced word for word,
// so a stored seed gives the same draws on every platform.
#include <array>
#include <cstdint>

#include "engine/math/random.h"

namespace sy {

/// A generator object that the selectors and bags draw from.
class RandomGenerator {
  public:
    virtual ~RandomGenerator() = default;
    /// Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    virtual int Next(int maxExclusive) = 0;
    /// Uniform in [0, 1).
    virtual double NextDouble() = 0;
};

class SeededRandom : public RandomGenerator {
  public:
    explicit SeededRandom(int seed);

    /// In [0, 2147483647).
    int Next();
    int Next(int maxExclusive) override;
    /// In [minValue, maxValue); minValue when maxValue <= minValue.
    int Next(int minValue, int maxValue);
    double NextDouble() override;

  private:
    int InternalSample();
    double Sample() { return InternalSample() * (1.0 / 2147483647.0); }

    std::array<int, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

/// A generator object over the engine's global random source, for draws that need no seed of their own.
class GlobalRandomGenerator : public RandomGenerator {
  public:
    int Next(int maxExclusive) override { return engine::Random::Range(0, maxExclusive); }
    double NextDouble() override;
};

/// Draws on the engine's global random source.
struct SimpleRNG {
    /// In [min, max); min when max <= min.
    static int Range(int min, int max) { return engine::Random::Range(min, max); }
    /// Every int but the largest.
    static int GetInt() { return engine::Random::Range(INT32_MIN, INT32_MAX); }
};

/// Seeds the global random source for a scope and puts its earlier state back when the scope ends, so
/// generated content repeats without disturbing any other draw.
class RNGSeed {
  public:
    explicit RNGSeed(int seed) : oldRandomState_(engine::Random::GetState()) {
        engine::Random::InitState(seed);
    }
    ~RNGSeed() { engine::Random::SetState(oldRandomState_); }
    RNGSeed(const RNGSeed&) = delete;
    RNGSeed& operator=(const RNGSeed&) = delete;

  private:
    engine::RandomState oldRandomState_;
};

/// A float in [min, max) from a generator: u × (max − min) + min, the difference in float and the rest in
/// double.
float NextFloat(RandomGenerator& generator, float min, float max);

}  // namespace sy
