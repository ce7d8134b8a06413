#pragma once
// SplineFollower: keeps its object at a place along a spline, by normalised parameter or by world distance
// from the spline's start, turned to face along it when aligned. It places the object at the end of every
// frame, after the spline may have moved or changed, and at once on Apply().
//
// The spline is the one set, else the nearest one on a parent (never its own object's, which would move
// with it). Authored fields: "parameter" (default 0), "distance" (world units; when given, the follower
// keeps that distance instead), "alignToSpline" (default true).
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {

class FieldReader;
class Spline;

class SplineFollower : public Behaviour {
  public:
    void Read(const FieldReader& r);

    Spline* spline() const;
    void SetSpline(Spline* target) { spline_ = target; }

    /// The normalised parameter followed (in distance mode, the distance converted by the spline's length).
    float parameter() const;
    /// Follows a normalised parameter.
    void SetParameter(float t);
    bool followsDistance() const { return useDistance_; }
    /// Follows a world distance from the spline's start: the place moves if the spline's length changes.
    void SetDistance(float worldDistance);
    float distance() const;

    bool alignToSpline = true;

    /// Places the object now; does nothing without a spline.
    void Apply();

    void LateUpdate() override { Apply(); }

  private:
    Ref<Spline> spline_;
    float parameter_ = 0.0f;
    float distance_ = 0.0f;
    bool useDistance_ = false;
};

}  // namespace engine
