#pragma once
// A colour gradient as colours at even steps from 0 to 1, blended between neighbours.
#include <algorithm>
#include <vector>

#include "engine/math/types.h"

namespace sy::hud {

/// The gradient at `p` (clamped to 0..1); white for an empty gradient.
inline engine::Color EvaluateGradient(const std::vector<engine::Color>& gradient, float p) {
    if (gradient.empty()) return engine::Color::White();
    if (gradient.size() == 1) return gradient.front();
    const float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(gradient.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(at), gradient.size() - 2);
    const float k = at - static_cast<float>(i);
    const engine::Color& a = gradient[i];
    const engine::Color& b = gradient[i + 1];
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

}  // namespace sy::hud
