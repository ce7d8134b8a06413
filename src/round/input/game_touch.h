#pragma once
// GameTouch: one touch as a receiver gets it — the finger, where its camera ray meets the ground, and the
// ray. A value copied on every hand-over.
#include "engine/input/input.h"
#include "engine/math/types.h"

namespace sy {

/// The phases of a touch, as the engine numbers them (began 0 … cancelled 4).
using TouchPhase = engine::TouchPhase;

struct GameTouch {
    int fingerId = 0;
    /// The ground point under the touch; the zero vector when the ray meets no ground.
    engine::Vector3 worldPos{0.0f};
    /// From the input camera through the touch's screen point.
    engine::Ray ray;
};

}  // namespace sy
