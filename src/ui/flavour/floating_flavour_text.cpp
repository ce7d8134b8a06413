/*
 * Runs a text through appearing, shrinking and the finish event. Play starts two tweens on the
 * element FloatTransform gives, one of them leads to StartScaleOut, and the end of that tween
 * raises OnAnimationFinished. In the following variant LateUpdate moves the outer object while the
 * tweens work on the inner one, so neither overwrites the other.
 */
#include "ui/flavour/floating_flavour_text.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

SY_REGISTER_COMPONENT(FloatingFlavourText);
SY_REGISTER_COMPONENT(FollowFloatingFlavourText);

void FlavourTextAnimation::Read(const engine::FieldReader& r) {
    // A block that is absent leaves that tween's settings as they were.
    if (r.Has("positionTween")) positionTween.Read(r.Child("positionTween"));
    if (r.Has("scaleTween")) scaleTween.Read(r.Child("scaleTween"));
    if (r.Has("scaleOutTween")) scaleOutTween.Read(r.Child("scaleOutTween"));
}

void FlavourTextAnimation::SetText(const std::string& t) {
    if (!text.IsAlive()) {
        // The first label found is kept for later calls; with none, the text is dropped silently.
        const auto labels = gameObject().GetComponentsInChildren<engine::ui::Text>(true);
        if (!labels.empty()) text = labels.front();
    }
    if (auto* label = text.Get()) label->SetText(t);
}

void FlavourTextAnimation::Play() {
    engine::Transform& element = FloatTransform();
    // A reused text still has this set from its last run; left so, StartScaleOut would return at
    // once and the finish event would never come.
    disappearing_ = false;
    element.localScale = scaleTween.scaleFrom;
    // Just one tween carries the callback. With scale 0.5 and position 0.3 the scale tween does,
    // so the shrinking does not cut the longer one off.
    const bool scaleCarries = scaleTween.duration > positionTween.duration;
    engine::TweenConfig pos = positionTween.GetTweenConfig();
    engine::TweenConfig scale = scaleTween.GetTweenConfig();
    engine::Ref<FlavourTextAnimation> self(this);
    const auto next = [self] {
        if (auto* s = self.Get()) s->StartScaleOut();
    };
    if (scaleCarries) {
        scale.OnComplete(next);
    } else {
        pos.OnComplete(next);
    }
    goTweenPos_ = engine::Tween::To(element, positionTween.duration, pos);
    goTweenScale_ = engine::Tween::To(element, scaleTween.duration, scale);
}

void FlavourTextAnimation::StartScaleOut() {
    if (disappearing_) return;
    disappearing_ = true;
    engine::Ref<FlavourTextAnimation> self(this);
    scaleOut_ = engine::Tween::To(FloatTransform(), scaleOutTween.duration,
                                  scaleOutTween.GetTweenConfig().OnComplete([self] {
                                      if (auto* s = self.Get()) s->OnAnimationFinished.Invoke(*s);
                                  }));
}

void FlavourTextAnimation::StopImmediately() {
    if (!goTweenPos_.IsAlive() && !goTweenScale_.IsAlive()) return;
    // Both go before the shrinking starts, or the appearing scale tween would write to the same
    // element as the scale-out.
    goTweenPos_.Destroy();
    goTweenScale_.Destroy();
    StartScaleOut();
}

engine::Transform& FollowFloatingFlavourText::FloatTransform() {
    // Without a child the object itself floats, and LateUpdate then writes to the same transform
    // as the tweens.
    if (!floatTransform.IsAlive() && transform().childCount() > 0) floatTransform = transform().GetChild(0);
    engine::Transform* t = floatTransform.Get();
    return t ? *t : transform();
}

void FollowFloatingFlavourText::Play() {
    // A reused element still lies where its last rise ended.
    FloatTransform().localPosition = engine::Vector3(0.0f);
    if (!worldCamera.IsAlive()) worldCamera = engine::Camera::main();
    FlavourTextAnimation::Play();
}

void FollowFloatingFlavourText::LateUpdate() {
    const engine::Transform* target = targetTransform.Get();
    const engine::Camera* cam = worldCamera.Get();
    // If the target is destroyed midway, the text stays at its last place and its animation runs
    // on to the finish event.
    if (!target || !cam) return;
    const engine::Vector3 v = cam->WorldToViewportPoint(target->position() + worldOffset);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(gameObject());
    rt.SetAnchors({v.x, v.y}, {v.x, v.y});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    // Depth comes from zOffset alone; the projected z is not used.
    transform().localPosition.z = zOffset;
}

}  // namespace sy
