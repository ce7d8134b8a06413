#pragma once
// Authored colour gradients over 0..1: colour keys and alpha keys evaluated apart, blended linearly
// between neighbouring keys or held fixed.
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/math/types.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is ignored; opacity comes from the alpha keys
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
    Blend = 0,  // linear between the keys on either side
    Fixed = 1,  // each key's value from just after the previous key up to its own time
};

class Gradient {
  public:
    /// Kept sorted by time; code that edits them directly must keep them so.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    /// Sorts the keys by time.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    /// The colour at t (clamped to 0..1). Without colour keys the colour is white, without alpha keys
    /// the opacity is 1; outside the keys the nearest key's value holds.
    Color Evaluate(float t) const;

    bool operator==(const Gradient&) const = default;
};

// JSON: {"mode":"Blend"|"Fixed" (or 0|1), "colorKeys":[{"color":..,"time":..}],
//        "alphaKeys":[{"alpha":..,"time":..}]}; a missing mode is Blend, missing key lists are empty.
void to_json(nlohmann::json& j, const GradientColorKey& k);
void from_json(const nlohmann::json& j, GradientColorKey& k);
void to_json(nlohmann::json& j, const GradientAlphaKey& k);
void from_json(const nlohmann::json& j, GradientAlphaKey& k);
void to_json(nlohmann::json& j, const Gradient& g);
void from_json(const nlohmann::json& j, Gradient& g);

}  // namespace engine
