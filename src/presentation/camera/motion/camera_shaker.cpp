/*
 * Plays a shake tween on the camera once the rig's tween helper has granted it a place. Shake
 * claims the place with BeginTween, and either the completion callback or CancelTween gives it
 * back with EndTween. Both rely on activeTween to tell whether the shake ending is still the
 * current one.
 */
#include "presentation/camera/motion/camera_shaker.h"

#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/tween/tween.h"
#include "presentation/camera/motion/juicy_camera.h"
#include "presentation/reactors/shake_tween_property.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraShaker);

void CompleteShakeNow(engine::TweenHandle& shake) {
    if (shake.IsAlive()) {
        shake.Pause();
        // The step is far longer than an ordinary shake, so the tween runs past its end and its
        // final values are written.
        shake.Advance(1.0e6f);
    }
    shake = {};
}

void CameraShaker::Read(const engine::FieldReader& r) {
    ReadEventName(r);
    r.Read("priority", _priority);
    r.Read("delay", delay);
    r.Read("duration", duration);
    r.Read("magnitude", magnitude);
    r.Read("shakeType", shakeType);
}

engine::Transform* CameraShaker::shakeTarget() {
    if (engine::Transform* t = _shakeTarget.Get()) return t;
    if (JuicyCamera* rig = engine::FindObjectOfType<JuicyCamera>()) {
        rig_ = rig;
        // The target found is remembered, so later calls skip the search while it exists.
        if (engine::Transform* t = rig->shakeAttachment()) _shakeTarget = t;
    } else if (engine::Camera* cam = engine::Camera::main()) {
        _shakeTarget = cam->transform();
    }
    return _shakeTarget.Get();
}

void CameraShaker::Shake() {
    engine::Transform* target = shakeTarget();
    if (!target) return;
    JuicyCamera* rig = rig_.Get();
    // If the target was set beforehand, shakeTarget returned without looking for a rig, so the
    // search happens here.
    if (!rig) rig = engine::FindObjectOfType<JuicyCamera>();
    // Without a rig or its helper, the shake starts without asking.
    if (rig && rig->tweenHelper && !rig->tweenHelper->BeginTween(*this)) return;
    if (rig) rig_ = rig;
    engine::TweenConfig config;
    config.AddProperty(std::make_shared<ShakeTweenProperty>(magnitude, shakeType));
    // The shake already holds its place in the helper's list during the delay.
    if (delay > 0.0f) config.SetDelay(delay);
    const engine::Ref<CameraShaker> self(this);
    auto handle = std::make_shared<engine::TweenHandle>();
    config.OnComplete([self, handle] {
        CameraShaker* me = self.Get();
        if (!me || me->activeTween != *handle) return;
        me->activeTween = {};
        if (JuicyCamera* r = me->rig_.Get(); r && r->tweenHelper) r->tweenHelper->EndTween(*me);
    });
    activeTween = engine::Tween::To(*target, duration, std::move(config));
    *handle = activeTween;
}

void CameraShaker::CancelTween() {
    if (!activeTween.IsSet()) return;
    if (JuicyCamera* r = rig_.Get(); r && r->tweenHelper) r->tweenHelper->EndTween(*this);
    engine::TweenHandle running = activeTween;
    // Cleared before the tween is finished, so its completion callback finds another handle and
    // does not call EndTween a second time.
    activeTween = {};
    CompleteShakeNow(running);
}

}  // namespace sy
