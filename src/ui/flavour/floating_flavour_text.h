#pragma once
// FloatingFlavourText: a short word that pops up at a screen point, rises and shrinks away; handed out by
// the flavour text pool, whose manager takes it back when OnAnimationFinished is raised.
// FollowFloatingFlavourText does the same on an inner element while it keeps following a world object.
//
// Appearing runs the position and the scale tween together; the longer one (the position tween when equal)
// starts the disappearing scale when it completes.
#include "core/display/tween_additions.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/poolable.h"
#include "engine/render/view/camera.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/text/text.h"

namespace sy {

class FlavourTextAnimation : public engine::Behaviour, public engine::IPoolable {
  public:
    FlavourTextAnimation() = default;
    /// A copy (a pooled instance) takes the settings; it finds its own label and has no listeners.
    FlavourTextAnimation(const FlavourTextAnimation& o)
        : Behaviour(o),
          positionTween(o.positionTween),
          scaleTween(o.scaleTween),
          scaleOutTween(o.scaleOutTween) {}

    /// The label; the text on this object or below when unset.
    engine::Ref<engine::ui::Text> text;
    GoTweenDataPosition positionTween;
    GoTweenDataScale scaleTween;
    GoTweenDataScale scaleOutTween;

    engine::Event<FlavourTextAnimation&> OnAnimationFinished;

    void SetText(const std::string& t);
    /// Cuts the appearing short: straight to the disappearing scale (nothing once it already runs).
    void StopImmediately();
    /// Starts appearing (the pool calls it on hand-out).
    virtual void Play();
    void OnSpawned(engine::Pool&) override { Play(); }
    bool disappearing() const { return disappearing_; }
    void Read(const engine::FieldReader& r);

  protected:
    /// The element that floats and scales.
    virtual engine::Transform& FloatTransform() { return transform(); }

  private:
    void StartScaleOut();
    engine::TweenHandle goTweenPos_, goTweenScale_, scaleOut_;
    bool disappearing_ = false;
};

class FloatingFlavourText : public FlavourTextAnimation {};

class FollowFloatingFlavourText : public FlavourTextAnimation {
  public:
    FollowFloatingFlavourText() = default;
    /// A pooled copy floats its own first child, not the template's element.
    FollowFloatingFlavourText(const FollowFloatingFlavourText& o)
        : FlavourTextAnimation(o), worldOffset(o.worldOffset), zOffset(o.zOffset) {}

    /// The inner element that floats and scales; the first child when unset.
    engine::Ref<engine::Transform> floatTransform;
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 worldOffset{0.0f};
    engine::Ref<engine::Camera> worldCamera;
    float zOffset = 0.0f;

    void Play() override;
    void LateUpdate() override;

  protected:
    engine::Transform& FloatTransform() override;
};

}  // namespace sy
