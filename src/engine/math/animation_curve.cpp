/*
 * Evaluates keyframed curves by cubic Hermite interpolation, builds the common shapes and converts
 * curves to and from JSON. Evaluate relies on binary search, so the keys have to be in time order:
 * the constructor sorts them, the factories and the JSON reader go through that constructor, and
 * AddKey inserts at the sorted position.
 */
#include "engine/math/animation_curve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    // Stable, so keys sharing a time keep their given order. At such a time inside the curve,
    // Evaluate starts from the last of them, which makes a jump.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    // For a t strictly between the first and last times, the search below finds a key that has a
    // predecessor.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;

    // First key strictly after t; its predecessor is at or before t, so the segment has a positive span.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // An infinite tangent is a step: hold the earlier value until the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    // Tangents are slopes per unit of time while s runs 0..1, hence the factor dt on them below.
    // Flat keys (0, 0) and (2, 10) at t = 0.5 give s = 0.25 and h01 = 0.15625, so the result is
    // 1.5625.
    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both inner tangents equal to the chord's slope, the cubic reduces to a line: (0, 0) to
    // (2, 10) has slope 5 and gives 2.5 at t = 0.5. Equal times would divide by zero, so they get
    // slope 0.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0.0f, 0.0f}, {t1, v, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0.0f, 0.0f});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The first key not before the new one, and so the only place to look for an equal time. With
    // keys at 0, 1 and 3, adding 2 returns 2 and adding 1 returns -1. An insertion shifts the
    // indices of later keys up by one.
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, ByTime);
    if (at != keys.end() && at->time == key.time) return -1;
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

void to_json(nlohmann::json& j, const Keyframe& k) {
    j = nlohmann::json{
        {"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const nlohmann::json& j, Keyframe& k) {
    // Time and value are required; `at` throws when either is missing.
    k.time = j.at("time").get<float>();
    k.value = j.at("value").get<float>();
    k.inTangent = j.value("inTangent", 0.0f);
    k.outTangent = j.value("outTangent", 0.0f);
}

void to_json(nlohmann::json& j, const AnimationCurve& c) {
    j = nlohmann::json{{"keys", c.keys}};
}

void from_json(const nlohmann::json& j, AnimationCurve& c) {
    // Reading through the constructor sorts the keys, and c is assigned only once all of them have
    // parsed.
    c = AnimationCurve(j.at("keys").get<std::vector<Keyframe>>());
}

}  // namespace engine
