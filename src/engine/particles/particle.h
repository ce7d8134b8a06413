#pragma once
// One live particle of a ParticleSystem, and the billboard the renderer draws for it.
#include "engine/math/types.h"

namespace engine {

struct Particle {
    Vector3 position{0.0f};  // in the system's simulation space
    Vector3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    /// Where between the lifetime velocity's two constants this particle moves (0..1 per axis).
    Vector3 velocityPick{0.0f};

    /// 0 when born, 1 when it dies.
    float NormalizedAge() const {
        return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

/// What the renderer needs to draw a particle as a camera-facing quad.
struct ParticleBillboard {
    Vector3 position{0.0f};  // world space
    float size = 1.0f;       // edge length in world units
    Color color = Color::White();
};

}  // namespace engine
