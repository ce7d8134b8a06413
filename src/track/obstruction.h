#pragma once
// Obstruction: a circle on the ground plane that a drawn connection may not cross (a level's scenery).
// Ground-plane points are the world's x and z.
#include "engine/math/types.h"

namespace sy {

struct Obstruction {
    /// The squared distance from the centre to the segment A–B (ground-plane points) is below radius².
    bool ObstructsLine(engine::Vector2 A, engine::Vector2 B) const;
    engine::Vector2 Centre() const { return {position.x, position.z}; }

    engine::Vector3 position{0.0f};  // world position
    float radius = 0.0f;             // world units
};

}  // namespace sy
