#pragma once
// The engine's random source: Xorshift128 with our own mappings to floats, ints and points, so a seed
// gives the same sequence on every platform and compiler (no std distributions; only
// exactly-rounded arithmetic and sqrt).
#include <cstdint>

#include "engine/math/types.h"

namespace engine {

struct RandomState {
    std::uint32_t s0, s1, s2, s3;
    bool operator==(const RandomState&) const = default;
};

/// A seedable Xorshift128 generator with value semantics; what `Random` uses for the global source.
class Xorshift128 {
  public:
    /// Seeds as the global source does: s0 = seed, each next word = previous * 1812433253 + 1.
    explicit Xorshift128(int seed = 0);
    explicit Xorshift128(const RandomState& state) : state_(state) {}

    static RandomState StateFromSeed(int seed);

    RandomState GetState() const { return state_; }
    void SetState(const RandomState& s) { state_ = s; }

    /// The next raw 32-bit word.
    std::uint32_t NextUInt();
    /// In [0, 1], both ends included.
    float Value();
    /// In [min, max], both ends included.
    float Range(float min, float max);
    /// In [min, max); returns min when max <= min. Unbiased (rejects the short tail of the 32-bit range).
    int Range(int min, int max);
    /// A point inside (or on) the unit circle, uniformly distributed.
    Vector2 InsideUnitCircle();
    /// A point inside (or on) the unit sphere, uniformly distributed.
    Vector3 InsideUnitSphere();
    /// A point on the unit sphere, uniformly distributed.
    Vector3 OnUnitSphere();

    bool operator==(const Xorshift128&) const = default;

  private:
    RandomState state_;
};

/// The one process-wide random source, seeded with DEFAULT_SEED at start.
class Random {
  public:
    static constexpr int DEFAULT_SEED = 0;

    static void InitState(int seed);
    static RandomState GetState();
    static void SetState(const RandomState& s);
    /// In [0, 1], both ends included: (next & 0x7FFFFF) / 8388607.
    static float value();
    /// In [min, max], both ends included.
    static float Range(float min, float max);
    /// In [min, max); returns min when max <= min.
    static int Range(int min, int max);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static std::uint32_t NextUInt();
};

}  // namespace engine
