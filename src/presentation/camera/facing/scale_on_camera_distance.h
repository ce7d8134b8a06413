#pragma once
// ScaleOnCameraDistance: keeps a world-map label readable at every zoom. Its scale is a default scale (to
// which it eases from the scale it started with) times a multiplier that follows a curve of the map
// camera's zoom value, so labels grow as the camera pulls back.
//
// Authored fields: "defaultScale", "scaleOverDistanceCurve" (a range curve whose min and max are the zoom
// values its curve spans; the curve gives the multiplier), "lerpStrength", "defaultScaleLerpStrength"
// (fractions of the way per second).
#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class WorldPanning;

class ScaleOnCameraDistance : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader& r);

    engine::Vector3 defaultScale{1.0f};
    RangeCurve scaleOverDistanceCurve{1.0f, 1.0f};
    float lerpStrength = 1.0f;
    float defaultScaleLerpStrength = 1.0f;
    engine::Vector3 tweenDefaultScaleTo{1.0f};
    float scaleMultiplier = 1.0f;
    /// The map camera whose zoom it follows (the scene's when unset).
    engine::Ref<WorldPanning> panning;

    /// The multiplier the curve asks for at a zoom value.
    float TargetMultiplier(float zoom) const { return scaleOverDistanceCurve.GetValueInverse(zoom); }

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace sy
