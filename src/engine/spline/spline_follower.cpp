/*
 * Places its object on a spline each time Apply runs, which LateUpdate does every frame. Parameter
 * and distance are stored separately, and useDistance_ says which one counts; the other is worked
 * out through the spline when asked for.
 */
#include "engine/spline/spline_follower.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/spline/spline.h"

namespace engine {

SY_REGISTER_COMPONENT(SplineFollower);

void SplineFollower::Read(const FieldReader& r) {
    parameter_ = r.Get<float>("parameter", parameter_);
    // Read after the parameter, so when both fields are given the distance wins, as SetDistance
    // switches the mode.
    if (r.Has("distance")) SetDistance(r.Get<float>("distance"));
    alignToSpline = r.Get<bool>("alignToSpline", alignToSpline);
}

Spline* SplineFollower::spline() const {
    if (Spline* s = spline_.Get()) return s;
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Spline>() : nullptr;
}

float SplineFollower::parameter() const {
    if (!useDistance_) return parameter_;
    // Converted on each call, not cached: distance 5 on a spline 20 long gives 0.25, and 0.125
    // once it grows to 40.
    const Spline* s = spline();
    return s ? s->DistanceToNormalized(distance_) : 0.0f;
}

void SplineFollower::SetParameter(float t) {
    parameter_ = t;
    useDistance_ = false;
}

void SplineFollower::SetDistance(float worldDistance) {
    distance_ = worldDistance;
    useDistance_ = true;
}

float SplineFollower::distance() const {
    if (useDistance_) return distance_;
    const Spline* s = spline();
    return s ? s->NormalizedToDistance(parameter_) : 0.0f;
}

void SplineFollower::Apply() {
    const Spline* s = spline();
    if (!s) return;
    const float t = parameter();
    if (alignToSpline) {
        transform().SetPositionAndRotation(s->GetPosition(t), s->GetRotation(t));
    } else {
        transform().SetPosition(s->GetPosition(t));
    }
}

}  // namespace engine
