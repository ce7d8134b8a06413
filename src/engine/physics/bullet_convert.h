/*
 * Converts vectors, quaternions and poses component by component between the two maths libraries,
 * and compares Bullet poses.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's (engine-internal; includes Bullet).
#include <btBulletDynamicsCommon.h>

#include "engine/math/types.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    // This constructor takes w first while btQuaternion takes it last: identity is (1, 0, 0, 0)
    // here and (0, 0, 0, 1) there.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Quaternion& r, const Vector3& p) {
    return btTransform(ToBt(r), ToBt(p));
}

// Exact comparison without tolerance, so the slightest drift counts as another pose.
inline bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

}  // namespace engine
