/*
 * Answers in world space for a curve held in local space: points and rays are taken into local
 * space, the curve does the work, and positions and tangents are carried back out. No world result
 * is stored, so moving the object needs no Recompute; only shape edits do. Normals are not
 * transformed but rebuilt from the world tangent and the object's up.
 */
#include "engine/spline/spline.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"

namespace engine {

SY_REGISTER_COMPONENT(Spline);

void Spline::Read(const FieldReader& r) {
    curve_.SetNodes(r.Get<std::vector<Vector3>>("nodes", {}));
    curve_.SetClosed(r.Get<bool>("closed", false));
    curve_.SetInterpolationAccuracy(r.Get<int>("accuracy", SplineCurve::DEFAULT_ACCURACY));
    // This is the curve's own Recompute, so reading the fields does not raise onWillUpdate.
    curve_.Recompute();
}

void Spline::Recompute() {
    onWillUpdate.Invoke(*this);
    curve_.Recompute();
}

float Spline::Scale() const {
    // The absolute value keeps lengths positive under mirrored scales. The mean is exact for a
    // uniform scale; a scale of (1, 1, 4) counts as 2 whichever way the curve runs.
    const Vector3 s = glm::abs(transform().lossyScale());
    return (s.x + s.y + s.z) / 3.0f;
}

float Spline::Length() const {
    return curve_.Length() * Scale();
}

float Spline::InverseLength() const {
    const float length = Length();
    return length > 0.0f ? 1.0f / length : 0.0f;
}

Vector3 Spline::WorldTangent(const Vector3& localTangent) const {
    const Vector3 t = transform().TransformVector(localTangent);
    // A zero vector, as a zero scale gives, cannot be normalised, so the object's forward stands
    // in.
    return glm::dot(t, t) > 0.0f ? glm::normalize(t) : transform().forward();
}

Quaternion Spline::RotationAlong(const Vector3& tangent) const {
    // The normal is the object's up kept at right angles to the tangent, as the local normal is local up.
    const Vector3 up = transform().up();
    // Takes away the part of up that runs along the tangent, which must have unit length. With up
    // (0, 1, 0) and tangent (0, 0.6, 0.8) the dot product is 0.6 and the normal (0, 0.64, -0.48),
    // at right angles to the tangent.
    Vector3 normal = up - tangent * glm::dot(up, tangent);
    if (glm::dot(normal, normal) < 1e-8f) normal = transform().TransformDirection(vec3::back);
    return LookRotation(tangent, normal);
}

Vector3 Spline::NormalAlong(const Vector3& tangent) const {
    return NormalAlong(tangent, transform().rotation());
}

Vector3 Spline::NormalAlong(const Vector3& tangent, const Quaternion& worldRotation) {
    // The up of RotationAlong, worked out without making the rotation: the object's up at right angles
    // to the tangent, or its back where the tangent runs along up.
    const Vector3 up = worldRotation * vec3::up;
    Vector3 normal = up - tangent * glm::dot(up, tangent);
    if (glm::dot(normal, normal) < 1e-8f) {
        const Vector3 back = worldRotation * vec3::back;
        // The tangent is only nearly parallel to up here, so back too must lose its part along the
        // tangent to end up at a right angle.
        normal = back - tangent * glm::dot(back, tangent);
    }
    return glm::normalize(normal);
}

Vector3 Spline::GetPosition(float t) const {
    return transform().TransformPoint(curve_.GetPosition(t));
}
Vector3 Spline::GetTangent(float t) const {
    return WorldTangent(curve_.GetTangent(t));
}
Vector3 Spline::GetNormal(float t) const {
    return NormalAlong(WorldTangent(curve_.GetTangent(t)));
}
Quaternion Spline::GetRotation(float t) const {
    return WorldRotation(curve_.GetTangent(t));
}

// Has to give the same answers as the three separate getters, so a change to WorldTangent or its
// fallback belongs here too.
void Spline::GetPlacement(float t, Vector3& position, Vector3& tangent, Vector3& normal) const {
    Vector3 localPosition;
    Vector3 localTangent;
    curve_.GetPositionAndTangent(t, localPosition, localTangent);
    // TransformPoint, TransformVector and the rotation, over one look at the transform.
    Matrix4x4 world;
    Quaternion rotation;
    transform().GetWorldMatrixAndRotation(world, rotation);
    // A fourth component of 1 lets the matrix's translation act on the position; the 0 used for
    // the tangent leaves it out.
    position = Vector3(world * Vector4(localPosition, 1.0f));
    const Vector3 w = Vector3(world * Vector4(localTangent, 0.0f));
    tangent = glm::dot(w, w) > 0.0f ? glm::normalize(w) : rotation * vec3::forward;
    normal = NormalAlong(tangent, rotation);
}

Vector3 Spline::GetPosition(const SplineSegmentParameter& p) const {
    return transform().TransformPoint(curve_.GetPosition(p));
}
Vector3 Spline::GetTangent(const SplineSegmentParameter& p) const {
    return WorldTangent(curve_.GetTangent(p));
}
Vector3 Spline::GetNormal(const SplineSegmentParameter& p) const {
    return NormalAlong(WorldTangent(curve_.GetTangent(p)));
}
Quaternion Spline::GetRotation(const SplineSegmentParameter& p) const {
    return WorldRotation(curve_.GetTangent(p));
}

// The search compares local distances. Under a uniform scale these rank the points as world
// distances do, so the parameter found holds for both. from, to and step are parameters and pass
// through unchanged.
float Spline::ClosestParameter(const Vector3& worldPoint, int iterations, float from, float to,
                               float step) const {
    return curve_.ClosestParameter(transform().InverseTransformPoint(worldPoint), iterations, from, to, step);
}

float Spline::ClosestParameter(const Ray& worldRay, int iterations, float from, float to, float step) const {
    const Vector3 origin = transform().InverseTransformPoint(worldRay.origin);
    const Vector3 direction = transform().InverseTransformVector(worldRay.direction);
    return curve_.ClosestParameter(Ray(origin, direction), iterations, from, to, step);
}

// Here accuracy is a step in segments, not a world distance: 0.1 samples about ten places per
// segment. The answer can be handed to RefineSegment as its start.
SplineSegmentParameter Spline::FindNearestSegment(const Vector3& worldPoint, float accuracy, float from,
                                                  float to) const {
    return curve_.FindNearestSegment(transform().InverseTransformPoint(worldPoint), accuracy, from, to);
}

SplineSegmentParameter Spline::RefineSegment(const SplineSegmentParameter& start, const Vector3& worldPoint,
                                             float accuracy, int iterations) const {
    return curve_.RefineSegment(start, transform().InverseTransformPoint(worldPoint), accuracy, iterations);
}

}  // namespace engine
