#pragma once
// BranchingSplineFollower: runs its object through a branching spline at a steady speed, turned along its
// way. It starts on a named spline of the network, run the authored way; at the end of each path the
// network says which path comes next (turning back at a dead end).
//
// Authored fields: "startSpline" (the name of the spline's object), "startDirection" ("Forwards" or
// "Backwards"), "speed" (world units per second), "heightOffset" (added to the spline's height).
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/spline/branching_spline.h"

namespace engine {

class FieldReader;

class BranchingSplineFollower : public Behaviour {
  public:
    Ref<BranchingSpline> network;
    std::string startSpline;
    BranchDirection startDirection = BranchDirection::Forwards;
    float speed = 1.0f;
    float heightOffset = 0.0f;

    BranchingSplineFollower() = default;
    /// A copy has the configuration and starts its own run.
    BranchingSplineFollower(const BranchingSplineFollower& other)
        : Behaviour(other),
          startSpline(other.startSpline),
          startDirection(other.startDirection),
          speed(other.speed),
          heightOffset(other.heightOffset) {}

    void Read(const FieldReader& r);

    const BranchingPath& path() const { return path_; }
    /// How far along the path it is, 0 at its start to 1 at its end.
    float progress() const { return progress_; }
    /// Runs `distance` world units on (through as many paths as it takes) and places the object.
    void Advance(float distance);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Place();

    BranchingPath path_;
    float progress_ = 0.0f;
};

}  // namespace engine
