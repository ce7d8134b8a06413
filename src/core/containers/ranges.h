#pragma once
// Intervals carried through the game's data: float and int ranges, a range mapped through an authored
// curve, and a running mean of points. Stored forms: {"from": …, "to": …}; a curve range {"min", "max",
// "curve"}.
#include <nlohmann/json.hpp>

#include <string>

#include "core/display/easing_kind.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"

namespace sy {

/// |a − b| < max(1e-6 × max(|a|, |b|), 8 × the smallest positive float).
bool Approximately(float a, float b);

struct FloatRange {
    float from = 0.0f;
    float to = 0.0f;

    FloatRange() = default;
    FloatRange(float from_, float to_) : from(from_), to(to_) {}
    explicit FloatRange(const engine::Vector2& v) : from(v.x), to(v.y) {}

    /// The smaller end first (A when equal).
    static FloatRange CreateSafe(float a, float b) { return b < a ? FloatRange(b, a) : FloatRange(a, b); }

    /// Uniform in [from, to] from the engine's global random source.
    float RandomValue() const;
    /// from + (to − from) × E(u), u uniform in [0, 1] from the global source and E the curve of `easing`,
    /// so draws gather where the curve is flat; the elastic and back curves may land outside the range.
    float RandomValue(EasingKind easing) const;

    float Range() const { return to - from; }
    float Min() const { return from < to ? from : to; }
    float Max() const { return from < to ? to : from; }
    float ClampValue(float v) const { return v < from ? from : (v > to ? to : v); }
    /// `from` when the range is narrower than 2 × epsilon; else clamped to [from + ε, to − ε].
    float SoftClamp(float v, float epsilon) const;
    /// Intersection with [f, t]; may come out reversed.
    FloatRange ClampRange(float f, float t) const { return {from > f ? from : f, to < t ? to : t}; }
    float GetValue(float t) const { return from + (to - from) * t; }
    float GetValue(bool b) const { return b ? to : from; }
    float GetParamUnsafe(float v) const { return (v - from) / (to - from); }
    /// As GetParamUnsafe, but 0 or 1 (v ≤ from or above) when the ends are approximately equal.
    float GetParam(float v) const;
    float GetParamClamped(float v) const;
    bool Contains(float v) const { return from <= v && v <= to; }
    bool Contains(const FloatRange& o) const { return Contains(o.from) && Contains(o.to); }

    FloatRange operator*(float s) const { return {from * s, to * s}; }
    FloatRange operator+(float s) const { return {from + s, to + s}; }
    FloatRange operator-(float s) const { return {from - s, to - s}; }
    static FloatRange Lerp(const FloatRange& a, const FloatRange& b, float t);
    static FloatRange Add(const FloatRange& a, const FloatRange& b) { return {a.from + b.from, a.to + b.to}; }

    /// Both ends approximately equal.
    bool operator==(const FloatRange& o) const {
        return Approximately(from, o.from) && Approximately(to, o.to);
    }
    std::size_t Hash() const;
    /// "[from:to]".
    std::string ToString() const;
    /// `format` with {0} = from and {1} = to.
    std::string ToString(const std::string& format) const;
};

/// The squares of the ends, in the same order.
inline FloatRange Square(const FloatRange& a) {
    return {a.from * a.from, a.to * a.to};
}

/// Both ends included.
struct IntRange {
    int from = 0;
    int to = 0;

    IntRange() = default;
    IntRange(int min, int max) : from(min), to(max) {}

    /// Uniform in [from, to] from the engine's global random source.
    int RandomValue() const;
    /// The same draw from the global source seeded with `seed`; the source's earlier state is put back, so
    /// the draw does not disturb any other.
    int RandomValue(int seed) const;

    int Range() const { return to - from; }
    int ClampValue(int v) const { return v < from ? from : (v > to ? to : v); }
    /// from + the nearest integer (halves to even) to (to − from) × t.
    int GetValue(float t) const;
    float GetParamUnsafe(int v) const { return static_cast<float>(v - from) / static_cast<float>(to - from); }
    /// As GetParamUnsafe, but 1 when v > from and else 0 for a range of one value.
    float GetParam(int v) const;
    bool Contains(int v) const { return from <= v && v <= to; }

    IntRange operator*(int n) const { return {from * n, to * n}; }
    IntRange operator+(int n) const { return {from + n, to + n}; }
    IntRange operator-(int n) const { return {from - n, to - n}; }
    /// Truncates toward zero; dividing by 0 gives the range unchanged (and logs an error).
    IntRange operator/(int n) const;

    bool operator==(const IntRange&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    std::string ToString(const std::string& format) const;
};

/// A parameter in 0..1 mapped through a curve onto [min, max].
class RangeCurve {
  public:
    RangeCurve() : RangeCurve(0.0f, 1.0f) {}
    /// With the straight line from (0, 0) to (1, 1).
    RangeCurve(float min, float max);
    RangeCurve(float min, float max, engine::AnimationCurve curve)
        : min_(min), max_(max), curve_(std::move(curve)) {}

    float Min() const { return min_; }
    float Max() const { return max_; }
    float Range() const { return max_ - min_; }
    const engine::AnimationCurve& Curve() const { return curve_; }

    /// min + (max − min) × curve(t); t is not clamped.
    float GetValue(float t) const { return min_ + (max_ - min_) * curve_.Evaluate(t); }
    /// curve(clamp01((v − min) / (max − min))): the curve at v's place in the range, not an inverse.
    /// For min = max the place is 0 for v ≤ min and 1 above.
    float GetValueInverse(float v) const;

    friend void from_json(const nlohmann::json& j, RangeCurve& r);
    friend void to_json(nlohmann::json& j, const RangeCurve& r);

  private:
    float min_;
    float max_;
    engine::AnimationCurve curve_;
};

/// The mean of every point added so far.
class RunningAverageVec3 {
  public:
    void Add(const engine::Vector3& point);
    int numValues() const { return numValues_; }
    const engine::Vector3& runningAverage() const { return runningAverage_; }

  private:
    int numValues_ = 0;
    engine::Vector3 runningAverage_{0.0f};
};

void to_json(nlohmann::json& j, const FloatRange& r);
void from_json(const nlohmann::json& j, FloatRange& r);
void to_json(nlohmann::json& j, const IntRange& r);
void from_json(const nlohmann::json& j, IntRange& r);

}  // namespace sy
