/*
 * Draws random values from ranges, turns values into 0..1 parameters and back, keeps a running
 * mean and converts ranges to and from JSON. Unseeded draws share the engine's global random
 * source, so their order affects later results. The parameter functions deal with a range of no
 * width before they divide by the width.
 */
#include "core/containers/ranges.h"

#include <cmath>
#include <functional>
#include <limits>

#include "core/seeded_random.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace sy {

bool Approximately(float a, float b) {
    // The tolerance grows with the inputs: near 1000 it is about 0.001. The tiny floor lets 0
    // equal 0, which the strict < would refuse at zero tolerance.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

float FloatRange::RandomValue() const {
    return engine::Random::Range(from, to);
}

float FloatRange::RandomValue(EasingKind easing) const {
    return from + (to - from) * EvaluateEasing(easing, engine::Random::value());
}

float FloatRange::SoftClamp(float v, float epsilon) const {
    // With a non-negative epsilon this also catches reversed ranges, so lo never passes hi below.
    if (to - from < 2.0f * epsilon) return from;
    const float lo = from + epsilon, hi = to - epsilon;
    return v < lo ? lo : (v > hi ? hi : v);
}

float FloatRange::GetParam(float v) const {
    if (Approximately(from, to)) return v <= from ? 0.0f : 1.0f;
    return GetParamUnsafe(v);
}

float FloatRange::GetParamClamped(float v) const {
    const float p = GetParam(v);
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

FloatRange FloatRange::Lerp(const FloatRange& a, const FloatRange& b, float t) {
    // Weighting both ends gives exactly a at t = 0 and b at t = 1; t is not clamped.
    return {b.from * t + a.from * (1.0f - t), b.to * t + a.to * (1.0f - t)};
}

std::size_t FloatRange::Hash() const {
    return std::hash<float>{}(from) + 31 * std::hash<float>{}(to);
}
std::string FloatRange::ToString() const {
    return fmt::format("[{0}:{1}]", from, to);
}
std::string FloatRange::ToString(const std::string& format) const {
    return engine::Log::FormatRuntime(format, from, to);
}

int IntRange::RandomValue() const {
    // The + 1 lets `to` itself be drawn, so `to` must be below INT_MAX.
    return engine::Random::Range(from, to + 1);
}

int IntRange::RandomValue(int seed) const {
    // The scope must be a named local so that it outlives the draw on the next line.
    RNGSeed scope(seed);
    return RandomValue();
}

int IntRange::GetValue(float t) const {
    const float scaled = static_cast<float>(to - from) * t;
    // The offset is rounded, not the sum: [1, 6] at 0.5 gives 1 + 2 = 3, though 3.5 would round to
    // 4.
    return from + static_cast<int>(std::nearbyint(scaled));  // the default rounding mode: halves to even
}

float IntRange::GetParam(int v) const {
    if (from == to) return v > from ? 1.0f : 0.0f;
    return GetParamUnsafe(v);
}

IntRange IntRange::operator/(int n) const {
    if (n == 0) {
        engine::Log::Error("IntRange {0} divided by zero", ToString());
        return *this;
    }
    // A negative n swaps the order of the ends: [2, 6] / -2 is [-1, -3].
    return {from / n, to / n};
}

std::size_t IntRange::Hash() const {
    return std::hash<int>{}(from) + 31 * std::hash<int>{}(to);
}
std::string IntRange::ToString() const {
    return fmt::format("[{0}:{1}]", from, to);
}
std::string IntRange::ToString(const std::string& format) const {
    return engine::Log::FormatRuntime(format, from, to);
}

RangeCurve::RangeCurve(float min, float max)
    : min_(min), max_(max), curve_(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

float RangeCurve::GetValueInverse(float v) const {
    float place;
    if (max_ == min_) {
        place = v <= min_ ? 0.0f : 1.0f;
    } else {
        // A reversed range works too: min 20, max 10 and v 15 give -5 / -10 = 0.5.
        place = (v - min_) / (max_ - min_);
        place = place < 0.0f ? 0.0f : (place > 1.0f ? 1.0f : place);
    }
    return curve_.Evaluate(place);
}

void RunningAverageVec3::Add(const engine::Vector3& point) {
    // n is the count before this point, so the first point gets full weight. A mean of 4 over
    // three points plus 8 gives 4 × 0.75 + 8 × 0.25 = 5.
    const float n = static_cast<float>(numValues_);
    const float f = n / (n + 1.0f);
    ++numValues_;
    runningAverage_ = runningAverage_ * f + point * (1.0f - f);
}

void to_json(nlohmann::json& j, const FloatRange& r) {
    j = {{"from", r.from}, {"to", r.to}};
}
void from_json(const nlohmann::json& j, FloatRange& r) {
    r.from = j.value("from", 0.0f);
    r.to = j.value("to", 0.0f);
}
void to_json(nlohmann::json& j, const IntRange& r) {
    j = {{"from", r.from}, {"to", r.to}};
}
void from_json(const nlohmann::json& j, IntRange& r) {
    r.from = j.value("from", 0);
    r.to = j.value("to", 0);
}
void to_json(nlohmann::json& j, const RangeCurve& r) {
    j = {{"min", r.min_}, {"max", r.max_}, {"curve", r.curve_}};
}
void from_json(const nlohmann::json& j, RangeCurve& r) {
    r.min_ = j.value("min", 0.0f);
    r.max_ = j.value("max", 1.0f);
    // Without a stored curve r keeps the one it has, while absent bounds are reset to 0 and 1.
    if (j.contains("curve")) j.at("curve").get_to(r.curve_);
}

}  // namespace sy
