#pragma once
// AutoPlayRandom: the automated player's own random source. Its choices never draw from the game's source,
// so the round it plays spawns as an untouched round would, and a recording of its touches replays to the
// same round. Seeded from the run's seed (mixed with a constant, so it is not the game's own sequence).
#include <cstdint>

#include "core/containers/ranges.h"
#include "core/seeded_random.h"
#include "engine/math/random.h"

namespace sy {

class AutoPlayRandom : public RandomGenerator {
  public:
    static constexpr std::uint32_t SEED_SALT = 0x5eed5eedu;

    explicit AutoPlayRandom(std::uint32_t runSeed = 1) : source_(static_cast<int>(runSeed ^ SEED_SALT)) {}

    /// In [min, max); min when max <= min.
    int Range(int min, int max) { return source_.Range(min, max); }
    /// In [min, max].
    float Range(float min, float max) { return source_.Range(min, max); }
    float Range(const FloatRange& range) { return source_.Range(range.from, range.to); }
    /// In [0, 1].
    float Value() { return source_.Value(); }

    int Next(int maxExclusive) override { return source_.Range(0, maxExclusive); }
    double NextDouble() override {
        // [0, 1): the top value of the source's closed range folds back to 0.
        const float v = source_.Value();
        return v >= 1.0f ? 0.0 : static_cast<double>(v);
    }

  private:
    engine::Xorshift128 source_;
};

}  // namespace sy
