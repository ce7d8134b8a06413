#include "track/world/obstruction.h"

#include <glm/geometric.hpp>

namespace sy {

namespace {

// The squared distance from `c` to the segment A–B (its nearer end when the foot of the perpendicular
// falls outside it).
template <typename V>
float SegmentDistanceSq(V A, V B, V c) {
    const V ab = B - A;
    const float lengthSq = glm::dot(ab, ab);
    const float t = lengthSq > 0.0f ? glm::clamp(glm::dot(c - A, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const V d = A + ab * t - c;
    return glm::dot(d, d);
}

}  // namespace

bool Obstruction::ObstructsLine(engine::Vector3 A, engine::Vector3 B) const {
    return SegmentDistanceSq(A, B, position) < RadiusSq();
}

bool Obstruction::ObstructsLine(engine::Vector3 A, engine::Vector3 B, float lineWidth) const {
    const float r = Radius() + lineWidth;
    return SegmentDistanceSq(A, B, position) < r * r;
}

bool Obstruction::ObstructsLine(engine::Vector2 A, engine::Vector2 B) const {
    return SegmentDistanceSq(A, B, Centre()) < RadiusSq();
}

}  // namespace sy
