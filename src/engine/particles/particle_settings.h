#pragma once
// The authored settings of a ParticleSystem.
//
//   {"type": "ParticleSystem", "duration": 5, "looping": true, "playOnAwake": true,
//    "startLifetime": 5 | [min, max], "startSpeed": 5 | [min, max], "startSize": 1 | [min, max],
//    "startColor": {"r":1,"g":1,"b":1,"a":1}, "gravityModifier": 0, "simulationSpace": "Local" | "World",
//    "simulationSpeed": 1, "useUnscaledTime": false, "maxParticles": 1000, "randomSeed": 0,
//    "emission": {"enabled": true, "rateOverTime": 10,
//                 "bursts": [{"time": 0, "count": 30, "cycles": 1, "interval": 0.01}]},
//    "shape": {"type": "Sphere" | "Cone" | "Box", "radius": 1, "angle": 25, "box": [1, 1, 1]},
//    "colorOverLifetime": {"enabled": true, "gradient": {...}},
//    "velocityOverLifetime": {"enabled": true, "mode": "Constant" | "TwoConstants", "min": [x, y, z],
//                             "max": [x, y, z]},
//    "material": "particles/smoke"}
#include <string>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/math/types.h"

namespace engine {

class FieldReader;
class Xorshift128;

/// A start value picked between two constants, scaled by a multiplier. An authored number n is the
/// range [n, n]; an authored [a, b] keeps its proportions while the multiplier (b) is changed.
class ScaledRange {
  public:
    ScaledRange() = default;
    ScaledRange(float min, float max);

    /// The largest value a particle can start with (the constant for a single number).
    float multiplier() const { return multiplier_; }
    /// Rescales the range so that its largest value becomes `m`.
    void SetMultiplier(float m) { multiplier_ = m; }
    float min() const { return multiplier_ * ratio_; }
    float max() const { return multiplier_; }
    float Sample(Xorshift128& rng) const;

    void Read(const FieldReader& r, const char* key);

  private:
    float ratio_ = 1.0f;  // min / max as authored
    float multiplier_ = 1.0f;
};

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleShapeType { Sphere = 0, Cone = 1, Box = 2 };
/// How the velocity over lifetime is given: one constant (`velocityMax`), or a value between two constants
/// picked per particle and axis; a curve is not supported by this engine.
enum class ParticleCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycles = 1;  // 0: every interval for as long as the system plays
    float interval = 0.01f;
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // cone half-angle in degrees; cones emit along the local +Z axis
    Vector3 box{1.0f};

    /// A start position and unit direction in the system's local space.
    void Sample(Xorshift128& rng, Vector3& position, Vector3& direction) const;
};

struct ParticleSystemSettings {
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    ScaledRange startLifetime{5.0f, 5.0f};
    ScaledRange startSpeed{5.0f, 5.0f};
    ScaledRange startSize{1.0f, 1.0f};
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    int randomSeed = 0;

    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    ParticleShape shape;

    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;

    // A velocity added to every particle's own, in the simulation space, while it lives.
    bool velocityOverLifetimeEnabled = false;
    ParticleCurveMode velocityMode = ParticleCurveMode::Constant;
    Vector3 velocityMin{0.0f};
    Vector3 velocityMax{0.0f};  // the constant in Constant mode

    // The most a particle may move per second, all velocities together.
    bool limitVelocityEnabled = false;
    float limitVelocity = 1.0f;

    std::string material;  // for the renderer; empty: its default particle material

    void Read(const FieldReader& r);
};

}  // namespace engine
