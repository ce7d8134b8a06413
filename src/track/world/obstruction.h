#pragma once
// Obstruction: a circle on the ground plane that a drawn connection may not cross (a level's scenery).
// Ground-plane points are the world's x and z. Its radius is given in the object's own units and grows
// with the object's scale on x.
#include "engine/math/types.h"

namespace sy {

struct Obstruction {
    float Radius() const { return radius * scale; }
    float RadiusSq() const { return Radius() * Radius(); }

    /// The squared distance from the centre to the segment A–B is below Radius².
    bool ObstructsLine(engine::Vector3 A, engine::Vector3 B) const;
    /// The same for a line `lineWidth` wide: below (Radius + lineWidth)².
    bool ObstructsLine(engine::Vector3 A, engine::Vector3 B, float lineWidth) const;
    /// Ground-plane points A and B (x, z).
    bool ObstructsLine(engine::Vector2 A, engine::Vector2 B) const;
    engine::Vector2 Centre() const { return {position.x, position.z}; }

    engine::Vector3 position{0.0f};  // world position
    float radius = 0.0f;             // local units
    float scale = 1.0f;              // the object's local scale on x
};

}  // namespace sy
