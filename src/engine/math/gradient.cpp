/*
 * Evaluates colour gradients and converts them to and from JSON. Colour and alpha keys are two
 * independent lists that may differ in length and times; Evaluate runs the same search and blend
 * over each and joins the results. The search is binary, so both lists must be sorted by time,
 * which SetKeys does for callers and for the JSON reader.
 */
#include "engine/math/gradient.h"

#include <algorithm>

#include "engine/math/json.h"

namespace engine {

namespace {

// Index of the first key whose time is at or after t, or keys.size().
template <typename Key>
std::size_t FirstAtOrAfter(const std::vector<Key>& keys, float t) {
    const auto it =
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float time) { return k.time < time; });
    return static_cast<std::size_t>(it - keys.begin());
}

// Evaluates one channel group; `get` reads a key's value, `lerp` mixes two of them.
template <typename Key, typename Value, typename Get, typename Lerp>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get, Lerp lerp) {
    if (keys.empty()) return none;
    const std::size_t i = FirstAtOrAfter(keys, t);
    if (i == keys.size()) return get(keys.back());
    // Fixed takes the key ahead of t, not the one behind: with keys at 0.25 and 0.75, t = 0.5
    // gives the key at 0.75. The i == 0 test must come before keys[i - 1] is read.
    if (i == 0 || keys[i].time == t || mode == GradientMode::Fixed) return get(keys[i]);
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Here a.time < t < b.time, so the divisor is positive. Keys at 0.25 and 0.75 with t = 0.5
    // give s = 0.5. Two keys sharing a time make a hard edge: the first applies at that time, the
    // second starts the blend after it.
    const float s = (t - a.time) / (b.time - a.time);
    return lerp(get(a), get(b), s);
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable because the order of keys sharing a time decides which side of a hard edge each one
    // colours.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    // Only t is clamped. Key times are used as given, so a key beyond 1 still pulls on the blend
    // leading up to it.
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector3 rgb = EvaluateKeys(
        colorKeys, t, mode, Vector3(1.0f),
        [](const GradientColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); },
        [](const Vector3& a, const Vector3& b, float s) { return a + (b - a) * s; });
    const float alpha = EvaluateKeys(
        alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return a + (b - a) * s; });
    return Color(rgb.x, rgb.y, rgb.z, alpha);
}

void to_json(nlohmann::json& j, const GradientColorKey& k) {
    j = {{"color", k.color}, {"time", k.time}};
}

void from_json(const nlohmann::json& j, GradientColorKey& k) {
    k.color = j.at("color").get<Color>();
    // ReadFloat rejects booleans, strings and numbers beyond the float range, and puts the given
    // type name in the error.
    k.time = json_detail::ReadFloat(j.at("time"), "GradientColorKey");
}

void to_json(nlohmann::json& j, const GradientAlphaKey& k) {
    j = {{"alpha", k.alpha}, {"time", k.time}};
}

void from_json(const nlohmann::json& j, GradientAlphaKey& k) {
    k.alpha = json_detail::ReadFloat(j.at("alpha"), "GradientAlphaKey");
    k.time = json_detail::ReadFloat(j.at("time"), "GradientAlphaKey");
}

void to_json(nlohmann::json& j, const Gradient& g) {
    j = {{"mode", g.mode == GradientMode::Fixed ? "Fixed" : "Blend"},
         {"colorKeys", g.colorKeys},
         {"alphaKeys", g.alphaKeys}};
}

void from_json(const nlohmann::json& j, Gradient& g) {
    if (!j.is_object())
        json_detail::ThrowType(j, std::string("type must be object for Gradient, but is ") + j.type_name());
    GradientMode mode = GradientMode::Blend;
    if (const auto m = j.find("mode"); m != j.end()) {
        // JSON numbers compare by value, so 1.0 is accepted like 1. Names must match exactly, and
        // any other value throws rather than falling back to Blend.
        if (*m == "Fixed" || *m == 1) {
            mode = GradientMode::Fixed;
        } else if (!(*m == "Blend" || *m == 0)) {
            throw nlohmann::json::out_of_range::create(
                406, "unknown gradient mode " + m->dump() + " (expected \"Blend\" or \"Fixed\")", &*m);
        }
    }
    // Filled apart and moved into g at the end, so a key that fails to parse leaves g as it was.
    Gradient read;
    read.mode = mode;
    read.SetKeys(j.value("colorKeys", std::vector<GradientColorKey>{}),
                 j.value("alphaKeys", std::vector<GradientAlphaKey>{}));
    g = std::move(read);
}

}  // namespace engine
