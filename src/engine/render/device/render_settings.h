#pragma once
// Global lighting values as plain data: fog and ambient light (RenderSettings) and the directional light.
// Scenes capture and re-apply them as whole values.
#include "engine/math/types.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Trilight = 1, Flat = 3 };

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};  // the flat ambient colour
    Color ambientSkyColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color ambientEquatorColor{0.11f, 0.11f, 0.13f, 1.0f};
    Color ambientGroundColor{0.05f, 0.04f, 0.04f, 1.0f};
    float ambientIntensity = 1.0f;

    // The game's own shadows: the global shader colour "_ShadowColour" (rgb: what the sun's light becomes
    // in shadow, a: how strongly) and how far in front of a camera shadows are drawn.
    Color shadowColour{0.55f, 0.58f, 0.72f, 1.0f};
    float shadowDistance = 1000.0f;

    /// How much of a surface's own colour survives the fog at `distance` (1 = no fog), as the shaders do.
    float FogFactor(float distance) const;
    /// The ambient light reaching a surface facing `normal` (world space).
    Color AmbientFor(const Vector3& normal) const;

    bool operator==(const RenderSettings&) const = default;

    /// The settings the scene draws with. Capture by copying the value; apply by assigning one.
    static RenderSettings& Active();
};

struct DirectionalLight {
    bool enabled = true;
    Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, world space
    Color color = Color::White();
    float intensity = 1.0f;

    bool operator==(const DirectionalLight&) const = default;
};

}  // namespace engine
