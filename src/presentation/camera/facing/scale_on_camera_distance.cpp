/*
 * Each frame eases two values and writes their product as the local scale: a base scale that
 * begins at the object's own, and a multiplier that begins at 1 and follows the zoom. Start comes
 * first, as it captures that scale and finds the map camera if none was assigned.
 */
#include "presentation/camera/facing/scale_on_camera_distance.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleOnCameraDistance);

void ScaleOnCameraDistance::Read(const engine::FieldReader& r) {
    r.Read("defaultScale", defaultScale);
    r.Read("scaleOverDistanceCurve", scaleOverDistanceCurve);
    r.Read("lerpStrength", lerpStrength);
    r.Read("defaultScaleLerpStrength", defaultScaleLerpStrength);
}

void ScaleOnCameraDistance::Start() {
    tweenDefaultScaleTo = transform().localScale;
    scaleMultiplier = 1.0f;
    if (!panning) panning = WorldPanning::instance();
}

void ScaleOnCameraDistance::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    // The clamp prevents overshoot on a long frame: strength 4 with dt 0.5 gives 2, cut to 1,
    // which lands on the target.
    tweenDefaultScaleTo +=
        (defaultScale - tweenDefaultScaleTo) * std::clamp(defaultScaleLerpStrength * dt, 0.0f, 1.0f);
    if (const WorldPanning* p = panning.Get()) {
        const float target = TargetMultiplier(p->GetCurrentZoom());
        scaleMultiplier += (target - scaleMultiplier) * std::clamp(lerpStrength * dt, 0.0f, 1.0f);
    }
    transform().localScale = tweenDefaultScaleTo * scaleMultiplier;
}

}  // namespace sy
