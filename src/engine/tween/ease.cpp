/*
 * Maps an ease type to a curve that gives the value at elapsed time t for a start b, a change c
 * and a duration d. The curves are stateless functions gathered in a constant table whose row
 * number is the ease's stored number, so a lookup is an array access after a range check. Ease
 * picks the curve and also handles durations that aren't positive, which would otherwise end up as
 * divisors. It doesn't clamp t, so a polynomial curve extrapolates outside 0..d.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr float HALF_PI = engine::Mathf::PI * 0.5f;
constexpr float TWO_PI = engine::Mathf::PI * 2.0f;
constexpr float BACK_OVERSHOOT = 1.70158f;      // 10 % overshoot
constexpr float BACK_IN_OUT_SCALE = 1.525f;     // keeps the in-out overshoot at 10 % of each half
constexpr float ELASTIC_PERIOD = 0.3f;          // share of the duration per swing
constexpr float ELASTIC_IN_OUT_PERIOD = 0.45f;  // 0.3 × 1.5: slower swings on each half
constexpr float PUNCH_PERIOD = 0.3f;

float Linear(float t, float b, float c, float d) {
    return c * t / d + b;
}

float SineIn(float t, float b, float c, float d) {
    // cos falls from 1 to 0 over the quarter turn, so the value climbs from -c + c + b = b to c +
    // b.
    return -c * std::cos(t / d * HALF_PI) + c + b;
}
float SineOut(float t, float b, float c, float d) {
    return c * std::sin(t / d * HALF_PI) + b;
}
float SineInOut(float t, float b, float c, float d) {
    return -c * 0.5f * (std::cos(engine::Mathf::PI * t / d) - 1.0f) + b;
}

float QuadIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}
float QuadOut(float t, float b, float c, float d) {
    t /= d;
    // -t * (t - 2) equals 1 - (1 - t)², QuadIn turned round: at t = 0.5 it gives 0.75 where QuadIn
    // gives 0.25.
    return -c * t * (t - 2.0f) + b;
}
float QuadInOut(float t, float b, float c, float d) {
    // Dividing by half the duration makes t run 0..2: the first half speeds up, the second slows
    // down. Both formulas give 0.5 * c + b at t = 1, so they meet without a jump.
    t /= d * 0.5f;
    if (t < 1.0f) return c * 0.5f * t * t + b;
    t -= 1.0f;
    return -c * 0.5f * (t * (t - 2.0f) - 1.0f) + b;
}

float CubicIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}
float CubicOut(float t, float b, float c, float d) {
    // With t shifted to -1..0 the cube runs from -1 to 0, and adding 1 makes that 0..1.
    t = t / d - 1.0f;
    return c * (t * t * t + 1.0f) + b;
}
float CubicInOut(float t, float b, float c, float d) {
    t /= d * 0.5f;
    if (t < 1.0f) return c * 0.5f * t * t * t + b;
    t -= 2.0f;
    return c * 0.5f * (t * t * t + 2.0f) + b;
}

float QuartIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}
float QuartOut(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    // An even power loses the sign of t, so this is 1 - t⁴ where the cubic and quintic add 1
    // instead.
    return -c * (t * t * t * t - 1.0f) + b;
}
float QuartInOut(float t, float b, float c, float d) {
    t /= d * 0.5f;
    if (t < 1.0f) return c * 0.5f * t * t * t * t + b;
    t -= 2.0f;
    return -c * 0.5f * (t * t * t * t - 2.0f) + b;
}

float QuintIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
float QuintOut(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return c * (t * t * t * t * t + 1.0f) + b;
}
float QuintInOut(float t, float b, float c, float d) {
    t /= d * 0.5f;
    if (t < 1.0f) return c * 0.5f * t * t * t * t * t + b;
    t -= 2.0f;
    return c * 0.5f * (t * t * t * t * t + 2.0f) + b;
}

float ExpoIn(float t, float b, float c, float d) {
    // At t = 0 the power is still about 0.001, so b is returned outright; ExpoOut pins its end for
    // the same reason.
    return t <= 0.0f ? b : c * std::pow(2.0f, 10.0f * (t / d - 1.0f)) + b;
}
float ExpoOut(float t, float b, float c, float d) {
    return t >= d ? b + c : c * (1.0f - std::pow(2.0f, -10.0f * t / d)) + b;
}
float ExpoInOut(float t, float b, float c, float d) {
    if (t <= 0.0f) return b;
    if (t >= d) return b + c;
    t /= d * 0.5f;
    if (t < 1.0f) return c * 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)) + b;
    t -= 1.0f;
    return c * 0.5f * (2.0f - std::pow(2.0f, -10.0f * t)) + b;
}

float CircIn(float t, float b, float c, float d) {
    t /= d;
    // The max keeps rounding just past t = 1 from giving sqrt a negative number, which would yield
    // NaN.
    return -c * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f) + b;
}
float CircOut(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return c * std::sqrt(std::max(0.0f, 1.0f - t * t)) + b;
}
float CircInOut(float t, float b, float c, float d) {
    t /= d * 0.5f;
    if (t < 1.0f) return -c * 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f) + b;
    t -= 2.0f;
    return c * 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) + 1.0f) + b;
}

// Elastic curves swing with the amplitude of the change; a quarter period of phase makes the swing start
// at rest.
float ElasticIn(float t, float b, float c, float d) {
    if (t <= 0.0f) return b;
    t /= d;
    if (t >= 1.0f) return b + c;
    const float p = d * ELASTIC_PERIOD;
    // A quarter period of phase: at the end of the curve the angle is -PI / 2 and the sine -1, so
    // the formula meets b + c.
    const float s = p * 0.25f;
    t -= 1.0f;
    return -(c * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * TWO_PI / p)) + b;
}
float ElasticOut(float t, float b, float c, float d) {
    if (t <= 0.0f) return b;
    t /= d;
    if (t >= 1.0f) return b + c;
    const float p = d * ELASTIC_PERIOD;
    const float s = p * 0.25f;
    // At t = 0 the sine is -1 and the power 1, so -c + c + b gives b; the swing then shrinks
    // around b + c.
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * TWO_PI / p) + c + b;
}
float ElasticInOut(float t, float b, float c, float d) {
    if (t <= 0.0f) return b;
    t /= d * 0.5f;
    if (t >= 2.0f) return b + c;
    const float p = d * ELASTIC_IN_OUT_PERIOD;
    const float s = p * 0.25f;
    t -= 1.0f;
    // In the middle t is 0 and the wave -1, so both branches below give 0.5 * c + b.
    const float wave = std::sin((t * d - s) * TWO_PI / p);
    if (t < 0.0f) return -0.5f * (c * std::pow(2.0f, 10.0f * t) * wave) + b;
    return c * std::pow(2.0f, -10.0f * t) * wave * 0.5f + c + b;
}

// A jolt towards b + c that dies away: the elastic-out swing without its settling on the end value.
float PunchEase(float t, float b, float c, float d) {
    if (t <= 0.0f) return b;
    t /= d;
    if (t >= 1.0f) return b;
    // At t = 0.075 the sine is 1 and the power about 0.59, so the value is some 59 % of the way to
    // b + c; at 0.15 it passes b and swings to the other side.
    return c * std::pow(2.0f, -10.0f * t) * std::sin(t * TWO_PI / PUNCH_PERIOD) + b;
}

float BackIn(float t, float b, float c, float d) {
    const float s = BACK_OVERSHOOT;
    t /= d;
    // The bracket is negative until t = s / (s + 1), about 0.63, so the value first backs away
    // from b, by a tenth of c at most, near t = 0.42.
    return c * t * t * ((s + 1.0f) * t - s) + b;
}
float BackOut(float t, float b, float c, float d) {
    const float s = BACK_OVERSHOOT;
    t = t / d - 1.0f;
    return c * (t * t * ((s + 1.0f) * t + s) + 1.0f) + b;
}
float BackInOut(float t, float b, float c, float d) {
    // The larger s makes the bracketed part dip to about -0.2, which the half factor turns into a
    // tenth of c.
    const float s = BACK_OVERSHOOT * BACK_IN_OUT_SCALE;
    t /= d * 0.5f;
    if (t < 1.0f) return c * 0.5f * (t * t * ((s + 1.0f) * t - s)) + b;
    t -= 2.0f;
    return c * 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f) + b;
}

// Four parabolic arcs of falling heights 1, 1/4, 1/16, 1/64 over 1/2.75 units of time apiece (the first
// arc half as long).
float BounceOut(float t, float b, float c, float d) {
    constexpr float K = 7.5625f;  // 2.75², so the first arc reaches 1 at 1 / 2.75
    t /= d;
    if (t < 1.0f / 2.75f) return c * (K * t * t) + b;
    if (t < 2.0f / 2.75f) {
        // t is now measured from the middle of the arc, and the added constant is the arc's lowest
        // value. With b = 0, c = 1, d = 1 and t = 0.5, t becomes about -0.045 and the result about
        // 0.0156 + 0.75 = 0.766.
        t -= 1.5f / 2.75f;
        return c * (K * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (K * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (K * t * t + 0.984375f) + b;
}
float BounceIn(float t, float b, float c, float d) {
    // BounceOut run backwards in time and taken from c; b is added once, out here, hence the 0
    // passed as the start.
    return c - BounceOut(d - t, 0.0f, c, d) + b;
}
float BounceInOut(float t, float b, float c, float d) {
    // Each half plays a whole bounce at double speed and half height. Passing b inside would halve
    // it as well.
    if (t < d * 0.5f) return BounceIn(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    return BounceOut(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

float Square5050(float t, float, float, float d) {
    // A t equal to the split already gives 1.
    return t < 0.5f * d ? 0.0f : 1.0f;
}
float Square7030(float t, float, float, float d) {
    return t < 0.7f * d ? 0.0f : 1.0f;
}
float Square3070(float t, float, float, float d) {
    return t < 0.3f * d ? 0.0f : 1.0f;
}

// One table row; `type` repeats the row's index so that TableInOrder can check it.
struct EaseEntry {
    EaseType type;
    std::string_view name;
    EaseFunction function;
};

// Indexed by the stored value; the static_assert below keeps each row on its number.
constexpr EaseEntry EASES[EASE_TYPE_COUNT] = {
    {EaseType::Linear, "Linear", Linear},
    {EaseType::SineIn, "SineIn", SineIn},
    {EaseType::SineOut, "SineOut", SineOut},
    {EaseType::SineInOut, "SineInOut", SineInOut},
    {EaseType::QuadIn, "QuadIn", QuadIn},
    {EaseType::QuadOut, "QuadOut", QuadOut},
    {EaseType::QuadInOut, "QuadInOut", QuadInOut},
    {EaseType::CubicIn, "CubicIn", CubicIn},
    {EaseType::CubicOut, "CubicOut", CubicOut},
    {EaseType::CubicInOut, "CubicInOut", CubicInOut},
    {EaseType::QuartIn, "QuartIn", QuartIn},
    {EaseType::QuartOut, "QuartOut", QuartOut},
    {EaseType::QuartInOut, "QuartInOut", QuartInOut},
    {EaseType::QuintIn, "QuintIn", QuintIn},
    {EaseType::QuintOut, "QuintOut", QuintOut},
    {EaseType::QuintInOut, "QuintInOut", QuintInOut},
    {EaseType::ExpoIn, "ExpoIn", ExpoIn},
    {EaseType::ExpoOut, "ExpoOut", ExpoOut},
    {EaseType::ExpoInOut, "ExpoInOut", ExpoInOut},
    {EaseType::CircIn, "CircIn", CircIn},
    {EaseType::CircOut, "CircOut", CircOut},
    {EaseType::CircInOut, "CircInOut", CircInOut},
    {EaseType::ElasticIn, "ElasticIn", ElasticIn},
    {EaseType::ElasticOut, "ElasticOut", ElasticOut},
    {EaseType::ElasticInOut, "ElasticInOut", ElasticInOut},
    {EaseType::Punch, "Punch", PunchEase},
    {EaseType::BackIn, "BackIn", BackIn},
    {EaseType::BackOut, "BackOut", BackOut},
    {EaseType::BackInOut, "BackInOut", BackInOut},
    {EaseType::BounceIn, "BounceIn", BounceIn},
    {EaseType::BounceOut, "BounceOut", BounceOut},
    {EaseType::BounceInOut, "BounceInOut", BounceInOut},
    {EaseType::Square_50_50, "Square_50_50", Square5050},
    {EaseType::Square_70_30, "Square_70_30", Square7030},
    {EaseType::Square_30_70, "Square_30_70", Square3070},
};

// A row left out of the list leaves a zero-filled one at the end with type Linear (0), so missing
// rows are caught as well as swapped ones.
constexpr bool TableInOrder() {
    for (int i = 0; i < EASE_TYPE_COUNT; ++i) {
        if (static_cast<int>(EASES[i].type) != i) return false;
    }
    return true;
}
static_assert(TableInOrder(), "every ease row must sit at its stored value");

// The enum can hold any int, so a cast value has to be checked before it indexes EASES.
bool Known(EaseType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < EASE_TYPE_COUNT;
}

}  // namespace

// The result is never null. Code that calls it directly must pass a positive d, since that check
// is made in Ease.
EaseFunction GetEaseFunction(EaseType type) {
    if (!Known(type)) {
        Log::Error("Unknown ease type {0}; using Linear", static_cast<int>(type));
        return Linear;
    }
    return EASES[static_cast<int>(type)].function;
}

float Ease(EaseType type, float t, float b, float c, float d) {
    const EaseFunction f = GetEaseFunction(type);
    // The negated comparison sends a NaN duration here too. Asking for t = 1 of d = 1 gives the
    // curve's own end: b + c for QuadIn, b for Punch, 1 for the square curves.
    if (!(d > 0.0f)) return f(1.0f, b, c, 1.0f);  // an instant tween is already at its end
    return f(t, b, c, d);
}

// The views point at string literals and stay valid for the whole run. TweenConfig::SetEaseType
// takes "Unknown" as the mark of an invalid type, so no row may use that name.
std::string_view EaseTypeName(EaseType type) {
    return Known(type) ? EASES[static_cast<int>(type)].name : std::string_view("Unknown");
}

// 34 gives Square_30_70, while 35 and -1 are logged and give Linear.
EaseType EaseTypeFromInt(int value) {
    if (value < 0 || value >= EASE_TYPE_COUNT) {
        Log::Error("Unknown ease type {0}; using Linear", value);
        return EaseType::Linear;
    }
    return static_cast<EaseType>(value);
}

}  // namespace engine
