#include "track/world/obstruction.h"

#include <glm/geometric.hpp>

#include "engine/object/transform.h"
#include "engine/spline/spline.h"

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
    // The ground points stand at height 0 and are measured against the centre where it is, so an obstruction
    // raised off the ground reaches less far along it.
    return ObstructsLine(engine::Vector3(A.x, 0.0f, A.y), engine::Vector3(B.x, 0.0f, B.y));
}

engine::Bounds Obstruction::CalculateBounds(const engine::Spline& spline) {
    const std::vector<engine::Vector3>& nodes = spline.nodes();
    if (nodes.empty()) return {};
    engine::Bounds box(spline.transform().TransformPoint(nodes.front()), engine::Vector3(0.0f));
    for (const engine::Vector3& n : nodes)
        box.Encapsulate(spline.transform().TransformPoint(n));
    return box;
}

bool Obstruction::ObstructsSpline(const engine::Spline& spline, engine::Bounds box) const {
    box.Expand(Radius());
    if (!box.Contains(position)) return false;
    const float t =
        spline.ClosestParameter(position, SPLINE_SEARCH_ITERATIONS, 0.0f, 1.0f, SPLINE_STEP_ACCURACY);
    const engine::Vector3 d = spline.GetPosition(t) - position;
    return glm::dot(d, d) < RadiusSq();
}

}  // namespace sy
