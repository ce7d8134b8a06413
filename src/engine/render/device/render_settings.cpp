/*
 * Holds the program-wide render settings and computes fog and ambient light from them. A fog
 * factor of 1 means no fog and 0 means full fog.
 */
#include "engine/render/device/render_settings.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderSettings& RenderSettings::Active() {
    static RenderSettings active;
    return active;
}

float RenderSettings::FogFactor(float distance) const {
    if (!fog) return 1.0f;
    const float d = std::max(distance, 0.0f);
    float f = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // With start 10 and end 30, a distance of 15 gives 15 / 20 = 0.75. When the two
            // distances meet or are reversed, a hard step at the end distance replaces the
            // division.
            f = span > 1e-6f ? (fogEndDistance - d) / span : (d < fogEndDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            f = std::exp(-fogDensity * d);
            break;
        case FogMode::ExponentialSquared: {
            const float x = fogDensity * d;
            f = std::exp(-x * x);
            break;
        }
    }
    return std::clamp(f, 0.0f, 1.0f);
}

Color RenderSettings::AmbientFor(const Vector3& normal) const {
    Vector4 c;
    if (ambientMode == AmbientMode::Trilight) {
        const float up = std::clamp(normal.y, -1.0f, 1.0f);
        const Vector4 sky = ambientSkyColor.ToVector(), eq = ambientEquatorColor.ToVector();
        const Vector4 ground = ambientGroundColor.ToVector();
        // A normal.y of 0.25 mixes a quarter sky with three quarters equator. Below the horizon
        // -up is the positive weight toward ground, and both sides meet at the equator colour.
        c = up >= 0.0f ? glm::mix(eq, sky, up) : glm::mix(eq, ground, -up);
    } else {
        c = ambientLight.ToVector();
    }
    c *= ambientIntensity;
    // Alpha is set to 1 because the intensity has scaled c.w as well.
    return {c.x, c.y, c.z, 1.0f};
}

}  // namespace engine
