/*
 * Tests a segment against the circle by measuring from the centre to the segment's nearest point.
 */
#include "track/obstruction.h"

#include <glm/geometric.hpp>

namespace sy {

bool Obstruction::ObstructsLine(engine::Vector2 A, engine::Vector2 B) const {
    const engine::Vector2 c = Centre();
    const engine::Vector2 ab = B - A;
    const float lengthSq = glm::dot(ab, ab);
    // Clamping keeps that point between A and B; a zero-length segment uses A.
    const float t = lengthSq > 0.0f ? glm::clamp(glm::dot(c - A, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const engine::Vector2 d = A + ab * t - c;
    return glm::dot(d, d) < radius * radius;
}

}  // namespace sy
