#pragma once
// SplineMultipleFollower: strings a row of objects along a spline at even parameter gaps, each turned
// along the curve, such as the floats of a rope across the lake. Every frame object i stands at the
// parameter `position` + `distanceBetween` × i, wrapped into 0..1 by `wrapMode`.
//
// Authored fields: "spline" (the name of the child or sibling object holding the Spline; the spline on
// its own object when missing), "wrapMode" ("Default", "Once", "Loop", "PingPong", "ClampForever" or
// their numbers 0, 1, 2, 4, 8), "position", "distanceBetween", "updateRotation". The objects placed are
// its object's children without a Spline, in order.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Spline;
class Transform;
}  // namespace engine

namespace sy {

class SplineMultipleFollower : public engine::Behaviour {
  public:
    enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

    engine::Ref<engine::Spline> spline;
    std::vector<engine::Ref<engine::Transform>> transforms;
    WrapMode wrapMode = WrapMode::Once;
    float position = 0.0f;
    float distanceBetween = 0.1f;
    bool updateRotation = true;

    void Read(const engine::FieldReader& r);
    /// `v` brought into start..end by the wrap mode (any other value: unchanged).
    static float WrapValue(float v, float start, float end, int mode);
    /// Puts every object in its place now.
    void Place();

    void Awake() override;
    void Update() override { Place(); }

  private:
    std::string splineObject_;
};

}  // namespace sy
