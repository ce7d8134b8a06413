#pragma once
// Spline: the spline component. Holds a SplineCurve in its object's local space and answers in world space
// through the object's transform.
//
// Node, closed and accuracy edits take effect at Recompute(), which first raises onWillUpdate (listeners
// may still move nodes then) and then raises the update counter. World distances are local distances times
// the object's scale, which holds for uniformly scaled objects (tracks and connections are not stretched).
//
// Authored fields: "nodes" (array of [x, y, z] local positions), "closed" (bool), "accuracy" (steps per
// segment, default 6).
#include <cstdint>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/spline/spline_curve.h"

namespace engine {

class FieldReader;

class Spline : public Component {
  public:
    Spline() = default;
    /// A copy has the same shape and no listeners.
    Spline(const Spline& other) : Component(other), curve_(other.curve_) {}

    void Read(const FieldReader& r);

    /// Raised at the start of every Recompute, before the staged shape is applied.
    Event<Spline&> onWillUpdate;

    // Shape, in local space (staged until Recompute).
    const SplineCurve& curve() const { return curve_; }
    const std::vector<Vector3>& nodes() const { return curve_.nodes(); }
    int NodeCount() const { return static_cast<int>(curve_.nodes().size()); }
    void SetNodes(std::vector<Vector3> localNodes) { curve_.SetNodes(std::move(localNodes)); }
    void SetNode(int index, const Vector3& localPosition) { curve_.SetNode(index, localPosition); }
    bool closed() const { return curve_.closed(); }
    void SetClosed(bool value) { curve_.SetClosed(value); }
    int interpolationAccuracy() const { return curve_.interpolationAccuracy(); }
    void SetInterpolationAccuracy(int steps) { curve_.SetInterpolationAccuracy(steps); }

    /// Raises onWillUpdate, then applies the staged shape and raises updateCount by one.
    void Recompute();
    std::uint32_t updateCount() const { return curve_.updateCount(); }

    /// World length.
    float Length() const;
    /// 1 / Length, or 0 for a spline without length.
    float InverseLength() const;
    int SegmentCount() const { return curve_.SegmentCount(); }

    // World-space points at a normalised parameter.
    Vector3 GetPosition(float t) const;
    Vector3 GetTangent(float t) const;
    Vector3 GetNormal(float t) const;
    Quaternion GetRotation(float t) const;
    Vector3 GetPosition(const SplineSegmentParameter& p) const;
    Vector3 GetTangent(const SplineSegmentParameter& p) const;
    Vector3 GetNormal(const SplineSegmentParameter& p) const;
    Quaternion GetRotation(const SplineSegmentParameter& p) const;
    /// GetPosition(t), GetTangent(t) and GetNormal(t) at once, from one look at the curve and the transform.
    void GetPlacement(float t, Vector3& position, Vector3& tangent, Vector3& normal) const;

    // Conversions (distances in world units).
    SplineSegmentParameter ToSegmentParameter(float t) const { return curve_.ToSegmentParameter(t); }
    float ToNormalizedParameter(const SplineSegmentParameter& p) const {
        return curve_.ToNormalizedParameter(p);
    }
    float NormalizedToDistance(float t) const { return t * Length(); }
    float DistanceToNormalized(float distance) const { return distance * InverseLength(); }

    // Searches for world points and rays; see SplineCurve for the meaning of the arguments.
    float ClosestParameter(const Vector3& worldPoint, int iterations = 2, float from = 0.0f, float to = 1.0f,
                           float step = 0.05f) const;
    float ClosestParameter(const Ray& worldRay, int iterations = 2, float from = 0.0f, float to = 1.0f,
                           float step = 0.05f) const;
    SplineSegmentParameter FindNearestSegment(const Vector3& worldPoint, float accuracy, float from = 0.0f,
                                              float to = 1.0f) const;
    SplineSegmentParameter RefineSegment(const SplineSegmentParameter& start, const Vector3& worldPoint,
                                         float accuracy, int iterations) const;

  private:
    float Scale() const;
    Vector3 WorldTangent(const Vector3& localTangent) const;
    Quaternion WorldRotation(const Vector3& localTangent) const {
        return RotationAlong(WorldTangent(localTangent));
    }
    Quaternion RotationAlong(const Vector3& worldTangent) const;
    /// RotationAlong(worldTangent) * up, to float rounding.
    Vector3 NormalAlong(const Vector3& worldTangent) const;
    static Vector3 NormalAlong(const Vector3& worldTangent, const Quaternion& worldRotation);

    SplineCurve curve_{{}, false, SplineCurve::DEFAULT_ACCURACY};
};

}  // namespace engine
