#pragma once
// Obstruction: a circle on the ground plane that a drawn connection may not cross (a level's scenery).
// Ground-plane points are the world's x and z. Its radius is given in the object's own units and grows
// with the object's scale on x.
#include "engine/math/types.h"

namespace engine {
class Spline;
}

namespace sy {

struct Obstruction {
    float Radius() const { return radius * scale; }
    float RadiusSq() const { return Radius() * Radius(); }

    /// The squared distance from the centre to the segment A–B is below Radius².
    bool ObstructsLine(engine::Vector3 A, engine::Vector3 B) const;
    /// The same for a line `lineWidth` wide: below (Radius + lineWidth)².
    bool ObstructsLine(engine::Vector3 A, engine::Vector3 B, float lineWidth) const;
    /// Ground-plane points A and B (x, z), standing at height 0: measured as the first form.
    bool ObstructsLine(engine::Vector2 A, engine::Vector2 B) const;
    engine::Vector2 Centre() const { return {position.x, position.z}; }
    /// The box is grown by Radius on every axis (each face by half of it); a centre outside it never
    /// obstructs. Otherwise the spline's closest point to the centre (2 iterations, step 0.1) lies within
    /// the radius, measured in three dimensions.
    bool ObstructsSpline(const engine::Spline& spline, engine::Bounds box) const;
    /// The box round the spline's nodes in world space: from the first node, grown to hold every other.
    static engine::Bounds CalculateBounds(const engine::Spline& spline);

    static constexpr int SPLINE_SEARCH_ITERATIONS = 2;
    static constexpr float SPLINE_STEP_ACCURACY = 0.1f;

    engine::Vector3 position{0.0f};  // world position
    float radius = 0.0f;             // local units
    float scale = 1.0f;              // the object's local scale on x
};

}  // namespace sy
