// World geometry and authored fields of the three collider shapes.
#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

SY_REGISTER_COMPONENT(BoxCollider);
SY_REGISTER_COMPONENT(SphereCollider);
SY_REGISTER_COMPONENT(CapsuleCollider);

namespace {

// Largest scale on any axis, ignoring the sign that mirroring gives.
float MaxAbs(const Vector3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Fills the parts that all three shapes share. The centre goes through the whole transform, scale
// included, while each caller must apply scale to its own dimensions.
ColliderGeometry Placed(const Transform& t, const Vector3& center, ColliderShape shape) {
    ColliderGeometry g;
    g.shape = shape;
    g.center = t.TransformPoint(center);
    g.rotation = t.rotation();
    return g;
}

}  // namespace

ColliderGeometry BoxCollider::WorldGeometry() const {
    ColliderGeometry g = Placed(transform(), center, ColliderShape::Box);
    // The absolute value keeps extents positive under mirrored scale: size (1, 2, 1) at scale (-2,
    // 1, 1) gives (1, 1, 0.5).
    g.halfExtents = glm::abs(size * transform().lossyScale()) * 0.5f;
    return g;
}

void BoxCollider::Read(const FieldReader& r) {
    ReadCommon(r);
    r.Read("center", center);
    r.Read("size", size);
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        Log::Error("{0}: field '{1}': a box size can't be negative; using its magnitude", r.file(),
                   r.FieldPath("size"));
        size = glm::abs(size);
    }
}

ColliderGeometry SphereCollider::WorldGeometry() const {
    ColliderGeometry g = Placed(transform(), center, ColliderShape::Sphere);
    // A sphere can't stretch into an ellipsoid, so the largest axis scale wins: radius 0.5 at
    // scale (1, -3, 2) becomes 1.5.
    g.radius = std::abs(radius) * MaxAbs(transform().lossyScale());
    return g;
}

void SphereCollider::Read(const FieldReader& r) {
    ReadCommon(r);
    r.Read("center", center);
    r.Read("radius", radius);
    if (radius < 0.0f) {
        Log::Error("{0}: field '{1}': a radius can't be negative; using its magnitude", r.file(),
                   r.FieldPath("radius"));
        radius = -radius;
    }
}

// Height follows the scale along the capsule's axis and radius the larger of the other two. Radius
// 0.5 and height 2 along y at scale (2, 3, 1) give radius 1 and half segment 2 * 3 * 0.5 - 1 = 2,
// the distance from the centre to each cap's centre.
ColliderGeometry CapsuleCollider::WorldGeometry() const {
    ColliderGeometry g = Placed(transform(), center, ColliderShape::Capsule);
    // Keeps the index into the scale valid for a direction that didn't come through Read. Here 5
    // becomes 2, whereas Read turns it into 1.
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 s = glm::abs(transform().lossyScale());
    // The modulo picks the two axes across the capsule: for axis 2 these are 0 and 1.
    const float radiusScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    g.direction = axis;
    g.radius = std::abs(radius) * radiusScale;
    // A capsule shorter than its diameter is a sphere.
    g.halfSegment = std::max(0.0f, std::abs(height) * s[axis] * 0.5f - g.radius);
    return g;
}

void CapsuleCollider::Read(const FieldReader& r) {
    ReadCommon(r);
    r.Read("center", center);
    r.Read("radius", radius);
    r.Read("height", height);
    r.Read("direction", direction);
    if (direction < 0 || direction > 2) {
        Log::Error("{0}: field '{1}': direction must be 0, 1 or 2 (x, y, z), got {2}; using 1", r.file(),
                   r.FieldPath("direction"), direction);
        direction = 1;
    }
    // One message covers both fields and names radius when both are negative, but both are
    // corrected.
    if (radius < 0.0f || height < 0.0f) {
        Log::Error("{0}: field '{1}': a capsule's radius and height can't be negative; using magnitudes",
                   r.file(), r.FieldPath(radius < 0.0f ? "radius" : "height"));
        radius = std::abs(radius);
        height = std::abs(height);
    }
}

}  // namespace engine
