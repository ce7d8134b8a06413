#pragma once
// Authored animation curves: keys with in and out tangents, cubic Hermite between neighbouring keys,
// held at the first and last key's value outside the keys' time range.
#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per time) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key

    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
  public:
    /// Kept sorted by time; code that edits it directly must keep it so.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);

    /// 0 for an empty curve, the key's value for a single key.
    float Evaluate(float t) const;

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    /// Inserts a key with flat tangents in time order; returns its index, or -1 when a key already sits
    /// at that time (the curve is left unchanged).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);

    int length() const { return static_cast<int>(keys.size()); }

    bool operator==(const AnimationCurve&) const = default;
};

// JSON: {"time":..,"value":..,"inTangent":..,"outTangent":..}; tangents may be left out (flat).
void to_json(nlohmann::json& j, const Keyframe& k);
void from_json(const nlohmann::json& j, Keyframe& k);
// JSON: {"keys":[...]}; keys are sorted by time on reading.
void to_json(nlohmann::json& j, const AnimationCurve& c);
void from_json(const nlohmann::json& j, AnimationCurve& c);

}  // namespace engine
