#include "engine/math/random.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::uint32_t SEED_MULTIPLIER = 1812433253u;

// The process's random source. Single-threaded by design: the game touches it from the main thread only.
Xorshift128& GlobalSource() {
    static Xorshift128 source(Random::DEFAULT_SEED);
    return source;
}

}  // namespace

RandomState Xorshift128::StateFromSeed(int seed) {
    RandomState s{};
    s.s0 = static_cast<std::uint32_t>(seed);
    s.s1 = s.s0 * SEED_MULTIPLIER + 1u;
    s.s2 = s.s1 * SEED_MULTIPLIER + 1u;
    s.s3 = s.s2 * SEED_MULTIPLIER + 1u;
    return s;
}

Xorshift128::Xorshift128(int seed) : state_(StateFromSeed(seed)) {}

std::uint32_t Xorshift128::NextUInt() {
    std::uint32_t t = state_.s0;
    t ^= t << 11;
    t ^= t >> 8;
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t;
    return state_.s3;
}

float Xorshift128::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Xorshift128::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Xorshift128::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draws past the last whole multiple of the span would favour the low results; redraw them.
    // For the spans a game uses this almost never happens, and it is deterministic either way.
    const std::uint64_t range = std::uint64_t{1} << 32;
    const std::uint64_t limit = range - range % span;
    std::uint64_t r = NextUInt();
    while (r >= limit)
        r = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

Vector2 Xorshift128::InsideUnitCircle() {
    // Rejection from the square: plain arithmetic, so the same on every platform.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Xorshift128::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Xorshift128::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sq = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points very near the centre have no trustworthy direction.
        if (sq > 1e-6f) return p / std::sqrt(sq);
    }
}

void Random::InitState(int seed) {
    GlobalSource().SetState(Xorshift128::StateFromSeed(seed));
}
RandomState Random::GetState() {
    return GlobalSource().GetState();
}
void Random::SetState(const RandomState& s) {
    GlobalSource().SetState(s);
}
float Random::value() {
    return GlobalSource().Value();
}
float Random::Range(float min, float max) {
    return GlobalSource().Range(min, max);
}
int Random::Range(int min, int max) {
    return GlobalSource().Range(min, max);
}
Vector2 Random::insideUnitCircle() {
    return GlobalSource().InsideUnitCircle();
}
Vector3 Random::insideUnitSphere() {
    return GlobalSource().InsideUnitSphere();
}
Vector3 Random::onUnitSphere() {
    return GlobalSource().OnUnitSphere();
}
std::uint32_t Random::NextUInt() {
    return GlobalSource().NextUInt();
}

}  // namespace engine
